// A list item that shows one line of text, as the drop-down lists of combo boxes hold them: a
// press released on it selects it through its owner.
#pragma once

#include "platform/duilib/listElementUI.h"

namespace zth::duilib {

class CListLabelElementUI : public CListElementUI {
public:
    LPCTSTR GetClass() const override;
    // The element for "ListLabelElement"; other names as the list element answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void DoEvent(TEventUI& event) override;
    // Its fixed height, or the height of its text and the list's text padding.
    SIZE EstimateSize(SIZE szAvailable) override;
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    void DrawItemText(HDC hDC, const RECT& rcItem) override;
    // Its text in its rectangle less the list's text padding, in the list's item font and style.
    bool GetPaintedText(TPaintedText& text) const override;

private:
    bool m_bPushed = false;
};

}  // namespace zth::duilib
