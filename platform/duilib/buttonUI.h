// A push button: a label whose pictures and text colour follow its state, and that reports
// "click".
#pragma once

#include "platform/duilib/labelUI.h"
#include "platform/duilib/stateImages.h"

namespace zth::duilib {

// The states: normal, hot under the pointer, pushed while pressed, focused, disabled. "click"
// comes when a press is released over the button, or on space or return while it has the focus;
// the pointer's coming and going report "mouseenter" and "mouseleave".
class CButtonUI : public CLabelUI {
public:
    // Single line, centred both ways.
    CButtonUI();

    LPCTSTR GetClass() const override;
    // The button for "Button".
    LPVOID GetInterface(LPCTSTR pstrName) override;
    UINT GetControlFlags() const override;

    // Sends "click" when the button is visible and enabled.
    bool Activate() override;
    void SetEnabled(bool bEnable = true) override;

    // UISTATE_HOT, UISTATE_PUSHED, UISTATE_CAPTURED as the mouse leaves them.
    UINT GetButtonState() const { return m_uButtonState | (m_bHot ? UISTATE_HOT : 0); }

    // Image strings per state; a state without its own picture shows the normal one.
    LPCTSTR GetNormalImage() const { return m_images.normal; }
    void SetNormalImage(LPCTSTR pStrImage);
    LPCTSTR GetHotImage() const { return m_images.hot; }
    void SetHotImage(LPCTSTR pStrImage);
    LPCTSTR GetPushedImage() const { return m_images.pushed; }
    void SetPushedImage(LPCTSTR pStrImage);
    LPCTSTR GetFocusedImage() const { return m_images.focused; }
    void SetFocusedImage(LPCTSTR pStrImage);
    LPCTSTR GetDisabledImage() const { return m_images.disabled; }
    void SetDisabledImage(LPCTSTR pStrImage);

    // Text colours per state (ARGB); 0 leaves the label's text colour.
    DWORD GetHotTextColor() const { return m_dwHotTextColor; }
    void SetHotTextColor(DWORD dwColor);
    DWORD GetPushedTextColor() const { return m_dwPushedTextColor; }
    void SetPushedTextColor(DWORD dwColor);
    DWORD GetFocusedTextColor() const { return m_dwFocusedTextColor; }
    void SetFocusedTextColor(DWORD dwColor);

    // The pointer is a hand over the button while this is on (off by default: the arrow).
    bool IsHandCursor() const { return m_bHandCursor; }
    void SetHandCursor(bool bHand) { m_bHandCursor = bHand; }

    void DoEvent(TEventUI& event) override;
    // normalimage, hotimage, pushedimage, focusedimage, disabledimage, hottextcolor,
    // pushedtextcolor, focusedtextcolor, handcursor, and the label's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

protected:
    // The text colour of the current state, the label's rules applied for what is not set.
    DWORD currentTextColor() const override;
    // The picture of the current state; `selected` for a control that is selected now.
    void paintStateImage(HDC hDC, bool selected);

    // UISTATE_PUSHED and UISTATE_CAPTURED.
    UINT m_uButtonState = 0;
    bool m_bHot = false;
    bool m_bHandCursor = false;
    StateImages m_images;
    DWORD m_dwHotTextColor = 0;
    DWORD m_dwPushedTextColor = 0;
    DWORD m_dwFocusedTextColor = 0;
};

}  // namespace zth::duilib
