// The screen and cover captures of the lock-screen style pages: when a capture may start and the
// theme's answer told to the designer (every style page), the preview taken without the editor's
// marks and the cover laid out on a 1920-high screen (the video and amazing pages).
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/previewCapture.h"

class CPaintManagerUI;
struct LockPreviewItem;

// A capture acts only while the module button "ResEditUnlockBtn" is selected, the module's tab
// layout "ResEditUnlockModule" shows the page's `tab` and the page has its style switch; with the
// page's style off it warns "kWarn_unlock_open_unlockcheck" and refuses.
bool LockCaptureAllowed(CPaintManagerUI* manager, bool hasStyleSwitch, int tab, bool styleActive);

// Takes the editor's marks off the preview: the selection is deselected (the canvas keeps it), the
// reserved-zone overlays and the items named in `alsoHidden` are removed; the canvas announces a
// capture of `kind` after its next paint.
void BeginLockCapture(CDrawPreview& canvas, int kind, std::initializer_list<const char*> alsoHidden = {});
// Puts the marks back after a capture, however it ended: the selection selected again, the hot-zone
// overlay when `hotZone`, the safe-zone overlay when `safeZone`; repaints.
void EndLockCapture(CDrawPreview& canvas, bool hotZone, bool safeZone);

// Stores the preview's last render as the theme's "preview_unlock_0.jpg" (CapturePreviewToTheme) and
// tells the designer: "capture_screen_success" only when the theme took the picture,
// "kScreen_Capture_remind_faile" for a size it refuses, "kWarn_error_screencapture_pic" otherwise.
bool StoreLockPreviewCapture(CDrawPreview& canvas);

// The cover of a lock screen, always a 1080 x 1920 screen: a hidden canvas of its own over the
// page's background, and while it lives the layout's screen height is 1920, so that the geometry
// read for its items is that of a 1920-high screen. The theme's own screen height (2160 on VEXO9.1,
// 1920 otherwise) comes back when it goes, however the capture ended.
class LockCoverCapture {
public:
    explicit LockCoverCapture(const std::wstring& background);
    ~LockCoverCapture();
    LockCoverCapture(const LockCoverCapture&) = delete;
    LockCoverCapture& operator=(const LockCoverCapture&) = delete;

    // One item per preview record: a picture (centred in its rectangle with `centred`) when the
    // record has one, else its text in its size, colour and alignment.
    void addItems(const std::vector<LockPreviewItem>& records, bool centred);
    // Lays the picture item `itemName` over the whole cover (the missing-picture mark when `picture`
    // does not exist), renders the cover and stores it as the theme's "cover.jpg"
    // (CaptureCoverPicture, which tells the designer, painting `area` into its hidden window).
    // Nothing without a theme.
    bool store(const char* itemName, const std::wstring& picture, const RECT& area = kCoverBelowStatusBar);

    CDrawPreview& canvas() { return _canvas; }

private:
    CDrawPreview _canvas;
};
