// The system icons sub-page, tab 0 of the icons module page: a phone preview with the theme's home
// wallpaper beside the static, dynamic and text tabs, which all draw on that preview. On a screen
// capture it renders the icons screen, the first screen and the two small icon pictures into
// JPEG files and stores them as the theme's preview pictures. With the lock screen set to the
// video style the preview shows the video lock screen's wallpaper; on a maximised wide window the
// dynamic and text tabs move the preview to the middle.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "model/utils/stringMap.h"
#include "platform/gdiplus/color.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CResEditSystemIconDynamic;
class CResEditSystemIconStatic;
class CResEditSystemIconText;

class CResEditSystemIcon : public ZLayoutPage {
public:
    // Builds "res_edit_icon_system_page.xml" into the page.
    explicit CResEditSystemIcon(CPaintManagerUI* manager);
    ~CResEditSystemIcon() override;

    // The preview kinds: the first screen and the two small icon pictures.
    static constexpr int kFirstScreen = 0;
    static constexpr int kSmallIcons = 1;
    static constexpr int kSmallIcons1 = 2;
    static constexpr int kKindCount = 3;

    // The lock screen is set to the video style (or not): the preview's wallpaper follows.
    void setVideoUnlock(bool video);
    // The module was shown again: the current tab as its button shows it, and the wallpaper.
    void onModuleShown();
    // The texts of the page and its tabs in the current language.
    void reloadTexts();
    // The wallpaper, the static tab's icons and the text tab's colours from the open theme.
    void reloadData();

    // The state of the theme's "icon_shadow" and of the label shadow, which the text page keeps up
    // to date and the previews are coloured with.
    bool iconTintEnabled = false;
    zth::gdiplus::ARGB iconTintColor = 0;
    bool textShadowEnabled = false;
    zth::gdiplus::ARGB textShadowColor = 0;

    // The preview the tabs draw on; null before the window showed the page.
    CDrawPreview* preview() const { return _preview; }

protected:
    // Makes the preview and the three tab pages.
    void initControls() override;
    // The maximise and restore notices, the data reload, the tab clicks and the screen capture.
    void onNotify(TNotifyUI& msg) override;

private:
    void onClick(TNotifyUI& msg);
    // The tab of the button, its pages told as a click on it does.
    void showTab(int tab);
    // Centres the preview and the tabs on a maximised wide window, whichever tab shows.
    void placeForBigPreview();
    void centrePreview();
    void resetPreviewPadding();
    void sizeForVersion();
    void refreshWallpaper();
    std::wstring videoWallpaperPath();

    // Capturing the previews into the theme (resEditSystemIconCapture.cpp). Each returns whether
    // every picture it makes was stored.
    bool screenCapture();
    bool captureThemePreviews();
    void prepareHiddenCanvas(int kind);

    // The previews' icons (resEditSystemIconPreviews.cpp): on the main preview when `main`, else
    // on the hidden canvas of the kind.
    void rebuildPreviews();
    void buildList(int kind, int count);
    void refreshPreview(int kind, bool main);
    void DrawPreview(int kind, bool main);
    CDrawPreview* canvasOf(int kind, bool main) const;
    // The first screen's icon count for the open theme and UI language.
    static int firstScreenCount();

    CResEditSystemIconStatic* _staticPage = nullptr;
    CResEditSystemIconDynamic* _dynamicPage = nullptr;
    CResEditSystemIconText* _textPage = nullptr;
    CTabLayoutUI* _tabs = nullptr;
    std::array<COptionUI*, 3> _tabButtons{};
    bool _bigPreview = false;
    bool _videoUnlock = false;
    int _screenWidth = 0;
    int _screenHeight = 0;
    int _language = 0;
    CControlUI* _previewArea = nullptr;
    CControlUI* _tabArea = nullptr;
    CContainerUI* _previewHolder = nullptr;
    CDrawPreview* _preview = nullptr;
    std::array<std::unique_ptr<CDrawPreview>, kKindCount> _hidden;
    std::array<std::vector<PictureItemInfo>, kKindCount> _lists;
    StringMap _staticIcons;
};
