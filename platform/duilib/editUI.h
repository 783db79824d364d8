// A single-line text field drawn by the control itself, typed into from the keyboard and from
// an input method.
#pragma once

#include "platform/duilib/editCaret.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/stateImages.h"
#include "platform/duilib/textEdits.h"

namespace zth::duilib {

// Typed and input-method text arrives at the caret (WM_CHAR reaches the edit as UIEVENT_CHAR
// while it has the focus) and replaces the selection; the window layer is told where the caret
// is, so that an input method composes there. The selection follows a drag of the mouse, a
// double click (a word), Shift with the moving keys and Ctrl+A; Ctrl+C, Ctrl+X and Ctrl+V copy,
// cut and paste through the clipboard (a read-only edit only copies), as does the context
// menu of a right click (editMenu.h). A tip shows while the text is empty. Every change the user makes reports
// "textchanged"; SetText from code reports nothing. "setfocus", "killfocus" and "return" are
// reported too.
class CEditUI : public CLabelUI {
public:
    // Single line, vertically centred, at most 255 characters.
    CEditUI();

    LPCTSTR GetClass() const override;
    // The edit for "Edit".
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // Puts the caret after the text.
    void SetText(LPCTSTR pstrText) override;
    void SetEnabled(bool bEnable = true) override;

    // A read-only edit takes the focus but no typing.
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool bReadOnly);
    // Only the digits 0 to 9 are typed in or pasted; other characters are dropped.
    bool IsNumberOnly() const { return m_bNumberOnly; }
    void SetNumberOnly(bool bNumberOnly);
    // Typing and pasting stop at this many characters; text set from code is kept whole.
    UINT GetMaxChar() const { return m_uMaxChar; }
    void SetMaxChar(UINT uMax);
    // Shown in the tip colour while the text is empty.
    CDuiString GetTipValue() const { return m_sTipValue; }
    void SetTipValue(LPCTSTR pStrTipValue);
    DWORD GetTipValueColor() const { return m_dwTipValueColor; }
    // A colour text as in the attributes ("#AARRGGBB", "0xAARRGGBB").
    void SetTipValueColor(LPCTSTR pStrColor);

    // The caret's index in the text (0 to its length).
    int GetCaretPos() const { return m_editor.caret(); }
    // The selected characters; empty at the caret when nothing is selected.
    TextRange GetSel() const { return m_editor.selection(); }
    // Selects from `start` to `end` (the caret), each kept within the text.
    void SetSel(int start, int end);

    // Image strings per state; a state without its own picture shows the normal one, and focused
    // shows over hot.
    void SetNormalImage(LPCTSTR pStrImage);
    void SetHotImage(LPCTSTR pStrImage);
    void SetFocusedImage(LPCTSTR pStrImage);
    void SetDisabledImage(LPCTSTR pStrImage);

    void DoEvent(TEventUI& event) override;
    // readonly, numberonly, maxchar, tipvalue, tipvaluecolor, normalimage, hotimage,
    // focusedimage, disabledimage, and the label's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;
    void PaintText(HDC hDC) override;
    // The text, or while there is none the tip value, in the text rectangle.
    bool GetPaintedText(TPaintedText& text) const override;

private:
    // Where the text starts (its layout's top-left corner) with the caret kept in view.
    POINT textOrigin() const;
    TextLimits limits() const;
    // The character index at a client point.
    int indexAt(POINT pt) const;
    // Repaints and places the caret after the editor's outcome, reporting a change.
    void apply(TextEditor::Outcome outcome);
    void textChangedByUser();
    // Places or removes the window's caret for the input method.
    void updateCaret();

    bool m_bReadOnly = false;
    bool m_bNumberOnly = false;
    UINT m_uMaxChar = 255;
    CDuiString m_sTipValue;
    DWORD m_dwTipValueColor = 0xFFBAC0C5;
    TextEditor m_editor;
    // A press of the left button selects until its release.
    // How far text wider than the field is moved left to keep the caret in view.
    mutable int m_iScrollX = 0;
    bool m_bHot = false;
    EditCaret m_caret;
    StateImages m_images;
};

}  // namespace zth::duilib
