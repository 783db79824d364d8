// The ready-made window of the library: a CWindowWnd with its own paint manager, content from a
// skin file or from code, and one virtual handler per window message.
#pragma once

#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowWnd.h"

namespace zth::duilib {

class CNotifyPump {
public:
    virtual ~CNotifyPump() = default;
    // Hands "click" to OnClick; true when a handler took the notification.
    virtual bool NotifyPump(TNotifyUI& msg);
    virtual void OnClick(TNotifyUI& msg);
};

// It is notifier, message filter and builder callback of its own manager; CNotifyPump gives
// notifications to the handlers a window declares.
class WindowImplBase : public CWindowWnd,
                       public CNotifyPump,
                       public INotifyUI,
                       public IMessageFilterUI,
                       public IDialogBuilderCallback {
public:
    WindowImplBase();
    ~WindowImplBase() override;

    // After the content is attached, with the manager's controls in place.
    virtual void InitWindow();
    void OnFinalMessage(HWND hWnd) override;
    void Notify(TNotifyUI& msg) override;

    // Ignores keys by default; returns whether the window handled the message.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
    // Tags of the skin file that the registry does not know: none by default.
    CControlUI* CreateControl(LPCTSTR pstrClass) override;

    // Each handler starts with bHandled true; one that clears it lets the message go on to the
    // paint manager and then to the default window procedure.
    virtual LRESULT OnClose(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnDestroy(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcActivate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcCalcSize(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnNcPaint(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    // Size box borders when not maximised, then the caption rectangle, where a point over no
    // control or over a control that is not a button, option, text, edit, combo or rich edit
    // drags the window.
    virtual LRESULT OnNcHitTest(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnGetMinMaxInfo(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnMouseWheel(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnMouseHover(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    // Gives the window its round corners (the manager's round corner) while it is not minimised.
    virtual LRESULT OnSize(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnChar(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnSysCommand(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    // Takes the caption off, binds the manager, builds the skin file (when GetSkinFile is not
    // empty), attaches it, becomes notifier and message filter, sizes the window to the manager's
    // initial size and calls InitWindow.
    virtual LRESULT OnCreate(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnKeyDown(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnKillFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnSetFocus(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnLButtonDown(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnLButtonUp(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LRESULT OnMouseMove(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    // Messages that none of the handlers above takes; not handled by default.
    virtual LRESULT HandleCustomMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled);
    virtual LONG GetStyle();

protected:
    // The skin file is GetSkinFile() in GetSkinFolder(), a folder relative to the program folder
    // (or absolute); without a folder the file is taken from the resource path.
    virtual CDuiString GetSkinFolder() = 0;
    virtual CDuiString GetSkinFile() = 0;
    LPCTSTR GetWindowClassName() const override = 0;
    UINT GetClassStyle() const override;
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The resize border under a client point of a window that is not maximised, by the widths of
    // `sizeBox`; HTNOWHERE when the point is on none.
    LRESULT HitTestSizeBox(POINT point, const RECT& sizeBox) const;
    // True for controls that take a press themselves, so that a press on them in the caption
    // band clicks them instead of dragging the window.
    static bool TakesCaptionPress(const CControlUI* control);

    CPaintManagerUI m_PaintManager;
};

}  // namespace zth::duilib
