// A text area of several word-wrapped lines with a vertical scroll bar: typed into like the edit,
// or read-only for messages and reports.
#pragma once

#include "platform/duilib/containerUI.h"
#include "platform/duilib/editCaret.h"
#include "platform/duilib/textEdits.h"

namespace zth::duilib {

// The rich-edit window styles that callers pass (5: centred lines, several of them).
constexpr LONG ES_LEFT = 0x0000;
constexpr LONG ES_CENTER = 0x0001;
constexpr LONG ES_RIGHT = 0x0002;
constexpr LONG ES_MULTILINE = 0x0004;
constexpr LONG ES_READONLY = 0x0800;

// The lines lie inside the container's inset and scroll with the vertical scroll bar
// ("vscrollbar") and the wheel. Typing, the selection and the clipboard work as in the edit
// (caret, input method, context menu, "textchanged", "setfocus", "killfocus"); a read-only
// area only selects and copies. Shift with Up and Down extends the selection by lines.
class CRichEditUI : public CContainerUI {
public:
    // Several left-aligned lines, editable.
    CRichEditUI();

    LPCTSTR GetClass() const override;
    // The rich edit for "RichEdit"; other names as the container answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // Puts the caret after the text; reports nothing.
    void SetText(LPCTSTR pstrText) override;
    void SetEnabled(bool bEnable = true) override;

    // ES_* bits: alignment (ES_CENTER, ES_RIGHT), ES_MULTILINE, ES_READONLY.
    LONG GetWinStyle() const { return m_lWinStyle; }
    void SetWinStyle(LONG lStyle);
    bool IsReadOnly() const { return (m_lWinStyle & ES_READONLY) != 0; }
    void SetReadOnly(bool bReadOnly);
    // Without it the text is one line and return reports "return" instead of starting a line.
    bool IsMultiLine() const { return (m_lWinStyle & ES_MULTILINE) != 0; }
    void SetMultiLine(bool bMultiLine);
    // Formatted text is not kept: the flag is stored for the callers and the text shows plain.
    bool IsRich() const { return m_bRich; }
    void SetRich(bool bRich) { m_bRich = bRich; }

    int GetFont() const { return m_iFont; }
    void SetFont(int index);
    // ARGB; 0 takes the paint manager's default text colour. The colour holds while disabled.
    DWORD GetTextColor() const { return m_dwTextColor; }
    void SetTextColor(DWORD dwTextColor);

    // The caret's index in the text.
    int GetCaretPos() const { return m_editor.caret(); }
    // The selected characters; empty at the caret when nothing is selected.
    TextRange GetSel() const { return m_editor.selection(); }
    // Selects from `start` to `end` (the caret), each kept within the text.
    void SetSel(int start, int end);
    // The height of the laid-out text, for the scroll range.
    int GetTextHeight() const;

    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoEvent(TEventUI& event) override;
    // readonly, multiline, rich, align (left, center, right), font, textcolor, and the
    // container's attributes (inset, vscrollbar ...).
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintText(HDC hDC) override;

private:
    // The top-left corner of the laid-out text in client coordinates (scrolling applied).
    POINT textOrigin() const;
    // Lays the text out again and keeps the caret's line in view.
    void textMoved();
    TextLimits limits() const;
    int indexAt(POINT pt) const;
    void moveCaretByLines(int lines, bool extend);
    // Scrolls to the caret and repaints after the editor's outcome, reporting a change.
    void apply(TextEditor::Outcome outcome);
    void updateCaret();
    DWORD currentTextColor() const;

    LONG m_lWinStyle = ES_MULTILINE;
    bool m_bRich = false;
    int m_iFont = -1;
    DWORD m_dwTextColor = 0;
    TextEditor m_editor;
    // A press of the left button selects until its release.
    EditCaret m_caret;
};

}  // namespace zth::duilib
