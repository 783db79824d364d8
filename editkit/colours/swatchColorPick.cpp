// The colour dialog and the theme write behind a swatch.
#include "editkit/colours/swatchColorPick.h"

#include "model/theme/themeResource.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/messageBoxByKeys.h"

std::optional<std::uint32_t> PickAndStoreColor(HWND owner, const NodePath& path, const std::string& resource,
                                               RefusedColour refused) {
    LoadColorForPicker(path, resource);
    bool ok = false;
    std::string digits;
    const std::uint32_t colour = PickColor(ok, digits, owner);
    if (!ok || g_currentTheme == nullptr)
        return std::nullopt;
    // A resource of another skin version is taken by the model but not held by the theme.
    const std::string text = ColorToText(colour);
    const int result = g_currentTheme->setValue(path, resource, text);
    const bool committed = g_currentTheme->commit(path);
    if (result != 0 || g_currentTheme->getValue(path, resource) != text) {
        if (refused == RefusedColour::warn)
            WarnByKey(kColorWriteFailedKey);
        return std::nullopt;
    }
    if (!committed) {
        WarnByKey(kColorWriteFailedKey);
        return std::nullopt;
    }
    return colour;
}
