// A read-only view of a long text, line by line, such as the theme error page's report: the lines
// wrap at the view's width, and each is laid out only when it comes into view, its height measured
// once, so that ten thousand lines show, scroll and follow the mouse at the cost of the lines on
// the screen. As in a read-only text area, the mouse and the keyboard select and copy the text
// (Ctrl+A, Ctrl+C and the edits' context menu). The view is as high as its owner makes it, with no
// greatest height, and grows when its lines, wrapped, need more (those not measured yet counted as
// high as the measured ones on average), so that a scroll reaches the last line; once every line is
// measured (its end in view measures them all) it is as high as they are. The container around it
// scrolls it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/controlUI.h"
#include "platform/duilib/textEdits.h"
#include "ui/duiNames.h"

namespace zth::duilib {
class TextLayout;
}

class ZLinesView : public CControlUI {
public:
    ZLinesView();
    ~ZLinesView() override;

    // "ZLinesViewUI".
    LPCTSTR GetClass() const override;
    // "ZLinesView" gives the view; other names as the control answers them.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // The whole text, its lines split at '\n'; no line is laid out yet, the view is as high as its
    // owner foresaw. The selection goes.
    void SetText(LPCTSTR pstrText) override;
    // The height the owner foresees for the text, which the view takes until its lines are measured.
    void SetFixedHeight(int cy) override;
    // A font of the paint manager (-1: its default); the lines are measured again.
    void SetFont(int index);
    // ARGB; 0 takes the paint manager's default text colour.
    void SetTextColor(DWORD color);
    // "font" and "textcolor", and the control's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    // A new width measures the lines again, as they come into view.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
    void DoEvent(TEventUI& event) override;
    // The lines that meet the part being painted, with the selection while the view has the focus.
    void PaintText(HDC hDC) override;

    // The selected characters of the whole text.
    zth::duilib::TextRange GetSel() const { return _editor.selection(); }
    std::size_t lineCount() const { return _starts.size(); }
    // How many lines were laid out to learn their height: those shown (or passed by a click) so far.
    std::size_t measuredLines() const { return _tops.empty() ? 0 : _tops.size() - 1; }
    // The height of the lines measured so far.
    int measuredHeight() const { return _tops.empty() ? 0 : _tops.back(); }

private:
    // The line's text without its '\n'.
    std::wstring lineText(std::size_t line) const;
    std::unique_ptr<zth::duilib::TextLayout> layoutOf(std::size_t line) const;
    int wrapWidth() const;
    // Measures lines until one reaches below `y` (from the text's top) or none is left; the view
    // grows when they need more height than it has.
    void measureTo(int y);
    // The line at `y` from the text's top, the last one measured when `y` lies below them all;
    // measures up to it.
    std::size_t lineAt(int y);
    // The text's index under a client point.
    int indexAt(POINT point);
    void apply(zth::duilib::TextEditor::Outcome outcome);
    DWORD currentTextColor() const;
    void forgetHeights();

    // Index of the first character of each line.
    std::vector<int> _starts;
    // The top of each measured line from the text's top, and after them the bottom of the last.
    std::vector<int> _tops;
    int _measuredWidth = -1;
    int _foreseenHeight = 0;
    int _font = -1;
    DWORD _textColor = 0;
    zth::duilib::TextEditor _editor;
};
