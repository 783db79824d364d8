// The hot and safe area overlays: their rectangles by skin version and their pictures.
#include "lockscreen/pendants/pendantOverlays.h"

#include <string>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pathTexts.h"
#include "model/theme/themeResource.h"
#include "model/utils/fileUtils.h"
#include "platform/sys/utf.h"
#include "ui/themePicturePaths.h"

namespace {

// Lays two fixed pictures over the phone preview and tests rectangles against the same areas. Both
// public overlay functions hand a constant entry to addOverlay, which picks the rectangle by the
// open theme's version. CrossesReservedZones reads only the tall-screen rectangles, so a change to
// one of those moves both the picture and the test.
struct Overlay {
    const char* name;
    // In design pixels: on the VEXO9.1 screen, and on the others or with no theme open.
    RECT tallScreen;
    RECT otherScreen;
    // Under the program folder.
    const wchar_t* picture;
};

constexpr Overlay kHotRect{"changeUnlockHotRect", {420, 1218, 660, 1578}, {420, 978, 660, 1338},
                           L"skin/ZRThemeDesign/optrectjinqu.png"};
constexpr Overlay kSafeRect{"changeUnlockSafeRect", {420, 1716, 660, 2136}, {420, 0, 660, 0},
                            L"skin/ZRThemeDesign/SafeRect.png"};

void addOverlay(CDrawPreview* canvas, const Overlay& overlay) {
    if (canvas == nullptr)
        return;
    const bool tall = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    std::wstring picture = GetProgramFolderPath() + overlay.picture;
    if (!fileExists(zth::sys::wideToUtf8(picture)))
        picture = GetMissingPicturePath();
    canvas->removeItem(overlay.name);
    canvas->addFixedPicture(overlay.name, tall ? overlay.tallScreen : overlay.otherScreen, picture);
    // The mark is set on the item found by name, so it is skipped if the canvas holds none after
    // the call above.
    if (CDrawItem* item = canvas->findItem(overlay.name))
        item->pageMark = CDrawItem::PageMark::Overlay;
}

}  // namespace

void AddHotRectOverlay(CDrawPreview* canvas) { addOverlay(canvas, kHotRect); }

void AddSafeRectOverlay(CDrawPreview* canvas) { addOverlay(canvas, kSafeRect); }

bool CrossesReservedZones(const RECT& rect) {
    // The comparisons are strict: a rectangle 420 to 660 wide with its bottom at 1218 only touches
    // the hot area and passes, while a bottom at 1219 crosses it.
    for (const RECT& zone : {kHotRect.tallScreen, kSafeRect.tallScreen})
        if (rect.right > zone.left && rect.left < zone.right && rect.bottom > zone.top && rect.top < zone.bottom)
            return true;
    return false;
}
