// A push button: a label whose pictures and text colour follow its state, and that reports
// "click".
#pragma once

#include "platform/duilib/labelUI.h"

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

    // Sends "click" when the button is visible and enabled.
    bool Activate() override;
    void SetEnabled(bool bEnable = true) override;

    // UISTATE_HOT, UISTATE_PUSHED, UISTATE_CAPTURED as the mouse leaves them.
    UINT GetButtonState() const { return m_uButtonState; }

    // Image strings per state; a state without its own picture shows the normal one.
    LPCTSTR GetNormalImage() const { return m_sNormalImage; }
    void SetNormalImage(LPCTSTR pStrImage);
    LPCTSTR GetHotImage() const { return m_sHotImage; }
    void SetHotImage(LPCTSTR pStrImage);
    LPCTSTR GetPushedImage() const { return m_sPushedImage; }
    void SetPushedImage(LPCTSTR pStrImage);
    LPCTSTR GetFocusedImage() const { return m_sFocusedImage; }
    void SetFocusedImage(LPCTSTR pStrImage);
    LPCTSTR GetDisabledImage() const { return m_sDisabledImage; }
    void SetDisabledImage(LPCTSTR pStrImage);

    // Text colours per state (ARGB); 0 leaves the label's text colour.
    DWORD GetHotTextColor() const { return m_dwHotTextColor; }
    void SetHotTextColor(DWORD dwColor);
    DWORD GetPushedTextColor() const { return m_dwPushedTextColor; }
    void SetPushedTextColor(DWORD dwColor);
    DWORD GetFocusedTextColor() const { return m_dwFocusedTextColor; }
    void SetFocusedTextColor(DWORD dwColor);

    void DoEvent(TEventUI& event) override;
    // normalimage, hotimage, pushedimage, focusedimage, disabledimage, hottextcolor,
    // pushedtextcolor, focusedtextcolor, and the label's attributes.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    void PaintStatusImage(HDC hDC) override;

protected:
    // The picture of the current state, falling back to the normal one; empty when none.
    const CDuiString& currentStateImage() const;
    // The text colour of the current state, the label's rules applied for what is not set.
    DWORD currentTextColor() const override;
    void setImage(CDuiString& slot, LPCTSTR pStrImage);

    UINT m_uButtonState = 0;
    CDuiString m_sNormalImage;
    CDuiString m_sHotImage;
    CDuiString m_sPushedImage;
    CDuiString m_sFocusedImage;
    CDuiString m_sDisabledImage;
    DWORD m_dwHotTextColor = 0;
    DWORD m_dwPushedTextColor = 0;
    DWORD m_dwFocusedTextColor = 0;
};

}  // namespace zth::duilib
