// The other apps' icons sub-page, tab 1 of the icons module page: a phone preview with the theme's
// home wallpaper beside the icon style page and the icon picture page, which both draw on that
// preview. It fits the preview to the theme version, follows the lock screen's video style with the
// wallpaper, and on a screen capture stores the preview as the theme's icons preview picture.
#pragma once

#include <string>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CResEditOtherIconPicture;
class CResEditOtherIconSample;

class CResEditOtherIcon : public ZLayoutPage {
public:
    // Builds "res_edit_icon_other_page.xml" into the page.
    explicit CResEditOtherIcon(CPaintManagerUI* manager);

    // The texts of the sub-page and its pages in the current language.
    void reloadTexts();
    // The preview's wallpaper and the page shown from the open theme.
    void reloadData();
    // The tab was shown: the wallpaper by the lock screen's video option, and the pages again.
    void onShown();
    // The preview shows the video lock screen's wallpaper (flag set) or the home wallpaper.
    void setVideoUnlock(bool video);

    // The preview both pages draw on; null before the window showed the page.
    CDrawPreview* preview() const { return _preview; }

protected:
    // Makes the preview and the two pages.
    void initControls() override;
    // The data reload without sender; the reload notice, the page buttons and the capture.
    void onNotify(TNotifyUI& msg) override;

private:
    void sizeForVersion();
    void showHomeWallpaper();
    void screenCapture();

    CResEditOtherIconSample* _samplePage = nullptr;
    CResEditOtherIconPicture* _picturePage = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    COptionUI* _sampleButton = nullptr;
    COptionUI* _pictureButton = nullptr;
    CContainerUI* _previewHolder = nullptr;
    CDrawPreview* _preview = nullptr;
};
