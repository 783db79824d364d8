// The end-to-end tests' window of the control library.
#include "tests/gui/xmlSmokeWindow.h"

#include "platform/win/messages.h"
#include "platform/win/window.h"

namespace zth::win::test {

// Builds a small window from an XML string and records what reaches it. Control notifications and
// key presses are noted on their way to the base class, while the deadline timer's message stops
// here and sets the flag that pumpUntil hands to the message pump.
const char* const XmlSmokeWindow::kLayout =
    "<?xml version='1.0' encoding='utf-8'?>"
    "<Window size='280,210' caption='0,0,0,32'>"
    "<VerticalLayout bkcolor='#FFEEF2F8'>"
    "<Label name='caption' height='32' text='Smoke' textcolor='#FFFFFFFF' bkcolor='#FF335999' padding='0,0,0,0'/>"
    "<Label name='hint' height='28' text='主题名称' padding='20,6,0,0'/>"
    "<Edit name='name' height='26' width='240' bkcolor='#FFFFFFFF' padding='20,4,0,0'/>"
    "<Edit name='copy' height='26' width='240' bkcolor='#FFFFFFFF' padding='20,6,0,0'/>"
    "<Button name='ok' height='36' width='120' text='OK' textcolor='#FFFFFFFF' bkcolor='#FF26994D' "
    "padding='20,16,0,0' tooltip='保存主题 Save the theme'/>"
    "</VerticalLayout>"
    "</Window>";

HWND XmlSmokeWindow::create(int x, int y) {
    // Width and height are 0 because the layout's Window element gives the size, 280 by 210.
    return Create(nullptr, L"Smoke", WS_POPUP | WS_VISIBLE, 0, x, y, 0, 0);
}

std::vector<XmlSmokeNotification> XmlSmokeWindow::notifications(const wchar_t* type) const {
    std::vector<XmlSmokeNotification> result;
    // The match is exact and case-sensitive, and arrival order is kept; no match gives an empty
    // vector.
    for (const XmlSmokeNotification& n : _journal)
        if (n.type == type)
            result.push_back(n);
    return result;
}

void XmlSmokeWindow::Notify(duilib::TNotifyUI& msg) {
    // Recorded before the base class reacts, so the entry precedes any that its handling adds. The
    // sender is a bare pointer, valid only while the control lives.
    _journal.push_back({msg.sType.str(), msg.pSender});
    WindowImplBase::Notify(msg);
}

LRESULT XmlSmokeWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    if (uMsg == WM_KEYDOWN)
        _keyDowns.push_back(wParam);
    // Timers with another id go on to the base class.
    if (uMsg == WM_TIMER && wParam == kDeadlineTimer) {
        _expired = true;
        return 0;
    }
    return WindowImplBase::HandleMessage(uMsg, wParam, lParam);
}

}  // namespace zth::win::test
