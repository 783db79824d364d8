// A text that wraps over several lines and, in HTML mode, shows links written as
// "{a url}text{/a}" that report "link" when clicked.
#pragma once

#include <vector>

#include "platform/duilib/labelUI.h"

namespace zth::duilib {

// The link text is drawn underlined in the link colour without its tags; a press released on a
// link reports "link" with the link's index as wParam.
class CTextUI : public CLabelUI {
public:
    // Word-wrapped lines from the top-left corner.
    CTextUI();

    LPCTSTR GetClass() const override;
    // The text for "Text".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetText(LPCTSTR pstrText) override;

    bool IsShowHtml() const { return m_bShowHtml; }
    void SetShowHtml(bool bShowHtml = true);

    // Links of the text (HTML mode only), in the order written.
    int GetLinkCount() const { return static_cast<int>(m_links.size()); }
    // The url of link iIndex (its text when the tag names none); null outside the links.
    CDuiString* GetLinkContent(int iIndex);
    // The boxes link iIndex occupies in client coordinates, one per line, as last laid out.
    std::vector<RECT> GetLinkRects(int iIndex) const;

    void DoEvent(TEventUI& event) override;
    // showhtml, and the label's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(HDC hDC) override;
    // In HTML mode the text without its link tags.
    bool GetPaintedText(TPaintedText& text) const override;

private:
    struct Link {
        // The link's characters in the shown text.
        int start;
        int end;
        CDuiString content;
    };

    void parseLinks();
    // The link under a client point; -1 for none.
    int linkAt(POINT pt) const;

    bool m_bShowHtml = false;
    // The text as shown: the link tags taken out in HTML mode.
    CDuiString m_sShown;
    std::vector<Link> m_links;
    int m_iPressedLink = -1;
};

}  // namespace zth::duilib
