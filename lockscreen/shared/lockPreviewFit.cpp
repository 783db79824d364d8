// A lock-screen style page's preview fitted to the page's room.
#include "lockscreen/shared/lockPreviewFit.h"

#include <algorithm>

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"

namespace {

// The smallest a preview is drawn, of its full size: a phone screen still to be read and placed on.
constexpr double kSmallestScale = 0.45;

// The minimum width the sub-page asks for: its own, or that of the layout built into it; 0 where
// neither names one.
int askedWidth(const CControlUI& page) {
    if (page.GetMinWidth() > 0)
        return page.GetMinWidth();
    const auto* container = dynamic_cast<const CContainerUI*>(&page);
    const CControlUI* layout = container != nullptr ? container->GetItemAt(0) : nullptr;
    return layout != nullptr ? layout->GetMinWidth() : 0;
}

}  // namespace

LockPreviewFit::LockPreviewFit(CDrawPreview* canvas, CControlUI* column, std::vector<CControlUI*> boxes,
                               CControlUI* panel)
    : _canvas(canvas), _column(column), _columnWidth(column != nullptr ? column->GetFixedWidth() : 0),
      _panel(panel), _panelPlace{0, 0} {
    for (CControlUI* box : boxes)
        if (box != nullptr)
            _boxes.push_back({box, box->GetFixedHeight()});
    if (panel != nullptr)
        _panelPlace = POINT{panel->GetFixedXY().cx, panel->GetFixedXY().cy};
}

void LockPreviewFit::setPanelPlace(POINT place) {
    _panelPlace = place;
    if (_panel != nullptr && _size.cx > 0) {
        const int fullWidth = LockScreenIsTall() ? kLockPreviewWidthTall : kLockPreviewWidth;
        _panel->SetFixedXY(SIZE{place.x - (fullWidth - _size.cx), place.y - (kLockPreviewHeight - _size.cy)});
    } else if (_panel != nullptr) {
        _panel->SetFixedXY(SIZE{place.x, place.y});
    }
}

void LockPreviewFit::fit(int columnWidth, int previewHeight) {
    _room = SIZE{columnWidth, previewHeight};
    refit();
}

void LockPreviewFit::refit() {
    if (_canvas == nullptr)
        return;
    const int fullWidth = LockScreenIsTall() ? kLockPreviewWidthTall : kLockPreviewWidth;
    // The column holds the preview and, beside it, what does not change with it.
    const int besideThePreview = _column != nullptr ? _columnWidth - fullWidth : 0;
    const double scale =
        std::clamp(std::min({1.0, (static_cast<double>(_room.cx) - besideThePreview) / fullWidth,
                             static_cast<double>(_room.cy) / kLockPreviewHeight}),
                   kSmallestScale, 1.0);
    FitLockPreview(*_canvas, scale);
    _size = SIZE{_canvas->GetFixedWidth(), _canvas->GetFixedHeight()};
    const int narrower = fullWidth - static_cast<int>(_size.cx);
    const int lower = kLockPreviewHeight - static_cast<int>(_size.cy);
    if (_column != nullptr)
        _column->SetFixedWidth(_columnWidth - narrower);
    for (const Box& box : _boxes)
        box.control->SetFixedHeight(box.height - lower);
    setPanelPlace(_panelPlace);
}

void LockPreviewFit::setSubPages(CTabLayoutUI* subPages) {
    _subPages = subPages;
    _subPagesWidth = subPages != nullptr ? subPages->GetMinWidth() : 0;
}

void LockPreviewFit::fitInPage(const RECT& page, const CContainerUI& layout) {
    int settingsWidth = _subPagesWidth;
    if (_subPages != nullptr) {
        const CControlUI* shown = _subPages->GetItemAt(_subPages->GetCurSel());
        if (shown != nullptr && askedWidth(*shown) > 0)
            settingsWidth = askedWidth(*shown);
        _subPages->SetMinWidth(settingsWidth);
    }
    if (_boxes.empty())
        return;
    const RECT inset = layout.GetInset();
    const int width = page.right - page.left - inset.left - inset.right - layout.GetChildPadding() - settingsWidth;
    // The outermost box holds the preview and what lies above or below it inside.
    const Box& outer = _boxes.back();
    const RECT padding = outer.control->GetPadding();
    int height = page.bottom - page.top - inset.top - inset.bottom - padding.top - padding.bottom -
                 (outer.height - kLockPreviewHeight);
    if (const auto* parts = dynamic_cast<const CContainerUI*>(outer.control->GetParent())) {
        for (int i = 0; i < parts->GetCount(); ++i) {
            const CControlUI* part = parts->GetItemAt(i);
            if (part != outer.control && part->IsVisible() && !part->IsFloat())
                height -= part->GetFixedHeight() + part->GetPadding().top + part->GetPadding().bottom +
                          parts->GetChildPadding();
        }
    }
    fit(width, height);
}
