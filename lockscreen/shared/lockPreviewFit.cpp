// A lock-screen style page's preview fitted to the page's room.
#include "lockscreen/shared/lockPreviewFit.h"

#include <algorithm>
#include <string>

#include "editkit/canvas/drawPreview.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/tabLayoutUI.h"

namespace {

// The smallest a preview is drawn, of its full size: a phone screen still to be read and placed on.
constexpr double kSmallestScale = 0.45;
// Between the preview and the panel under it.
constexpr int kPanelGap = 8;

// What a sub-page takes across: the width it asks for, its own minimum width or that of the layout
// built into it (0 where neither names one), and the narrowest it goes. A page that rearranges
// itself in less room names both: its layout the width it asks for, itself the narrowest.
struct PageWidths {
    int asked;
    int narrowest;
};

PageWidths widthsOf(const CControlUI& page) {
    const auto* container = dynamic_cast<const CContainerUI*>(&page);
    const CControlUI* layout = container != nullptr ? container->GetItemAt(0) : nullptr;
    const int own = page.GetMinWidth();
    const int layouts = layout != nullptr ? layout->GetMinWidth() : 0;
    if (own > 0 && layouts > 0)
        return {std::max(own, layouts), std::min(own, layouts)};
    const int named = own > 0 ? own : layouts;
    return {named, named};
}

// The narrowest the label's text shows on at most two lines, broken between words.
int twoLineWidth(CLabelUI& label) {
    const std::wstring text = label.GetText().str();
    const auto across = [&](const std::wstring& part) {
        return static_cast<int>(
            CRenderEngine::GetTextSize(nullptr, label.GetManager(), part.c_str(), label.GetFont(), DT_SINGLELINE).cx);
    };
    int narrowest = across(text);
    for (std::size_t space = text.find(L' '); space != std::wstring::npos; space = text.find(L' ', space + 1))
        narrowest = std::min(narrowest, std::max(across(text.substr(0, space)), across(text.substr(space + 1))));
    const RECT textPadding = label.GetTextPadding();
    const RECT padding = label.GetPadding();
    // A pixel to spare for the rounding of the glyphs' widths.
    return narrowest + textPadding.left + textPadding.right + padding.left + padding.right + 1;
}

}  // namespace

LockPreviewFit::LockPreviewFit(CDrawPreview* canvas, CControlUI* column, std::vector<CControlUI*> boxes,
                               CControlUI* panel, CControlUI* caption)
    : _canvas(canvas), _column(column), _columnWidth(column != nullptr ? column->GetFixedWidth() : 0),
      _panel(panel), _panelPlace{0, 0}, _caption(caption) {
    for (CControlUI* box : boxes)
        if (box != nullptr)
            _boxes.push_back({box, box->GetFixedHeight()});
    if (panel != nullptr)
        _panelPlace = POINT{panel->GetFixedXY().cx, panel->GetFixedXY().cy};
    if (auto* label = dynamic_cast<CLabelUI*>(caption))
        _captionStyle = label->GetTextStyle();
}

void LockPreviewFit::setPanelPlace(POINT place) {
    _panelPlace = place;
    if (_panel == nullptr)
        return;
    if (_under) {
        _panel->SetFixedXY(_underPlace);
    } else if (_size.cx > 0) {
        const int fullWidth = LockScreenIsTall() ? kLockPreviewWidthTall : kLockPreviewWidth;
        _panel->SetFixedXY(SIZE{place.x - (fullWidth - _size.cx), place.y - (kLockPreviewHeight - _size.cy)});
    } else {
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
    const double across = (static_cast<double>(_room.cx) - besideThePreview) / fullWidth;
    _under = _column != nullptr && _panel != nullptr && across < kSmallestScale;
    const double scale =
        _under ? kSmallestScale
               : std::clamp(std::min({1.0, across, static_cast<double>(_room.cy) / kLockPreviewHeight}),
                            kSmallestScale, 1.0);
    FitLockPreview(*_canvas, scale);
    _size = SIZE{_canvas->GetFixedWidth(), _canvas->GetFixedHeight()};
    const int narrower = fullWidth - static_cast<int>(_size.cx);
    const int lower = kLockPreviewHeight - static_cast<int>(_size.cy);
    wrapCaption(_under);
    if (_column != nullptr)
        _column->SetFixedWidth(_under ? narrowColumnWidth() : _columnWidth - narrower);
    // The outermost box holds the panel under the preview too.
    for (const Box& box : _boxes)
        box.control->SetFixedHeight(box.height - lower +
                                    (_under && &box == &_boxes.back() ? kPanelGap + _panel->GetFixedHeight() : 0));
    setPanelPlace(_panelPlace);
}

int LockPreviewFit::narrowColumnWidth() const {
    // The preview stands as far from the column's edge as its boxes' padding puts it; the panel
    // under it starts where it does.
    int left = 0;
    for (const Box& box : _boxes)
        left += box.control->GetPadding().left;
    int width = left + std::max(static_cast<int>(_size.cx), _panel->GetFixedWidth());
    if (auto* label = dynamic_cast<CLabelUI*>(_caption); label != nullptr && label->GetManager() != nullptr)
        width = std::max(width, twoLineWidth(*label));
    return width;
}

void LockPreviewFit::wrapCaption(bool wrap) {
    auto* label = dynamic_cast<CLabelUI*>(_caption);
    if (label == nullptr)
        return;
    label->SetTextStyle(wrap ? (_captionStyle & ~DT_SINGLELINE) | DT_WORDBREAK : _captionStyle);
    label->SetAutoHeight(wrap);
}

void LockPreviewFit::placePanel() {
    if (!_under || _panel == nullptr || _panel->GetParent() == nullptr)
        return;
    CControlUI* parent = _panel->GetParent();
    const RECT preview = _canvas->GetPos();
    const RECT around = parent->GetPos();
    const SIZE place{preview.left - around.left, preview.bottom + kPanelGap - around.top};
    if (place == _underPlace && _panel->GetFixedXY() == place)
        return;
    _underPlace = place;
    _panel->SetFixedXY(place);
    parent->SetPos(around, true);
}

void LockPreviewFit::setSubPages(CTabLayoutUI* subPages) {
    _subPages = subPages;
    _subPagesWidth = subPages != nullptr ? subPages->GetMinWidth() : 0;
}

void LockPreviewFit::fitInPage(const RECT& page, const CContainerUI& layout) {
    PageWidths settings{_subPagesWidth, _subPagesWidth};
    if (_subPages != nullptr) {
        const CControlUI* shown = _subPages->GetItemAt(_subPages->GetCurSel());
        if (shown != nullptr && widthsOf(*shown).asked > 0)
            settings = widthsOf(*shown);
    }
    const RECT inset = layout.GetInset();
    const int inner = page.right - page.left - inset.left - inset.right - layout.GetChildPadding();
    if (!_boxes.empty()) {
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
        fit(inner - settings.asked, height);
    }
    if (_subPages != nullptr) {
        const int left =
            _column != nullptr && !_boxes.empty() ? inner - _column->GetFixedWidth() : settings.asked;
        _subPages->SetMinWidth(std::clamp(left, settings.narrowest, settings.asked));
    }
}
