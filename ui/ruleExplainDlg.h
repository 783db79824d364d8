// A small frameless window that explains a rule or a hint to the designer in a read-only,
// scrollable text area under a close button; opened at a point, next to an anchor window or centred.
#pragma once

#include <string>

#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zBaseDialog.h"

// Placement modes of ShowModalAt and ShowModal.
// Right-aligned with the anchor window, below its top; width x height.
constexpr int kRulePlaceBesideAnchor = 0;
// At an offset from the anchor's top-left corner, the rule text as a one-line title above the
// text area, which shows only its background image; width x height.
constexpr int kRulePlaceTitled = 1;
// Centred and brought to the front; 500 x 700, or 500 x 500 when compact.
constexpr int kRulePlaceCentred = 2;

// The caller creates the dialog on the heap, calls the setters, shows it once and deletes it. The
// container part is in no control tree.
class CRuleExplainDlg : public CContainerUI, public ZBaseDialog {
public:
    CRuleExplainDlg();
    ~CRuleExplainDlg() override;

    // Set to 1 before a centred show for the smaller size.
    int compact = 0;

    // The setters only store their values; they take effect when the window is created.
    void SetRuleText(const std::wstring& text) { _ruleText = text; }
    // An image text of the control library for the text area's background.
    void SetBkImageText(const std::wstring& text) { _bkImage = text; }
    void SetWidth(int width) { _width = width; }
    void SetHeight(int height) { _height = height; }
    void SetOffsetX(int offset) { _offsetX = offset; }
    void SetOffsetY(int offset) { _offsetY = offset; }

    // Places the dialog by mode against the anchor window's screen rectangle and runs it modally
    // with the anchor as owner; returns the loop's code (2 for the close button, -1 when the
    // window cannot be created).
    UINT ShowModalAt(HWND anchor, LPCTSTR title, int mode);
    // Runs the dialog modally at a screen point, never centred.
    UINT ShowModal(HWND owner, LPCTSTR title, int x, int y, int mode);

    // The text area, once the window exists.
    CRichEditUI* textArea() const { return _textArea; }

protected:
    LPCTSTR GetWindowClassName() const override;
    CControlUI* createContent() override;
    void setupWindowSize() override;

private:
    bool sizedByCaller() const { return _mode == kRulePlaceBesideAnchor || _mode == kRulePlaceTitled; }
    UINT runModal();

    CRichEditUI* _textArea = nullptr;
    std::wstring _ruleText;
    std::wstring _bkImage;
    int _offsetX = 0;
    int _offsetY = 0;
    int _width = 0;
    int _height = 0;
    int _mode = kRulePlaceCentred;
};
