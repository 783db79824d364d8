// The label: text style, colours, font, padding and auto width.
#include "platform/duilib/labelUI.h"

#include <algorithm>
#include <cwchar>
#include <cwctype>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"

namespace zth::duilib {

namespace {

// Styles, measures and paints the text of a control. SetAttribute parses attribute strings and
// hands them to the setters, which store the value and ask for a repaint or a new layout as
// needed. Changes to text, font or padding go through updateAutoWidth, which can measure only with
// a paint manager, so SetManager runs it again. Painting and the tooltip both start from the
// virtual GetPaintedText, whose style comes from shownTextStyle, so they agree on whether the text
// is cut off.
bool isLetter(wchar_t c) { return std::iswalpha(static_cast<std::wint_t>(c)) != 0; }

// Whether `word` stands in `text` on its own, not as a part of a longer word.
bool hasWord(const CDuiString& text, const wchar_t* word) {
    const int length = static_cast<int>(std::wcslen(word));
    // Goes on after a rejected match: in "vcenter center" the find at 1 follows the letter v, and
    // the one at 8 is accepted.
    for (int at = text.Find(word); at >= 0; at = text.Find(word, at + 1)) {
        const bool startsWord = at == 0 || !isLetter(text[at - 1]);
        // For a word at the very end this reads the position just past the last character, which
        // must give a non-letter such as the terminator.
        const bool endsWord = !isLetter(text[at + length]);
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// Each mask covers one axis. DT_LEFT and DT_TOP are 0, so those two are chosen purely by clearing
// the mask.
constexpr UINT kHorizontal = DT_CENTER | DT_RIGHT;
constexpr UINT kVertical = DT_VCENTER | DT_BOTTOM;

}  // namespace

// An axis without a word keeps its bits, and null leaves the style as it was. The tests run in a
// fixed order, so of two words for one axis the later test wins: "right left" gives right.
UINT ApplyAlignAttribute(UINT uStyle, LPCTSTR pstrValue) {
    CDuiString value(pstrValue != nullptr ? pstrValue : L"");
    value.MakeLower();
    if (hasWord(value, L"left"))
        uStyle = (uStyle & ~kHorizontal) | DT_LEFT;
    if (hasWord(value, L"center"))
        uStyle = (uStyle & ~kHorizontal) | DT_CENTER;
    if (hasWord(value, L"right"))
        uStyle = (uStyle & ~kHorizontal) | DT_RIGHT;
    if (hasWord(value, L"top"))
        uStyle = (uStyle & ~kVertical) | DT_TOP;
    if (hasWord(value, L"vcenter"))
        uStyle = (uStyle & ~kVertical) | DT_VCENTER;
    if (hasWord(value, L"bottom"))
        uStyle = (uStyle & ~kVertical) | DT_BOTTOM;
    return uStyle;
}

CLabelUI::CLabelUI() : m_uTextStyle(DT_VCENTER | DT_SINGLELINE) {}

LPCTSTR CLabelUI::GetClass() const { return L"LabelUI"; }

LPVOID CLabelUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Label") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

void CLabelUI::SetText(LPCTSTR pstrText) {
    // The same text measures the same.
    if (m_sText == pstrText)
        return;
    CControlUI::SetText(pstrText);
    updateAutoWidth();
    // The height comes from EstimateSize, so the parent has to lay out again for a new text to get
    // its room.
    if (m_bAutoHeight)
        NeedParentUpdate();
}

void CLabelUI::SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit) {
    CControlUI::SetManager(pManager, pParent, bInit);
    // Auto width may have been switched on or the text set before there was a manager; the
    // measuring skipped then is done now.
    updateAutoWidth();
}

// The auto width is measured on a single line whatever the style is, so a new style needs no
// measuring here.
void CLabelUI::SetTextStyle(UINT uStyle) {
    if (m_uTextStyle == uStyle)
        return;
    m_uTextStyle = uStyle;
    Invalidate();
}

void CLabelUI::SetTextColor(DWORD dwTextColor) {
    if (m_dwTextColor == dwTextColor)
        return;
    m_dwTextColor = dwTextColor;
    Invalidate();
}

void CLabelUI::SetDisabledTextColor(DWORD dwTextColor) {
    if (m_dwDisabledTextColor == dwTextColor)
        return;
    m_dwDisabledTextColor = dwTextColor;
    Invalidate();
}

void CLabelUI::SetFont(int index) {
    if (m_iFont == index)
        return;
    m_iFont = index;
    updateAutoWidth();
    Invalidate();
}

void CLabelUI::SetTextPadding(RECT rc) {
    if (m_rcTextPadding == rc)
        return;
    m_rcTextPadding = rc;
    updateAutoWidth();
    Invalidate();
}

void CLabelUI::SetAutoWidth(bool bAutoWidth) {
    m_bAutoWidth = bAutoWidth;
    updateAutoWidth();
}

void CLabelUI::SetAutoHeight(bool bAutoHeight) {
    if (m_bAutoHeight == bAutoHeight)
        return;
    m_bAutoHeight = bAutoHeight;
    NeedParentUpdate();
}

SIZE CLabelUI::EstimateSize(SIZE szAvailable) {
    SIZE size = CControlUI::EstimateSize(szAvailable);
    if (!m_bAutoHeight || m_pManager == nullptr || m_sText.IsEmpty())
        return size;
    const LONG across = size.cx > 0 ? size.cx : szAvailable.cx - m_rcPadding.left - m_rcPadding.right;
    RECT lines{0, 0, across - m_rcTextPadding.left - m_rcTextPadding.right, 0};
    if (lines.right <= 0)
        return size;
    // DT_CALCRECT draws nothing and sets lines.bottom to the height needed. With 48 for the lines
    // and a text padding of 4 above and below, the label becomes 56 high, or stays at 80 if that
    // was its height already.
    CRenderEngine::DrawText(nullptr, m_pManager, lines, m_sText, 0, m_iFont, m_uTextStyle | DT_CALCRECT);
    size.cy = std::max(size.cy, static_cast<LONG>(lines.bottom + m_rcTextPadding.top + m_rcTextPadding.bottom));
    return size;
}

void CLabelUI::updateAutoWidth() {
    if (!m_bAutoWidth || m_pManager == nullptr)
        return;
    const SIZE text = CRenderEngine::GetTextSize(nullptr, m_pManager, m_sText, m_iFont, DT_SINGLELINE);
    const int width = text.cx + m_rcTextPadding.left + m_rcTextPadding.right;
    // An unchanged width is not set again, so a new text that measures the same leaves the fixed
    // width alone.
    if (width != GetFixedWidth())
        SetFixedWidth(width);
}

void CLabelUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    const CDuiString name = attributeName(pstrName, pstrValue);
    if (name == L"align") {
        SetTextStyle(ApplyAlignAttribute(m_uTextStyle, pstrValue));
    } else if (name == L"valign") {
        // Only the vertical words count here; "center" means the middle.
        CDuiString value(pstrValue);
        // Searched as parts of words, so "center" and "vcenter" both mean the middle. The first
        // hit in the order center, top, bottom decides; with none, the emptied value leaves the
        // style unchanged.
        value.MakeLower();
        if (value.Find(L"center") >= 0)
            value = L"vcenter";
        else if (value.Find(L"top") >= 0)
            value = L"top";
        else if (value.Find(L"bottom") >= 0)
            value = L"bottom";
        else
            value.Empty();
        SetTextStyle(ApplyAlignAttribute(m_uTextStyle, value));
    } else if (name == L"endellipsis") {
        SetTextStyle(ParseBoolAttribute(pstrValue) ? m_uTextStyle | DT_END_ELLIPSIS : m_uTextStyle & ~DT_END_ELLIPSIS);
    } else if (name == L"multiline") {
        // Both flags are switched together, because shownTextStyle treats text as wrapped only
        // with DT_WORDBREAK set and DT_SINGLELINE clear.
        SetTextStyle(ParseBoolAttribute(pstrValue) ? (m_uTextStyle & ~DT_SINGLELINE) | DT_WORDBREAK
                                                   : (m_uTextStyle & ~DT_WORDBREAK) | DT_SINGLELINE);
    } else if (name == L"font") {
        // A value that is not a number selects font 0, not the default font -1.
        SetFont(static_cast<int>(std::wcstol(pstrValue, nullptr, 10)));
    } else if (name == L"textcolor") {
        SetTextColor(ParseColorAttribute(pstrValue));
    } else if (name == L"disabledtextcolor") {
        SetDisabledTextColor(ParseColorAttribute(pstrValue));
    } else if (name == L"textpadding") {
        SetTextPadding(ParseRectAttribute(pstrValue));
    } else if (name == L"autoadaptwidth") {
        SetAutoWidth(ParseBoolAttribute(pstrValue));
    } else if (name == L"autocalcheight") {
        SetAutoHeight(ParseBoolAttribute(pstrValue));
    } else {
        CControlUI::SetAttribute(pstrName, pstrValue);
    }
}

// A colour of 0 counts as not set, so it cannot be used to draw with. While disabled and without a
// manager, the normal text colour stands in, which may itself be 0.
DWORD CLabelUI::currentTextColor() const {
    if (!IsEnabled()) {
        if (m_dwDisabledTextColor != 0)
            return m_dwDisabledTextColor;
        return m_pManager != nullptr ? m_pManager->GetDefaultDisabledColor() : m_dwTextColor;
    }
    if (m_dwTextColor != 0)
        return m_dwTextColor;
    return m_pManager != nullptr ? m_pManager->GetDefaultFontColor() : 0;
}

RECT CLabelUI::textRect() const { return ShrinkRect(m_rcItem, m_rcTextPadding); }

UINT CLabelUI::shownTextStyle(const CDuiString& text, const RECT& rc) const {
    const bool wraps = (m_uTextStyle & DT_WORDBREAK) != 0 && (m_uTextStyle & DT_SINGLELINE) == 0;
    if (wraps || text.IsEmpty() || m_pManager == nullptr)
        return m_uTextStyle;
    // Only DT_SINGLELINE is passed on, as it decides whether line breaks count. In a rectangle 100
    // wide, text of 130 gets the ellipsis and text of exactly 100 does not.
    const SIZE size = CRenderEngine::GetTextSize(nullptr, m_pManager, text, m_iFont, m_uTextStyle & DT_SINGLELINE);
    return size.cx > rc.right - rc.left ? m_uTextStyle | DT_END_ELLIPSIS : m_uTextStyle;
}

CDuiString CLabelUI::GetToolTip() const {
    const CDuiString own = CControlUI::GetToolTip();
    TPaintedText text;
    // The order matters: the fields of `text` are read only once GetPaintedText has filled them.
    // The ellipsis flag alone proves nothing, since the endellipsis attribute sets it for short
    // texts too, so TextFits has the last word.
    if (!own.IsEmpty() || !GetPaintedText(text) || (text.uStyle & DT_END_ELLIPSIS) == 0 ||
        CRenderEngine::TextFits(m_pManager, text.rc, text.sText, text.iFont, text.uStyle))
        return own;
    return text.sText;
}

bool CLabelUI::GetPaintedText(TPaintedText& text) const {
    if (m_sText.IsEmpty())
        return false;
    const RECT rc = textRect();
    text = TPaintedText{m_sText, rc, m_iFont, shownTextStyle(m_sText, rc)};
    return true;
}

void CLabelUI::PaintText(HDC hDC) {
    TPaintedText text;
    if (GetPaintedText(text))
        CRenderEngine::DrawText(hDC, m_pManager, text.rc, text.sText, currentTextColor(), text.iFont, text.uStyle);
}

}  // namespace zth::duilib
