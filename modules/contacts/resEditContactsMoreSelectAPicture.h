// The picture selection page of the contacts More screen: six pictures of {"contacts","image"}
// (four on VEXO5.0 themes), built anew from the theme on every reload and whenever the main
// window's contacts button is clicked.
#pragma once

#include "editkit/modulePage/pictureSelectPage.h"

class CResEditContactsMoreSelectAPicture final : public CPictureSelectPage {
public:
    explicit CResEditContactsMoreSelectAPicture(CPaintManagerUI* manager);

protected:
    // A click on the contacts module button rebuilds the pictures; the rest as every picture page.
    void onNotify(TNotifyUI& msg) override;
};
