// CSimpleMmsPage: its samples from the tables, and the theme background written where the
// messaging app reads it.
#include "modules/mms/simpleMmsPage.h"

#include "model/theme/themeResource.h"
#include "modules/mms/simpleMmsTables.h"
#include "platform/sys/utf.h"

namespace {

// Reacts to one picture name, which has to match the tables' background layer name exactly. A
// replacement is first stored in the current theme and then redrawn in the sample screens.
const std::wstring kThemeBackground = L"background_vexo.9.png";

}  // namespace

CSimpleMmsPage::CSimpleMmsPage(CPaintManagerUI* manager) : CSimpleTablePage(manager, SimpleMmsTables()) {}

int CSimpleMmsPage::onPictureChanged(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath,
                                     int, int) {
    if (previewIndex != 0 || entryName != kThemeBackground)
        return 0;
    // Checked after the name filter, so other pictures give 0 even when no theme is open.
    if (g_currentTheme == nullptr)
        return -1;
    const int result = g_currentTheme->setValue({_moduleKey, "commonSetting", "image"}, zth::sys::wideToUtf8(entryName),
                                                zth::sys::wideToUtf8(picturePath));
    // A failed store returns before the redraw, so the samples keep showing what the theme still
    // holds.
    if (result != 0)
        return result;
    const std::string layer = zth::sys::wideToUtf8(kThemeBackground);
    // Counts in table order, so cell 0 is "mms list" and cell 3 is "mms settings".
    int index = 0;
    for (const SampleScreen& screen : SimpleMmsTables().screens)
        refreshPictureCell(index++, entryName, picturePath, screen.key, layer);
    return result;
}
