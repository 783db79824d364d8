// The lock-screen captures shared by the style pages.
#include "lockscreen/shared/lockScreenCapture.h"

#include <cstdint>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/lockElementRecord.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/lockPreviewScreen.h"
#include "lockscreen/pendants/lockPreviewItem.h"
#include "lockscreen/pendants/pendantOverlays.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/sys/utf.h"
#include "ui/messageBoxByKeys.h"

namespace {

// The names BeginLockCapture removes the two reserved zones by. EndLockCapture adds the zones
// again through the overlay helpers, not by these names.
constexpr const char* kHotRect = "changeUnlockHotRect";
constexpr const char* kSafeRect = "changeUnlockSafeRect";

}  // namespace

// Refuses silently while the unlock module or the page's own tab is not the one shown; only an
// inactive style is worth a warning. The manager must not be null, but either control may be
// missing.
bool LockCaptureAllowed(CPaintManagerUI* manager, bool hasStyleSwitch, int tab, bool styleActive) {
    auto* moduleButton = dynamic_cast<COptionUI*>(manager->FindControl(L"ResEditUnlockBtn"));
    auto* tabs = dynamic_cast<CTabLayoutUI*>(manager->FindControl(L"ResEditUnlockModule"));
    if (!hasStyleSwitch || moduleButton == nullptr || tabs == nullptr || !moduleButton->IsSelected() ||
        tabs->GetCurSel() != tab)
        return false;
    if (!styleActive) {
        WarnByKey(L"kWarn_unlock_open_unlockcheck");
        return false;
    }
    return true;
}

// Pairs with EndLockCapture, which brings back the selection mark and the two zones. Items named
// in `alsoHidden` are not added again there, so the caller has to restore them.
void BeginLockCapture(CDrawPreview& canvas, int kind, std::initializer_list<const char*> alsoHidden) {
    if (CDrawItem* selection = canvas.getSelection())
        selection->setSelected(false);
    // The reserved zones are the editor's marks, not the phone's.
    canvas.removeItem(kHotRect);
    canvas.removeItem(kSafeRect);
    for (const char* name : alsoHidden)
        canvas.removeItem(name);
    canvas.requestCapture(kind, true);
    canvas.Invalidate();
}

// Relies on the canvas still returning the item that BeginLockCapture deselected. The flags say
// which zones to show from now on, whether or not they stood there before.
void EndLockCapture(CDrawPreview& canvas, bool hotZone, bool safeZone) {
    if (CDrawItem* selection = canvas.getSelection())
        selection->setSelected(true);
    if (hotZone)
        AddHotRectOverlay(&canvas);
    if (safeZone)
        AddSafeRectOverlay(&canvas);
    canvas.Invalidate();
}

bool StoreLockPreviewCapture(CDrawPreview& canvas) {
    // Starts as OK so that a failure that leaves no answer falls to the general message, not the
    // pixel-size one.
    std::int32_t answer = kResultOk;
    const bool stored = CapturePreviewToTheme(canvas, "preview_unlock_0.jpg", {}, &answer);
    if (stored)
        WarnByKey(L"capture_screen_success");
    else
        WarnByKey(answer == kResultPixelSize ? L"kScreen_Capture_remind_faile" : L"kWarn_error_screencapture_pic");
    return stored;
}

// The hidden canvas takes the tall preview's width whatever screen the open theme has, unlike the
// page's own preview.
LockCoverCapture::LockCoverCapture(const std::wstring& background)
    : _canvas(kLockScreenWidth, kLockScreenHeight, false) {
    _canvas.SetFixedWidth(kLockPreviewWidthTall);
    _canvas.SetFixedHeight(kLockPreviewHeight);
    _canvas.SetVisible(false);
    _canvas.setBackgroundPicture(background);
    // This height outlives the call, so the destructor has to set it again.
    AmazingLayoutAccess().setScreenHeight(kLockScreenHeight);
}

// Sets the height LockScreenHeight() gives now, not one saved by the constructor. With two of
// these objects alive at once, the first destroyed would change the height under the other.
LockCoverCapture::~LockCoverCapture() {
    AmazingLayoutAccess().setScreenHeight(LockScreenHeight());
}

void LockCoverCapture::addItems(const std::vector<LockPreviewItem>& records, bool centred) {
    static constexpr const char* kAlignments[] = {"left", "center", "right"};
    for (const LockPreviewItem& info : records) {
        LockElementRecord record;
        // Position and size become edges: x 100, y 200, width 50, height 30 give {100, 200, 150,
        // 230}.
        record.rect = {info.x, info.y, info.x + info.width, info.y + info.height};
        // The record's position keeps two pendants of one picture apart.
        record.name = std::to_string(info.index) + info.key +
                      zth::sys::wideToUtf8(info.picturePath);
        _canvas.registerItemName(record.name);
        record.item = new CDrawItem(record.rect.left, record.rect.top, record.rect.right, record.rect.bottom);
        record.item->setCenterPicture(centred);
        if (!info.picturePath.empty()) {
            record.item->setImagePath(info.picturePath);
        } else {
            const int align = info.textAlign;
            record.item->setTextColor(info.textColor);
            record.item->setFontSize(info.textSize);
            record.item->setText(info.text.c_str());
            // An alignment outside the table falls back to left: 1 gives "center", 3 or -1 gives
            // "left".
            record.item->setAlign(align >= 0 && align <= 2 ? kAlignments[align] : "left");
        }
        // A refused item stays with this loop and is deleted here; an accepted one must not be.
        if (!_canvas.addItem(record))
            delete record.item;
    }
}

// Without an open theme it returns before anything is registered or created. Otherwise the cover
// is described by a record spanning the whole screen, while `area` is handed on separately.
bool LockCoverCapture::store(const char* itemName, const std::wstring& picture, const RECT& area) {
    if (g_currentTheme == nullptr)
        return false;
    LockElementRecord record;
    record.name = itemName;
    record.rect = {0, 0, kLockScreenWidth, kLockScreenHeight};
    _canvas.registerItemName(record.name);
    record.item = new CDrawItem(0, 0, kLockScreenWidth, kLockScreenHeight);
    return CaptureCoverPicture(picture, record, _canvas, area);
}
