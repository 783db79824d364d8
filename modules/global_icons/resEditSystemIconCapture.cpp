// The system icons sub-page's screen capture: the icons screen as it is shown, and the first
// screen and the two small icon pictures rendered off screen, each stored as a preview picture
// of the theme.

#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/previewCapture.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditSystemIcon.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/gdi.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/zMessageBoxDlg.h"

namespace {

constexpr const char* kIconsScreenFile = "preview_icons_0.jpg";
constexpr const char* kKindFiles[] = {"preview_widget_0.jpg", "icon_small.jpg", "icon_small_1.jpg"};

// The small pictures show a part of the home screen: where the wide home wallpaper's second page
// lies, or, on the video wallpaper, which is one screen wide, its middle.
constexpr RECT kSmallRegions[3][2] = {
    {{769, 1288, 1279, 1633}, {769, 1268, 1409, 1908}},
    {{339, 1288, 849, 1633}, {339, 1268, 979, 1908}},
    {{285, 1288, 795, 1633}, {285, 1268, 925, 1908}},
};

// The design sizes of the hidden canvases of the small pictures.
constexpr SIZE kSmallSizes[] = {{510, 345}, {640, 640}};

// An off-screen surface the hidden canvases are rendered into, large enough for every target.
class OffscreenSurface {
public:
    OffscreenSurface()
        : _dc(zth::win::CreateCompatibleDC(nullptr)), _bitmap(zth::win::CreateCompatibleBitmap(_dc, 1440, 2160)) {
        if (_dc != nullptr && _bitmap != nullptr)
            zth::win::SelectObject(_dc, _bitmap);
    }
    ~OffscreenSurface() {
        if (_dc != nullptr)
            zth::win::DeleteDC(_dc);
        if (_bitmap != nullptr)
            zth::win::DeleteObject(_bitmap);
    }
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    HDC dc() const { return _bitmap != nullptr ? _dc : nullptr; }

private:
    HDC _dc;
    HBITMAP _bitmap;
};

bool isSelectedOption(CPaintManagerUI* manager, const wchar_t* name) {
    auto* option = dynamic_cast<COptionUI*>(manager->FindControl(name));
    return option != nullptr && option->IsSelected();
}

}  // namespace

bool CResEditSystemIcon::screenCapture() {
    CPaintManagerUI* manager = paintManager();
    if (!isSelectedOption(manager, L"ResEditIconSytemBtn") || !isSelectedOption(manager, L"ResEditIconBtn"))
        return false;
    const bool shown = _preview != nullptr && CapturePreviewToTheme(*_preview, kIconsScreenFile);
    const bool previews = captureThemePreviews();
    refreshPreview(kFirstScreen, true);
    const bool stored = shown && previews;
    ShowMessageBoxByKeys(stored ? L"kScreen_Capture_remind" : L"kWarn_error_screencapture_pic",
                         L"kDialog_Title_Waning_Info", g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
    return stored;
}

void CResEditSystemIcon::prepareHiddenCanvas(int kind) {
    const bool nine = g_currentTheme->getVersion() == kVersionVexo91;
    std::unique_ptr<CDrawPreview>& canvas = _hidden[kind];
    if (kind == kFirstScreen)
        canvas = std::make_unique<CDrawPreview>(1080, nine ? 2160 : 1920, false);
    else if (canvas == nullptr)
        canvas = std::make_unique<CDrawPreview>(kSmallSizes[kind - 1].cx, kSmallSizes[kind - 1].cy, false);
    canvas->SetFixedWidth(kind == kFirstScreen && nine ? 252 : 285);
    canvas->SetFixedHeight(506);
    canvas->SetVisible(false);
    if (_videoUnlock)
        canvas->iconWallpaperMode = true;
    canvas->setBackgroundPicture(_videoUnlock ? videoWallpaperPath() : GetHomeWallpaperPath());
}

bool CResEditSystemIcon::captureThemePreviews() {
    if (g_currentTheme == nullptr)
        return false;
    for (int kind = kFirstScreen; kind < kKindCount; ++kind)
        prepareHiddenCanvas(kind);
    rebuildPreviews();
    OffscreenSurface surface;
    if (surface.dc() == nullptr)
        return false;
    _hidden[kFirstScreen]->paintBuffer(surface.dc(), RECT{0, 0, 1080, 1920});
    bool stored = CapturePreviewToTheme(*_hidden[kFirstScreen], kKindFiles[kFirstScreen]);
    const int version = g_currentTheme->getVersion();
    const int regionSet = !_videoUnlock ? 0 : version == kVersionVexo91 ? 1 : 2;
    // VEXO5.0 themes have no second small picture.
    const int lastKind = version == kVersionVexo50 ? kSmallIcons : kSmallIcons1;
    for (int kind = kSmallIcons; kind <= lastKind; ++kind) {
        const RECT& region = kSmallRegions[regionSet][kind - 1];
        CDrawPreview& canvas = *_hidden[kind];
        canvas.setPaintRegion(true, region.left, region.top, region.right, region.bottom);
        canvas.paintBuffer(surface.dc(), region);
        stored = CapturePreviewToTheme(canvas, kKindFiles[kind]) && stored;
    }
    return stored;
}
