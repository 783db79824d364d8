// Scroll bars and discarded cells of the virtualised containers.
#include "ui/virtualScrolling.h"

#include <algorithm>

#include "platform/duilib/controlUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "ui/imageFileText.h"

void StyleThinScrollBar(CScrollBarUI* bar, int width) {
    if (bar == nullptr)
        return;
    bar->SetFixedWidth(width);
    // One picture serves the normal, hot and pushed states, so the thumb looks the same under the
    // mouse. The corner values keep its ends unstretched when the thumb grows longer than the
    // picture.
    const std::wstring thumb = ImageFileText(CPaintManagerUI::GetResourcePath().str() + L"scroll.png",
                                             L"source='0, 0, 6, 72' corner='0, 10, 4, 10'");
    bar->SetThumbNormalImage(thumb.c_str());
    bar->SetThumbHotImage(thumb.c_str());
    bar->SetThumbPushedImage(thumb.c_str());
    bar->SetShowButton1(false);
    bar->SetShowButton2(false);
}

bool IsScrollBarShown(const CScrollBarUI* bar) { return bar != nullptr && bar->IsVisible(); }

bool MoveScrollBars(CScrollBarUI* vertical, CScrollBarUI* horizontal, SIZE position) {
    bool moved = false;
    const auto move = [&moved](CScrollBarUI* bar, int to) {
        if (!IsScrollBarShown(bar))
            return;
        // The position is read back instead of compared with `to`, because a bar limits it to its
        // range: a bar already at its end that is asked to go further counts as not moved.
        const int before = bar->GetScrollPos();
        bar->SetScrollPos(to);
        moved = moved || bar->GetScrollPos() != before;
    };
    move(vertical, position.cy);
    move(horizontal, position.cx);
    return moved;
}

// The vertical bar takes its strip first, at full height; the horizontal one then gets only the
// width that is left, so the two never overlap. For an area 0, 0, 300, 200 with bars 6 thick and a
// gap of 2, the vertical bar spans 292 to 298, the horizontal one 0 to 292 at 194 to 200, and 0,
// 0, 292, 194 is returned.
RECT PlaceScrollBars(RECT area, CScrollBarUI* vertical, int verticalGap, CScrollBarUI* horizontal, bool invalidate) {
    if (IsScrollBarShown(vertical)) {
        const int width = vertical->GetFixedWidth();
        area.right -= width + verticalGap;
        vertical->SetPos(RECT{area.right, area.top, area.right + width, area.bottom}, invalidate);
    }
    if (IsScrollBarShown(horizontal)) {
        const int height = horizontal->GetFixedHeight();
        area.bottom -= height;
        horizontal->SetPos(RECT{area.left, area.bottom, area.right, area.bottom + height}, invalidate);
    }
    // An area 4 wide with the same bar and gap would end at -4; it becomes empty instead. The bars
    // keep the places computed above.
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    return area;
}

void DiscardCells(std::vector<CControlUI*> cells, CPaintManagerUI* manager) {
    for (CControlUI* cell : cells) {
        if (manager == nullptr) {
            delete cell;
            continue;
        }
        manager->AddDelayedCleanup(cell);
        // Hidden once the manager forgot it (its focus included, which goes without a killfocus).
        cell->SetInternVisible(false);
    }
}

void AdoptCell(CControlUI* cell, CControlUI* holder, CPaintManagerUI* manager) {
    // Set before the cell joins the manager, so that its initialisation already finds the right
    // visibility.
    cell->SetInternVisible(manager != nullptr && holder->IsVisible());
    if (manager != nullptr)
        manager->InitControls(cell, holder);
    else
        cell->SetManager(nullptr, holder, false);
}
