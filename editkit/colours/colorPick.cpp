// The colour road: store first, show after.
#include "editkit/colours/colorPick.h"

#include <utility>

#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/utf.h"
#include "ui/colorPicker.h"
#include "ui/messageBoxByKeys.h"

namespace {

// Takes a colour text through a store and lets the page show it only after the store reports it
// stored. StoreColor is the common path: dialog picks reach it through PickAndStoreColor, and the
// two store makers supply the write it calls. On failure warnOf picks one key: silent stops a
// refusal, modelWarning prefers the key of the model's code, and a failed commit always falls to
// the page's key. An empty key shows nothing.
void warnOf(const ColorWrite& written, const ColorWarnings& warnings) {
    std::wstring key = warnings.key != nullptr ? warnings.key : L"";
    if (written.refused()) {
        if (warnings.refused == ColorWarnings::Refused::silent)
            return;
        if (warnings.refused == ColorWarnings::Refused::modelWarning && written.result != 0) {
            const std::string modelKey = ResultCodeLanguageKey(written.result);
            if (!modelKey.empty())
                key = zth::sys::utf8ToWide(modelKey);
        }
    }
    if (!key.empty())
        WarnByKey(key);
}

}  // namespace

std::optional<std::uint32_t> StoreColor(const std::string& text, const ColorStore& store, const ShowColor& show) {
    if (g_currentTheme == nullptr)
        return std::nullopt;
    // The write comes before show, so a failure returns with the page's old colour still in place.
    const ColorWrite written = store.write(text);
    if (!written.stored()) {
        warnOf(written, store.warnings);
        return std::nullopt;
    }
    std::string digits = text;
    const std::uint32_t colour = TextToColor(digits);
    if (show)
        show(colour);
    return colour;
}

std::optional<std::uint32_t> PickAndStoreColor(HWND owner, const ColorStore& store, const ShowColor& show) {
    bool ok = false;
    std::string digits;
    const std::uint32_t colour = PickColor(ok, digits, owner);
    if (!ok)
        return std::nullopt;
    return StoreColor(ColorToText(colour), store, show);
}

ColorStore ResourceColorStore(const NodePath& path, const std::string& resource, ColorWarnings warnings,
                              UnheldColor unheld) {
    // Everything is captured by value, so the store may outlive the arguments. The theme is looked
    // up at each call and not checked for null here; StoreColor checks it before calling.
    auto write = [path, resource, unheld](const std::string& text) {
        ColorWrite written;
        written.result = g_currentTheme->setValue(path, resource, text);
        // A resource of another skin version is taken by the model but not held by the theme.
        written.held = unheld == UnheldColor::stored || g_currentTheme->getValue(path, resource) == text;
        // Runs even after a refusal. An unheld colour can be refused with a result of 0, and then
        // modelWarning falls back to the page's key.
        written.committed = g_currentTheme->commit(path);
        return written;
    };
    return {std::move(write), warnings};
}

std::optional<std::uint32_t> PickResourceColor(HWND owner, const NodePath& path, const std::string& resource,
                                               ColorWarnings warnings, UnheldColor unheld, const ShowColor& show) {
    // The picker must be loaded before the dialog opens, since the dialog starts from it.
    LoadColorForPicker(path, resource);
    return PickAndStoreColor(owner, ResourceColorStore(path, resource, warnings, unheld), show);
}

ColorStore CommittedColorStore(std::function<int(const std::string& text)> writeAndCommit) {
    auto write = [writeAndCommit = std::move(writeAndCommit)](const std::string& text) {
        // held and committed keep their default of true, so the returned code alone decides
        // between stored and refused.
        return ColorWrite{.result = writeAndCommit(text)};
    };
    return {std::move(write), {ColorWarnings::Refused::silent, nullptr}};
}
