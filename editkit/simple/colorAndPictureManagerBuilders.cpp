// The layer builders the simple pages describe their previews with: sample picture paths, the
// background and status-bar layers, and the layers' pictures and current theme colours.
#include <algorithm>

#include "editkit/simple/colorAndPictureManagerPage.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"
#include "ui/wallpaperBrightness.h"

namespace {

// The background and status-bar layers are built at this size from position 0,0, so each covers
// the whole canvas.
constexpr int kPreviewWidth = 1080;
constexpr int kPreviewHeight = 2160;
// White with an alpha byte of 0, which is fully transparent.
constexpr zth::gdiplus::ARGB kNoColour = 0x00FFFFFF;
// The module whose own text colours stand in for the module-global ones of the global settings.
constexpr const char* kCommonSettingModule = "commonSetting";

std::wstring wide(const std::string& text) {
    return zth::sys::pathToWide(text);
}

zth::gdiplus::ARGB colourOf(std::string text) {
    return TextToColor(text);
}

// A layer takes its colour from now on.
void tint(SimpleItem& layer) {
    // Sets only the two flags and leaves the colour value alone, so a layer whose theme value is
    // missing keeps the colour it already had.
    layer.isColourable = true;
    layer.hasColour = true;
}

}  // namespace

// The result is UTF-8 and ends in a slash, so a file name can be appended directly. With language
// 0, module key "m" and preview "p" it ends in "simplepic/cn/m/p/"; any other language number
// gives "en/".
std::string CColorAndPictureManagerPage::simplePicturePath(const std::string& previewName) const {
    const char* language = GetUiLanguage() == 0 ? "cn/" : "en/";
    return zth::sys::wideToUtf8(GetModuleDir()) + "skin/ZRThemeDesign/simplepic/" + language + _moduleKey + "/" +
           previewName + "/";
}

std::wstring CColorAndPictureManagerPage::simplePicturePaths(const std::string& previewName,
                                                             const std::string& fileName) const {
    return wide(simplePicturePath(previewName) + fileName);
}

// Falls back in steps. With a video unlock the configured wallpaper is tried first, then the
// bundled home_wallpaper_0.jpg; otherwise the home wallpaper is taken. The last line checks the
// outcome of both branches and replaces a missing file with the default home wallpaper. Without a
// current theme the path is empty.
std::wstring CColorAndPictureManagerPage::previewWallpaperPath() const {
    if (g_currentTheme == nullptr)
        return {};
    std::wstring path;
    if (g_currentTheme->getValue({}, "unlock") == "video") {
        path = GetConfigWallpaperPath();
        if (!IsRegularFile(path))
            path = GetModuleDir() + L"default9.1/wallpaper/home_wallpaper_0.jpg";
    } else {
        path = GetHomeWallpaperPath();
    }
    return IsRegularFile(path) ? path : GetDefaultHomeWallpaperPath();
}

// The picture name derives from the preview: "p" gives "p_bg1.png", looked up in the folder of
// that same preview. Layers are appended, so the order of the builder calls is the order in the
// list.
void CColorAndPictureManagerPage::addBackgroundItem(std::vector<SimpleItem>& layers,
                                                    const std::string& previewName) const {
    const std::string name = previewName + "_bg1.png";
    layers.emplace_back(name, simplePicturePaths(previewName, name), 0, 0, kPreviewWidth, kPreviewHeight, false,
                        kNoColour, false, false);
}

void CColorAndPictureManagerPage::addStatusBarItems(std::vector<SimpleItem>& layers,
                                                    const std::string& previewName) const {
    buildStatusBarItems(layers, previewName, "vexo_color_gray_10", "vexo_color_gray_10", true);
}

// Adds one layer or none: without a theme, or when the theme holds no value for colorResource, the
// list stays as it was, so callers must not count on a new last element. The colour comes from
// colorResource, while the picture file comes from pictureBase and the wallpaper check.
void CColorAndPictureManagerPage::buildStatusBarItems(std::vector<SimpleItem>& layers, const std::string& previewName,
                                                      const std::string& colorResource, const std::string& pictureBase,
                                                      bool moduleGlobal) const {
    if (g_currentTheme == nullptr)
        return;
    // The module-global value goes through textColorValue(), which may read another module; the
    // other branch reads the text colours of this page's own module.
    const std::string value =
        moduleGlobal ? textColorValue(colorResource) : g_currentTheme->getValue({_moduleKey, "text"}, colorResource);
    if (value.empty())
        return;
    // The result picks the picture variant: for base "a", true gives "a_ss.png" and false gives
    // "a_qs.png".
    const bool light = CheckUnlockPictureRegion(g_currentTheme, true, IsVideoUnlockChecked(_manager), 0);
    const std::string picture = pictureBase + (light ? "_ss.png" : "_qs.png");
    SimpleItem layer(picture, simplePicturePaths(previewName, picture), 0, 0, kPreviewWidth, kPreviewHeight, false,
                     kNoColour, false, false);
    layer.colour = colourOf(value);
    layers.push_back(std::move(layer));
}

// Updates each layer of that name, not just the first. The colour is read from the theme's
// simple-mode values under this module, group and layerName, and stays unchanged if there is none.
void CColorAndPictureManagerPage::setItemPicture(std::vector<SimpleItem>& layers, const std::string& layerName,
                                                 const std::string& group) const {
    for (SimpleItem& layer : layers) {
        // Layers marked hiddenFromLookup, as the two common-colour builders do for fixed ones,
        // keep their picture and colour even when the name matches.
        if (layer.resourceName != layerName || layer.hiddenFromLookup)
            continue;
        layer.picturePath = simplePicturePaths(group, layerName + ".png");
        tint(layer);
        simpleModeColor(layer.colour, _moduleKey, group, layerName);
    }
}

void CColorAndPictureManagerPage::loadColorValues(DrawPictureInfo& data, const std::string& previewName,
                                                  const std::vector<std::string>& resourceNames) const {
    for (const std::string& name : resourceNames)
        setItemsFromColorValue(data.items, previewName, name, textColorValue(name));
}

// Matches on the name alone, so layers marked hiddenFromLookup are updated here too, unlike in
// setItemPicture(). The colour is replaced by whatever colorText converts to.
void CColorAndPictureManagerPage::setItemsFromColorValue(std::vector<SimpleItem>& layers,
                                                         const std::string& previewName,
                                                         const std::string& resourceName,
                                                         const std::string& colorText) const {
    for (SimpleItem& layer : layers) {
        if (layer.resourceName != resourceName)
            continue;
        layer.picturePath = simplePicturePaths(previewName, resourceName + ".png");
        tint(layer);
        layer.colour = colourOf(colorText);
    }
}

// Carries a changed entry over to the other previews that share it. If links holds "b" with the
// names "x" and "y", a call for entry "x" updates layer "x" of preview "b". It changes only the
// stored layers and requests no repaint.
void CColorAndPictureManagerPage::propagateLinkedPictures(const DrawPictureInfo& data, const std::string& group,
                                                          const std::string& entryName) {
    for (const auto& [other, names] : data.links) {
        if (std::find(names.begin(), names.end(), entryName) == names.end())
            continue;
        // The stored previews are keyed by wide text. Using find() rather than the index operator
        // avoids creating an empty preview for a linked name that is not loaded.
        const auto otherData = _previewData.find(wide(other));
        if (otherData == _previewData.end())
            continue;
        std::vector<SimpleItem>& layers = otherData->second.items;
        // Only the first layer of that name in the linked preview is updated.
        const auto layer = std::find_if(layers.begin(), layers.end(),
                                        [&](const SimpleItem& item) { return item.resourceName == entryName; });
        if (layer == layers.end())
            continue;
        // The picture comes from the linked preview's own folder, but the colour below is read
        // under the source group, which is what keeps both previews in the same colour.
        layer->picturePath = simplePicturePaths(other, entryName + ".png");
        tint(*layer);
        simpleModeColor(layer->colour, _moduleKey, group, entryName);
    }
}

// The layer becomes colourable even when the table lacks the name; it then keeps its present
// colour.
void CColorAndPictureManagerPage::setItemColorFromText(SimpleItem& layer, const std::string& name,
                                                       const std::map<std::string, std::string>& table) {
    tint(layer);
    const auto found = table.find(name);
    if (found != table.end())
        layer.colour = colourOf(found->second);
}

// The hidden mark is set before the early returns, so it holds even without a theme or a value.
// The layer is tinted only once a value is found, whereas contactsOrCommonColor() tints it in
// every case.
void CColorAndPictureManagerPage::commonSettingColor(SimpleItem& layer, const std::string& group,
                                                     const std::string& label, bool fixed) {
    layer.hiddenFromLookup = fixed;
    if (g_currentTheme == nullptr)
        return;
    const std::string value = g_currentTheme->getSimpleModeValue({kCommonSettingModule, group, label});
    if (value.empty())
        return;
    layer.colour = colourOf(value);
    tint(layer);
}

// Tints and marks the layer first, then looks for a colour, so without a theme or a value it is
// still drawn from the colour set earlier. useCommon chooses which module's simple-mode values are
// read.
void CColorAndPictureManagerPage::contactsOrCommonColor(SimpleItem& layer, const std::string& group,
                                                        const std::string& label, bool useCommon, bool fixed) {
    tint(layer);
    layer.hiddenFromLookup = fixed;
    if (g_currentTheme == nullptr)
        return;
    const std::string value =
        g_currentTheme->getSimpleModeValue({useCommon ? kCommonSettingModule : "contacts", group, label});
    if (!value.empty())
        layer.colour = colourOf(value);
}

std::string CColorAndPictureManagerPage::textColorValue(const std::string& resourceName) const {
    if (g_currentTheme == nullptr)
        return {};
    // The common settings page borrows the values of "contacts"; other pages read their own
    // module.
    const std::string module = _moduleKey == kCommonSettingModule ? "contacts" : _moduleKey;
    return g_currentTheme->getValue({module, "commonSetting", "text"}, resourceName);
}

// Changes colour only when the theme has a value, so callers must put a usable default in it
// beforehand.
void CColorAndPictureManagerPage::simpleModeColor(zth::gdiplus::ARGB& colour, const std::string& module,
                                                  const std::string& group, const std::string& label) {
    if (g_currentTheme == nullptr)
        return;
    const std::string value = g_currentTheme->getSimpleModeValue({module, group, label});
    if (!value.empty())
        colour = colourOf(value);
}
