// The launcher simple page: its samples built from the launcher tables, their label colours, the
// picture list's groups and the batch upload's targets.
#include "modules/launcher_wallpaper_systemui/simpleLauncherPage.h"


#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/uiHelpers.h"

namespace ls = launcher_simple;

namespace {

// Turns the launcher tables into the preview data that the shared colour-and-picture page shows.
// initPreviewItems picks the sample names and has buildSample make each sample from its table:
// first the layers, then the picture slots, then the loaded colours and the links from list
// entries to previews. The picture groups and upload targets go to the base class straight from
// the tables. Later changes come back through onColorChanged and onPictureChanged, which carry a
// folder edit over to the previews that depend on it.
constexpr int kPreviewWidth = 1080;
constexpr int kPreviewHeight = 2160;
constexpr zth::gdiplus::ARGB kNoColour = 0x00FFFFFF;
constexpr zth::gdiplus::ARGB kOpaqueWhite = 0xFFFFFFFF;

// A string_view does not convert to std::string implicitly, so table names pass through here on
// their way to calls that take strings.
std::string text(std::string_view view) {
    return std::string(view);
}
std::wstring wide(std::string_view view) {
    return zth::sys::pathToWide(text(view));
}

}  // namespace

CSimpleLauncherPage::CSimpleLauncherPage(CPaintManagerUI* manager) : CColorAndPictureManagerPage(manager) {}

// Background and status-bar rows are left to their own builders and return early. Any other row
// first resolves its picture path by source, then adds exactly one layer.
void CSimpleLauncherPage::addItem(DrawPictureInfo& data, const std::string& sample, const ls::ItemRow& row) const {
    const std::string name = text(row.name);
    switch (row.source) {
    case ls::Source::SampleBackground:
        addBackgroundItem(data.items, sample);
        return;
    case ls::Source::StatusBar:
        buildStatusBarItems(data.items, sample, text(row.colourResource), name, row.moduleGlobal);
        return;
    default:
        break;
    }
    std::wstring picture;
    if (row.source == ls::Source::Wallpaper)
        picture = previewWallpaperPath();
    else if (row.source == ls::Source::SampleFolder)
        picture = simplePicturePaths(sample, name + ".png");
    else if (row.source == ls::Source::LauncherTheme)
        picture = GetThemeResourceFilePath({text(ls::kModuleKey), "image"}, name);
    else
        picture = GetThemeResourceFilePath({text(ls::kModuleKey), "commonSetting", "image"}, name);
    // A solid layer also counts as coloured: "background color" gives coloured and solid true,
    // wallpaper false, and starts with the fully transparent kNoColour. Only a wallpaper layer
    // starts opaque white.
    const bool wallpaper = row.drawing == ls::Drawing::Wallpaper;
    const bool solid = row.drawing == ls::Drawing::Solid;
    const bool coloured = solid || row.drawing == ls::Drawing::Coloured;
    data.items.emplace_back(name, picture, row.x, row.y, row.width, row.height, coloured,
                            wallpaper ? kOpaqueWhite : kNoColour, solid, wallpaper);
}

void CSimpleLauncherPage::addHotspot(DrawPictureInfo& data, const std::string& sample,
                                     const ls::HotspotRow& row) const {
    NodePath path;
    // Path rows have a fixed three parts, so unused ones are dropped: {"launcher", "image", {}}
    // becomes the two-part node launcher, image.
    for (std::string_view part : row.path)
        if (!part.empty())
            path.push_back(text(part));
    const std::string name = text(row.name);
    std::wstring picture = GetThemeResourceFilePath(path, name);
    // The sample picture replaces the theme's only when the row allows it and the theme has no
    // such file. Hot-spot names already carry their extension, so none is added here, unlike in
    // addItem.
    if (row.sampleFallback && !IsRegularFile(picture))
        picture = simplePicturePaths(sample, name);
    data.hotspots.emplace_back(name, picture, row.x, row.y, row.width, row.height, false);
}

DrawPictureInfo CSimpleLauncherPage::buildSample(const ls::SampleTable& table) const {
    const std::string sample = text(table.sample);
    DrawPictureInfo data;
    // Names are gathered while the layers are built and loaded in one call afterwards, when the
    // layers they colour exist. In the simple-mode sample "vexo_color_gray_10" has two rows, but
    // its status-bar row is Colour::None, so the name is collected once.
    std::vector<std::string> loaded;
    for (const ls::ItemRow& row : table.items) {
        addItem(data, sample, row);
        if (row.colour == ls::Colour::Loaded)
            loaded.push_back(text(row.name));
    }
    for (const ls::HotspotRow& row : table.hotspots)
        addHotspot(data, sample, row);
    if (!loaded.empty())
        loadColorValues(data, sample, loaded);
    // A colour row marks the previews that show its entry, a picture row the areas that show it.
    for (const ls::TargetRow& target : ls::targets()) {
        if (target.sample != table.sample)
            continue;
        // For the folder sample, "app text" and "text shadow" go to appearances, while
        // "folder_open_shadow.9.png" and "folder_add_icon.png" go to selectionTargets with their
        // own isColour value.
        if (target.picture)
            data.selectionTargets[text(target.entry)].emplace_back(
                sample, std::vector<std::string>{text(target.area)}, target.isColour);
        else
            data.appearances[text(target.entry)].emplace_back(sample, std::vector<std::string>{text(target.entry)},
                                                              true);
    }
    return data;
}

void CSimpleLauncherPage::initPreviewItems() {
    // Clearing comes before the theme test, so a build without a theme does not keep the previous
    // theme's previews.
    clearPreviewTables();
    if (g_currentTheme == nullptr)
        return;
    // The flag is set only once a theme is open, so a build that returned early does not count as
    // the first. A big theme has its keys read again on each build.
    if (!_sampleKeysLoaded) {
        _previewNames = g_currentTheme->getSimpleModeKeys({_moduleKey});
        _sampleKeysLoaded = true;
    } else if (!g_bigThemeMode) {
        _previewNames.assign(ls::kSmallThemeSamples.begin(), ls::kSmallThemeSamples.end());
    } else {
        _previewNames = g_currentTheme->getSimpleModeKeys({_moduleKey});
    }
    for (const std::string& sample : _previewNames) {
        // A key without a table still gets an entry, with a name but no layers, so each name in
        // _previewNames can be found in _previewData.
        const ls::SampleTable* table = ls::sampleTable(sample);
        DrawPictureInfo data = table != nullptr ? buildSample(*table) : DrawPictureInfo{};
        data.name = wide(sample);
        _previewData[data.name] = std::move(data);
    }
}

void CSimpleLauncherPage::initPreviewPictures() {
    giveSamplesThemePictures({});
}

void CSimpleLauncherPage::initPictureGroups() {
    collectThemePictures("image", false);
    buildPictureGroups(ls::pictureGroups());
    registerImportPictures(ls::importTargets());
}

void CSimpleLauncherPage::onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int) {
    // The folder's "add app to folder text" is shown by the simple style's primary colour too.
    if (previewName != wide(ls::kFolderSample) || entryName != L"add app to folder text")
        return;
    // The colour is read back from the simple-mode data rather than taken from the notification,
    // which does not carry it. It is then applied to "vexo_primary" on the simple-mode sample.
    zth::gdiplus::ARGB colour = 0;
    simpleModeColor(colour, _moduleKey, text(ls::kFolderSample), "add app to folder text");
    applyColor(text(ls::kSimpleModeSample), {"vexo_primary"}, colour, false);
}

int CSimpleLauncherPage::onPictureChanged(int previewIndex, const std::wstring& entryName,
                                          const std::wstring& picturePath, int, int) {
    refreshPictureCell(previewIndex, entryName, picturePath, text(ls::kFolderSample), "folder_open_shadow.9.png");
    return 0;
}
