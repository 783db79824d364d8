// A line (or a wrapped paragraph) of text in a font, a colour and a text style, inside padding;
// the base of the controls that show text. With auto width the label is as wide as its text. A
// line too long for its label keeps its start and ends in an ellipsis, whatever its alignment,
// and the whole text shows as the tooltip of a label that has none of its own.
#pragma once

#include "platform/duilib/controlUI.h"

namespace zth::duilib {

class CLabelUI : public CControlUI {
public:
    // Single line, vertically centred, left-aligned.
    CLabelUI();

    LPCTSTR GetClass() const override;
    // The label for "Label".
    LPVOID GetInterface(LPCTSTR pstrName) override;

    void SetText(LPCTSTR pstrText) override;
    // Its own tooltip; without one, the whole text while the label shows only a part of it.
    CDuiString GetToolTip() const override;
    void SetManager(CPaintManagerUI* pManager, CControlUI* pParent, bool bInit = true) override;

    // DT_* flags of CRenderEngine::DrawText.
    UINT GetTextStyle() const { return m_uTextStyle; }
    void SetTextStyle(UINT uStyle);
    // ARGB; 0 takes the paint manager's default text colour (disabled colour while disabled).
    DWORD GetTextColor() const { return m_dwTextColor; }
    void SetTextColor(DWORD dwTextColor);
    DWORD GetDisabledTextColor() const { return m_dwDisabledTextColor; }
    void SetDisabledTextColor(DWORD dwTextColor);
    // An index of the paint manager's fonts; -1 is its default font.
    int GetFont() const { return m_iFont; }
    void SetFont(int index);
    // Space between the control's edges and its text.
    RECT GetTextPadding() const { return m_rcTextPadding; }
    void SetTextPadding(RECT rc);
    // While on, the fixed width follows the text: its width on one line plus the left and right
    // text padding, measured once the label has a paint manager. Switching it off keeps the
    // width it had.
    bool GetAutoWidth() const { return m_bAutoWidth; }
    void SetAutoWidth(bool bAutoWidth);
    // While on, the label is as high as its lines need at the width the layout gives it, and at
    // least its fixed height: a wrapped text in a narrow column takes the room of its lines.
    bool GetAutoHeight() const { return m_bAutoHeight; }
    void SetAutoHeight(bool bAutoHeight);
    SIZE EstimateSize(SIZE szAvailable) override;

    // align ("left", "center", "right", "top", "vcenter", "bottom"; several may be combined, e.g.
    // "center vcenter"), valign ("top", "vcenter", "bottom"), endellipsis, multiline (word-wrapped
    // lines), font, textcolor, disabledtextcolor, textpadding, autoadaptwidth, autocalcheight, and
    // the control's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(HDC hDC) override;
    // Its text (when it has one) in the text rectangle, its font and the style it is drawn with.
    bool GetPaintedText(TPaintedText& text) const override;

protected:
    // The colour the text is drawn in now, the defaults resolved; controls with states add theirs.
    virtual DWORD currentTextColor() const;
    // The rectangle the text is drawn into.
    RECT textRect() const;
    // The style `text` is drawn with into `rc`: the label's own, with an end ellipsis when the
    // text lies on unwrapped lines and one of them is wider than `rc` (centred or right-aligned,
    // it would lose its start).
    UINT shownTextStyle(const CDuiString& text, const RECT& rc) const;
    void updateAutoWidth();

    UINT m_uTextStyle;
    DWORD m_dwTextColor = 0;
    DWORD m_dwDisabledTextColor = 0;
    int m_iFont = -1;
    RECT m_rcTextPadding;
    bool m_bAutoWidth = false;
    bool m_bAutoHeight = false;
};

// Applies the words of an "align" value (left, center, right, top, vcenter, bottom) to a text
// style. The words are matched whole, so "vcenter" does not count as "center"; anything around
// them (blanks, '#') is ignored.
UINT ApplyAlignAttribute(UINT uStyle, LPCTSTR pstrValue);

}  // namespace zth::duilib
