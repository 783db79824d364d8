// Scroll bars and discarded cells of the virtualised containers.
#include "ui/virtualScrolling.h"

#include <algorithm>

#include "platform/duilib/controlUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"

bool IsScrollBarShown(const CScrollBarUI* bar) { return bar != nullptr && bar->IsVisible(); }

bool MoveScrollBars(CScrollBarUI* vertical, CScrollBarUI* horizontal, SIZE position) {
    bool moved = false;
    const auto move = [&moved](CScrollBarUI* bar, int to) {
        if (!IsScrollBarShown(bar))
            return;
        const int before = bar->GetScrollPos();
        bar->SetScrollPos(to);
        moved = moved || bar->GetScrollPos() != before;
    };
    move(vertical, position.cy);
    move(horizontal, position.cx);
    return moved;
}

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
    area.right = std::max(area.right, area.left);
    area.bottom = std::max(area.bottom, area.top);
    return area;
}

void DiscardCells(std::vector<CControlUI*> cells, CPaintManagerUI* manager) {
    for (CControlUI* cell : cells) {
        if (manager != nullptr)
            manager->AddDelayedCleanup(cell);
        else
            delete cell;
    }
}
