// The slide and magazine lock-screen style pages (tabs 0 and 1 of the lock-screen module): one
// implementation, told apart by a sheet of names. Each shows a phone preview of the lock screen
// (the lock wallpaper under the style's overlay, the date and the weekday), uploads the lock
// wallpaper, mirrors the theme's active style in the four style switches, and takes the
// lock-screen preview picture and the cover on the editing page's capture buttons.
#pragma once

#include <array>
#include <string>

#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class COptionUI;

// What tells the two style pages apart.
struct UnlockStyleSheet {
    const wchar_t* layoutFile;
    // The theme's "unlock" value of the page's style.
    const char* style;
    // Whether the style counts as active before a theme says otherwise.
    bool activeAtStart;
    // Index of the page's tab in "ResEditUnlockModule".
    int tab;
    const wchar_t* ownCheck;
    const wchar_t* uploadButton;
    // The lock wallpaper's picture in the upload area, at the phone screen's proportions.
    const wchar_t* uploadThumb;
    const wchar_t* previewContainer;
    const wchar_t* description;
    const wchar_t* canvasName;
    // The style kind of the masks and the overlay (1 slide, 2 magazine).
    int showType;
    // The overlay's record name and its pictures for light and dark wallpapers, tall screen first.
    const char* overlayEntry;
    const wchar_t* overlayPictures[4];
    // The cover's record name and pictures, in the same order.
    const char* coverEntry;
    const wchar_t* coverPictures[4];
    // The canvas items of the date and the weekday.
    const char* dateItem;
    const char* weekItem;
    // Language keys of the page's labels (null ends them), and of the size hint on the tall screen
    // and the others.
    std::array<const wchar_t*, 8> textKeys;
    const wchar_t* sizeKeyNine;
    const wchar_t* sizeKey;
    // The description under the preview on the tall screen and the others; null leaves it as it is.
    const wchar_t* descriptionKeyNine;
    const wchar_t* descriptionKey;
};

const UnlockStyleSheet& SlideStyleSheet();
const UnlockStyleSheet& MagazineStyleSheet();

class CUnlockStylePage : public ZLayoutPage {
public:
    CUnlockStylePage(CPaintManagerUI* manager, const UnlockStyleSheet& sheet);

    // Mirrors the open theme's active style in the style switches, tells the wallpaper module
    // which page to show, and gives the lock wallpaper's stored value (empty without a theme).
    std::string syncStyleChecks();
    // The switches mirrored and the preview's wallpaper checked again; what changed repainted.
    void refreshOnShow();

    CDrawPreview* canvas() const { return _canvas; }
    // 1 while the page's own style is the active one as far as the page knows.
    int ownStyleActive() const { return _ownStyleActive; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    void onClick(CControlUI* sender);
    void uploadWallpaper();
    void showWallpaperInUploadArea();
    void buildPreview();
    void layoutPreview();
    void applyTexts();
    // Whether the captures act: the own switch, "ResEditUnlockBtn" selected and the page's tab
    // shown; warns when the own switch is off.
    bool captureAllowed();
    void screenCapture();
    void coverCapture();

    const UnlockStyleSheet& _sheet;
    int _ownStyleActive;
    COptionUI* _ownCheck = nullptr;
    CControlUI* _uploadButton = nullptr;
    CContainerUI* _previewContainer = nullptr;
    // The upload area's picture and the description under the preview, found once.
    CControlUI* _uploadThumb = nullptr;
    CControlUI* _description = nullptr;
    CDrawPreview* _canvas = nullptr;
    // The wallpaper (the theme's name for it) the upload area shows and the state of its file
    // ("-" for none).
    std::string _thumbPath;
    std::string _thumbState = "-";
};

class CResEditSlideUnlock : public CUnlockStylePage {
public:
    explicit CResEditSlideUnlock(CPaintManagerUI* manager) : CUnlockStylePage(manager, SlideStyleSheet()) {}
};

class CResEditMagazineUnlock : public CUnlockStylePage {
public:
    explicit CResEditMagazineUnlock(CPaintManagerUI* manager) : CUnlockStylePage(manager, MagazineStyleSheet()) {}
};
