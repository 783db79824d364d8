// The icons module page: the system icons sub-page (tab 0) and the other apps' icons sub-page
// (tab 1), switched by their two buttons. It shows the screen-capture button while the system
// icons are shown, tells the sub-pages whether the lock screen is set to the video style, and
// passes the data reload on to both. The module has no simple page: every version uses the same two.
#pragma once

#include "platform/duilib/tabLayoutUI.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CResEditOtherIcon;
class CResEditSystemIcon;

class CResEditIconPage : public ZLayoutPage {
public:
    // Builds "res_edit_icon_page.xml" into the page.
    explicit CResEditIconPage(CPaintManagerUI* manager);

protected:
    // Makes the two sub-pages in the tab layout, the system icons shown.
    void initControls() override;
    // The data reload without sender, the tab and module buttons' clicks.
    void onNotify(TNotifyUI& msg) override;

private:
    void onClick(const CDuiString& sender);
    void showCaptureButton(bool visible);

    CResEditSystemIcon* _systemPage = nullptr;
    CResEditOtherIcon* _otherPage = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    CControlUI* _captureButton = nullptr;
};
