// Text with links: parsing the link tags, laying the text out, finding and reporting links.
#include "platform/duilib/textUI.h"

#include <cwchar>
#include <memory>
#include <string>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/textLayout.h"

namespace zth::duilib {

namespace {

// Turns text with inline link tags into plain shown text plus a list of character ranges, then
// uses those ranges for painting and for clicks. Changing the text or the HTML mode runs
// parseLinks, which rebuilds the shown text and the links together, so the ranges always index the
// current shown text. Painting and hit testing both go through placeText with the same arguments,
// which keeps the clickable boxes under the drawn words. A click is a press that records a link
// index and a release over the same link.
constexpr DWORD kLinkColor = 0xFF0066CC;
constexpr wchar_t kLinkEnd[] = L"{/a}";

std::wstring trimmed(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    // A blank string has to leave here: substr with a start of npos would throw.
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// The layout is held by pointer because TextLayout cannot be copied. Its boxes are relative to its
// own corner, so origin must be added to get client coordinates.
struct PlacedText {
    std::unique_ptr<TextLayout> layout;
    POINT origin;
};

// The shown text laid out in rc as the style asks: wrapped at its width unless single-line.
PlacedText placeText(CPaintManagerUI* manager, int font, const CDuiString& text, UINT style, const RECT& rc) {
    auto layout = std::make_unique<TextLayout>(manager, font, text.str());
    // Wrap width and alignment come before originIn, whose answer depends on them. A single-line
    // text gets neither, and originIn alone then places it horizontally.
    if ((style & DT_SINGLELINE) == 0) {
        layout->setWrapWidth(rc.right - rc.left);
        layout->setAlignment(style);
    }
    const POINT origin = layout->originIn(rc, style);
    return PlacedText{std::move(layout), origin};
}

}  // namespace

CTextUI::CTextUI() { m_uTextStyle = DT_WORDBREAK; }

LPCTSTR CTextUI::GetClass() const { return L"TextUI"; }

LPVOID CTextUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"Text") == 0)
        return this;
    return CLabelUI::GetInterface(pstrName);
}

void CTextUI::SetText(LPCTSTR pstrText) {
    CLabelUI::SetText(pstrText);
    parseLinks();
}

void CTextUI::SetShowHtml(bool bShowHtml) {
    if (m_bShowHtml == bShowHtml)
        return;
    m_bShowHtml = bShowHtml;
    parseLinks();
    Invalidate();
}

// Scans once from left to right. "Go {a u}here{/a}!" gives the shown text "Go here!" and one link
// with start 3, end 7 and content "u".
void CTextUI::parseLinks() {
    m_links.clear();
    // The old index could name a different link after the rebuild, or none.
    m_iPressedLink = -1;
    if (!m_bShowHtml) {
        m_sShown = m_sText;
        return;
    }
    const std::wstring& text = m_sText.str();
    std::wstring shown;
    std::size_t at = 0;
    while (at < text.size()) {
        // The character after "{a" must be a space or "}", so that text such as "{abc}" stays
        // ordinary text.
        const bool opens = text.compare(at, 2, L"{a") == 0 && at + 2 < text.size() &&
                           (text[at + 2] == L' ' || text[at + 2] == L'}');
        const std::size_t close = opens ? text.find(L'}', at) : std::wstring::npos;
        // An opening tag without "}" is copied like other characters, one at a time.
        if (close == std::wstring::npos) {
            shown += text[at++];
            continue;
        }
        const std::wstring url = trimmed(text.substr(at + 2, close - at - 2));
        // The first end tag closes the link, so an opening tag inside the link text is kept
        // literally. Without an end tag the link runs to the end of the text.
        const std::size_t end = text.find(kLinkEnd, close + 1);
        const std::wstring linkText =
            text.substr(close + 1, end == std::wstring::npos ? std::wstring::npos : end - close - 1);
        const int start = static_cast<int>(shown.size());
        shown += linkText;
        m_links.push_back(Link{start, static_cast<int>(shown.size()), CDuiString(url.empty() ? linkText : url)});
        at = end == std::wstring::npos ? text.size() : end + std::wcslen(kLinkEnd);
    }
    m_sShown = CDuiString(shown);
}

// The pointer goes into m_links and is valid only until the next parseLinks.
CDuiString* CTextUI::GetLinkContent(int iIndex) {
    if (iIndex < 0 || iIndex >= GetLinkCount())
        return nullptr;
    return &m_links[static_cast<std::size_t>(iIndex)].content;
}

std::vector<RECT> CTextUI::GetLinkRects(int iIndex) const {
    if (iIndex < 0 || iIndex >= GetLinkCount())
        return {};
    const Link& link = m_links[static_cast<std::size_t>(iIndex)];
    const PlacedText placed = placeText(m_pManager, m_iFont, m_sShown, m_uTextStyle, textRect());
    std::vector<RECT> rects = placed.layout->rangeRects(link.start, link.end);
    for (RECT& rc : rects)
        rc = RECT{rc.left + placed.origin.x, rc.top + placed.origin.y, rc.right + placed.origin.x,
                  rc.bottom + placed.origin.y};
    return rects;
}

// Each link's boxes are computed by laying the whole text out again, so the cost grows with the
// number of links.
int CTextUI::linkAt(POINT pt) const {
    for (int i = 0; i < GetLinkCount(); ++i) {
        for (const RECT& rc : GetLinkRects(i))
            if (PtInRect(rc, pt))
                return i;
    }
    return -1;
}

void CTextUI::DoEvent(TEventUI& event) {
    if (mouseEventToParent(event))
        return;
    switch (event.Type) {
    case UIEVENT_BUTTONDOWN:
    case UIEVENT_DBLCLICK:
        // A double click counts as a press too, so the second of two quick clicks also reports the
        // link.
        m_iPressedLink = IsEnabled() ? linkAt(event.ptMouse) : -1;
        if (m_iPressedLink >= 0)
            return;
        break;
    case UIEVENT_BUTTONUP:
        if (m_iPressedLink >= 0) {
            const int link = m_iPressedLink;
            // Cleared before the notification, whose listener may change the text; nothing of this
            // object is touched after SendNotify.
            m_iPressedLink = -1;
            if (IsEnabled() && linkAt(event.ptMouse) == link && m_pManager != nullptr)
                m_pManager->SendNotify(this, DUI_MSGTYPE_LINK, static_cast<WPARAM>(link));
            return;
        }
        break;
    default:
        break;
    }
    CLabelUI::DoEvent(event);
}

void CTextUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (attributeName(pstrName, pstrValue) == L"showhtml")
        SetShowHtml(ParseBoolAttribute(pstrValue));
    else
        CLabelUI::SetAttribute(pstrName, pstrValue);
}

bool CTextUI::GetPaintedText(TPaintedText& text) const {
    if (!CLabelUI::GetPaintedText(text))
        return false;
    if (m_bShowHtml)
        text.sText = m_sShown;
    // Tags around nothing, as in "{a u}{/a}", leave no text to paint although the source text is
    // not empty.
    return !text.sText.IsEmpty();
}

void CTextUI::PaintText(HDC hDC) {
    if (!m_bShowHtml) {
        CLabelUI::PaintText(hDC);
        return;
    }
    if (m_sShown.IsEmpty())
        return;
    const PlacedText placed = placeText(m_pManager, m_iFont, m_sShown, m_uTextStyle, textRect());
    for (const Link& link : m_links)
        placed.layout->setSpan(link.start, link.end, kLinkColor, true);
    placed.layout->draw(hDC, placed.origin.x, placed.origin.y, currentTextColor());
}

}  // namespace zth::duilib
