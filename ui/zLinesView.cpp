// The lines view: its lines, their heights measured as they come into view, painting, selecting.
#include "ui/zLinesView.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/editCaret.h"
#include "platform/duilib/editMenu.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/textLayout.h"
#include "platform/duilib/uiEvents.h"
#include "platform/win/cursors.h"
#include "platform/win/input.h"

using zth::duilib::EditCaret;
using zth::duilib::TextEditor;
using zth::duilib::TextLayout;
using zth::duilib::TextLimits;
using zth::duilib::TextRange;

namespace {

// The view is as high as its lines, far beyond a control's usual greatest height: ten thousand
// report lines are half a million pixels.
constexpr int kGreatestHeight = 1 << 30;

}  // namespace

ZLinesView::ZLinesView() {
    _starts.push_back(0);
    SetMaxHeight(kGreatestHeight);
}

ZLinesView::~ZLinesView() = default;

LPCTSTR ZLinesView::GetClass() const { return L"ZLinesViewUI"; }

LPVOID ZLinesView::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ZLinesView") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

UINT ZLinesView::GetControlFlags() const { return zth::duilib::UIFLAG_TABSTOP; }

void ZLinesView::SetText(LPCTSTR pstrText) {
    CControlUI::SetText(pstrText);
    _starts.assign(1, 0);
    const std::wstring& text = m_sText.str();
    for (std::size_t at = text.find(L'\n'); at != std::wstring::npos; at = text.find(L'\n', at + 1))
        _starts.push_back(static_cast<int>(at + 1));
    // A text ending with a line break has no line after it.
    if (_starts.size() > 1 && _starts.back() == static_cast<int>(text.size()))
        _starts.pop_back();
    _editor = TextEditor();
    forgetHeights();
    // A new text starts from the height its owner foresaw.
    CControlUI::SetFixedHeight(_foreseenHeight);
    Invalidate();
}

void ZLinesView::SetFixedHeight(int cy) {
    _foreseenHeight = cy;
    CControlUI::SetFixedHeight(cy);
}

void ZLinesView::SetFont(int index) {
    _font = index;
    forgetHeights();
    Invalidate();
}

void ZLinesView::SetTextColor(DWORD color) {
    _textColor = color;
    Invalidate();
}

void ZLinesView::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (name == L"font")
        SetFont(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    else if (name == L"textcolor")
        SetTextColor(zth::duilib::ParseColorAttribute(pstrValue));
    else
        CControlUI::SetAttribute(pstrName, pstrValue);
}

void ZLinesView::SetPos(RECT rc, bool bNeedInvalidate) {
    CControlUI::SetPos(rc, bNeedInvalidate);
    if (wrapWidth() != _measuredWidth)
        forgetHeights();
    // The lines that come into view in the owner are measured as the view is placed, not first as
    // they paint: the owner lays the view out again at once when its height changes, where a change
    // in a paint would wait for the next event (a thumb dragged to the end stopped above the last
    // lines). With the view's end in view, every line: its height is then exact.
    const CControlUI* owner = GetParent();
    if (owner == nullptr || rc.bottom <= rc.top || owner->GetPos().bottom <= rc.top || owner->GetPos().top >= rc.bottom)
        return;
    // An owner scrolled to its end shows the view's end, wherever the layout placed it before
    // knowing the view's height.
    const auto* scroller = dynamic_cast<const zth::duilib::CContainerUI*>(owner);
    const bool ownerAtEnd = scroller != nullptr && scroller->GetScrollRange().cy > 0 &&
                            scroller->GetScrollPos().cy >= scroller->GetScrollRange().cy;
    const bool endInView = ownerAtEnd || rc.bottom <= owner->GetPos().bottom;
    measureTo(endInView ? std::numeric_limits<int>::max() : static_cast<int>(owner->GetPos().bottom - rc.top));
}

void ZLinesView::forgetHeights() {
    _tops.assign(1, 0);
    _measuredWidth = wrapWidth();
}

int ZLinesView::wrapWidth() const { return std::max(1, static_cast<int>(m_rcItem.right - m_rcItem.left)); }

std::wstring ZLinesView::lineText(std::size_t line) const {
    const std::wstring& text = m_sText.str();
    const std::size_t start = static_cast<std::size_t>(_starts[line]);
    const std::size_t end = line + 1 < _starts.size() ? static_cast<std::size_t>(_starts[line + 1]) - 1 : text.size();
    return text.substr(start, std::max(start, end) - start);
}

std::unique_ptr<TextLayout> ZLinesView::layoutOf(std::size_t line) const {
    auto layout = std::make_unique<TextLayout>(m_pManager, _font, lineText(line));
    layout->setWrapWidth(_measuredWidth);
    return layout;
}

void ZLinesView::measureTo(int y) {
    const std::size_t before = measuredLines();
    while (_tops.back() <= y && measuredLines() < _starts.size())
        _tops.push_back(_tops.back() + static_cast<int>(layoutOf(measuredLines())->size().cy));
    if (measuredLines() == before || measuredLines() == 0)
        return;
    // Lines that wrap are higher than the owner foresaw: without this the scroll would end above
    // the last of them. Once every line is measured the view ends with the last one, lower lines
    // than foreseen too: else the scroll would end in blank below the text.
    const long long measured = static_cast<long long>(measuredLines());
    const long long rest = static_cast<long long>(_starts.size()) - measured;
    const long long needed = _tops.back() + rest * _tops.back() / measured;
    if (needed > GetFixedHeight() || rest == 0)
        CControlUI::SetFixedHeight(static_cast<int>(std::min<long long>(needed, kGreatestHeight)));
}

std::size_t ZLinesView::lineAt(int y) {
    measureTo(y);
    // The first measured line whose bottom lies below y.
    const auto below = std::upper_bound(_tops.begin() + 1, _tops.end(), y);
    const std::size_t line = static_cast<std::size_t>(below - _tops.begin()) - 1;
    return std::min(line, measuredLines() - 1);
}

int ZLinesView::indexAt(POINT point) {
    const int y = static_cast<int>(point.y - m_rcItem.top);
    if (y < 0)
        return 0;
    const std::size_t line = lineAt(y);
    const int top = _tops[line];
    if (y >= _tops[line + 1] && line + 1 == _starts.size())
        return m_sText.GetLength();
    return _starts[line] + layoutOf(line)->indexAt(static_cast<int>(point.x - m_rcItem.left), y - top);
}

DWORD ZLinesView::currentTextColor() const {
    if (_textColor != 0)
        return _textColor;
    return m_pManager != nullptr ? m_pManager->GetDefaultFontColor() : 0;
}

void ZLinesView::PaintText(HDC hDC) {
    if (m_sText.IsEmpty())
        return;
    const int from = static_cast<int>(m_rcPaint.top - m_rcItem.top);
    const int to = static_cast<int>(m_rcPaint.bottom - m_rcItem.top);
    const TextRange selection = IsFocused() ? _editor.selection() : TextRange{};
    const DWORD color = currentTextColor();
    for (std::size_t line = lineAt(std::max(0, from)); line < measuredLines() && _tops[line] < to; ++line) {
        const std::unique_ptr<TextLayout> layout = layoutOf(line);
        const POINT origin{m_rcItem.left, m_rcItem.top + _tops[line]};
        const int start = _starts[line];
        const int end = start + static_cast<int>(lineText(line).size());
        const TextRange shown{std::max(selection.start, start) - start, std::min(selection.end, end) - start};
        if (shown.start < shown.end)
            EditCaret::paintSelection(hDC, *layout, origin, shown);
        layout->draw(hDC, origin.x, origin.y, color);
        measureTo(_tops[line + 1]);
    }
}

void ZLinesView::apply(TextEditor::Outcome outcome) {
    if (outcome == TextEditor::Outcome::Moved)
        Invalidate();
}

void ZLinesView::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event))
        return;
    switch (event.Type) {
    case zth::duilib::UIEVENT_BUTTONDOWN:
    case zth::duilib::UIEVENT_DBLCLICK:
    case zth::duilib::UIEVENT_MOUSEMOVE:
    case zth::duilib::UIEVENT_BUTTONUP:
        if (event.Type == zth::duilib::UIEVENT_BUTTONDOWN && m_pManager != nullptr)
            m_pManager->SetFocus(this);
        apply(_editor.pointer(m_sText, event, IsEnabled(), [this](POINT point) { return indexAt(point); }));
        return;
    case zth::duilib::UIEVENT_SETCURSOR:
        zth::win::SetCursor(zth::win::LoadCursorW(nullptr, zth::win::IDC_IBEAM));
        return;
    case zth::duilib::UIEVENT_CONTEXTMENU: {
        const TextEditor::Outcome outcome =
            zth::duilib::RunEditMenu(*this, event.ptMouse, _editor, m_sText, false, TextLimits{});
        if (outcome == TextEditor::Outcome::NotMine)
            break;
        apply(outcome);
        return;
    }
    case zth::duilib::UIEVENT_KEYDOWN: {
        const TextEditor::Outcome outcome =
            _editor.key(m_sText, event.chKey, zth::win::IsKeyDown(zth::win::VK_SHIFT),
                        zth::win::IsKeyDown(zth::win::VK_CONTROL), false, TextLimits{});
        if (outcome == TextEditor::Outcome::NotMine)
            break;
        apply(outcome);
        return;
    }
    case zth::duilib::UIEVENT_KILLFOCUS:
        _editor.endDrag();
        break;
    default:
        break;
    }
    CControlUI::DoEvent(event);
}
