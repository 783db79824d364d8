// Builds a simple page's previews, their colours and its picture lists from its sample tables.
#include "editkit/simple/simpleTablePage.h"

#include "model/theme/themeResource.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"

namespace {

constexpr int kPreviewWidth = 1080;
constexpr int kPreviewHeight = 2160;
// A colour layer's colour until the theme gives it one: fully transparent.
constexpr zth::gdiplus::ARGB kNoColour = 0x00FFFFFF;

std::wstring wide(const std::string& text) {
    return zth::sys::utf8ToWide(text);
}

}  // namespace

// The tables are kept by reference, so they must outlive the page; a temporary passed here would
// leave the later init calls reading freed memory.
CSimpleTablePage::CSimpleTablePage(CPaintManagerUI* manager, const SimplePageTables& tables)
    : CColorAndPictureManagerPage(manager), _tables(tables) {}

// An override decides which previews exist and in what order. That order matters beyond the
// display: the picture groups' sampleIndex and the index given to onColorChanged are positions in
// this list.
std::vector<std::string> CSimpleTablePage::samplesOf(std::vector<std::string> modelGroups) const {
    return modelGroups;
}

// Rebuilds all previews from the tables and has to run before initPictureGroups, which looks up
// its samples in the _previewNames filled here. Without a theme it stops after the clearing.
void CSimpleTablePage::initPreviewItems() {
    clearPreviewTables();
    if (g_currentTheme == nullptr)
        return;
    _previewNames = samplesOf(g_currentTheme->getSimpleModeKeys({_moduleKey}));
    for (const std::string& sample : _previewNames) {
        DrawPictureInfo data;
        // A sample with no screen in the tables still gets a record, an empty one, so each name in
        // _previewNames has its key in _previewData.
        if (const SampleScreen* screen = findSampleScreen(_tables, sample)) {
            appendLayers(data, *screen);
            data.name = wide(_moduleKey);
            data.caption = wide(sample);
            // Assigned by sample key: if two links name the same sample, the labels of the later
            // one replace the earlier ones.
            for (const SampleLink& link : screen->links)
                data.links[link.sample] = link.labels;
            fillEntries(data, *screen);
        }
        _previewData[wide(sample)] = std::move(data);
    }
}

void CSimpleTablePage::appendLayers(DrawPictureInfo& data, const SampleScreen& screen) const {
    // Read once per screen and handed to each makeLayer call, which uses it for the TextColour
    // rows.
    const StringMap textColours = g_currentTheme->getChildren({_moduleKey, "text"});
    // Items are appended in table order, which is the drawing order. The status-bar and frame rows
    // only mark the place where the base adds its own items; their name and rectangle are not
    // used.
    for (const SampleLayer& row : screen.layers) {
        if (row.type == SampleLayerType::StatusBar)
            addStatusBarItems(data.items, screen.key);
        else if (row.type == SampleLayerType::Frame)
            addBackgroundItem(data.items, screen.key);
        else
            data.items.push_back(makeLayer(row, screen.key, textColours));
    }
    const NodePath pictures{_moduleKey, "commonSetting", "image"};
    for (const SampleHotspot& hotspot : screen.hotspots)
        data.hotspots.emplace_back(hotspot.name, GetThemeResourceFilePath(pictures, hotspot.name), hotspot.rect.x,
                                   hotspot.rect.y, hotspot.rect.width, hotspot.rect.height, false);
}

SimpleItem CSimpleTablePage::makeLayer(const SampleLayer& row, const std::string& sample,
                                       const StringMap& textColours) const {
    const SampleRect& r = row.rect;
    // PlainUntilColour is left out on purpose of the flag: such a layer starts as an ordinary
    // picture, although it can be given a colour later.
    const bool colour = row.type == SampleLayerType::Colour || row.type == SampleLayerType::TextColour ||
                        row.type == SampleLayerType::Solid;
    std::wstring picture;
    // The first two kinds name their resource as it stands, so a SamplePicture row carries its own
    // extension. The other kinds name a layer: "title" becomes "title.png" in the sample's folder.
    if (row.type == SampleLayerType::ThemePicture)
        picture = GetThemeResourceFilePath({_moduleKey, "commonSetting", "image"}, row.name);
    else if (row.type == SampleLayerType::SamplePicture)
        picture = simplePicturePaths(sample, row.name);
    else
        picture = simplePicturePaths(sample, row.name + ".png");
    SimpleItem layer(row.name, picture, r.x, r.y, r.width, r.height, colour, kNoColour,
                     row.type == SampleLayerType::Solid, false);
    // A second area exists only with a width above 0; the default rectangle of a row therefore
    // adds nothing.
    if (row.extraArea.width > 0)
        layer.areas.emplace_back(row.extraArea.x, row.extraArea.y, row.extraArea.width, row.extraArea.height, true,
                                 std::string(), std::wstring());
    // Only this kind is coloured while it is built. The other layers leave here with the
    // transparent kNoColour.
    if (row.type == SampleLayerType::TextColour)
        setItemColorFromText(layer, row.name, textColours);
    return layer;
}

void CSimpleTablePage::fillEntries(DrawPictureInfo& data, const SampleScreen& screen) {
    // A colour row lights up the samples that show it; a row or a picture lists its layers.
    for (const SampleEntry& entry : screen.colourEntries) {
        // Indexing creates the list when it is missing, so an entry without targets still gets
        // empty lists. A colour row and a picture of the same name within one screen would share
        // one selectionTargets list.
        std::vector<SimpleColorEntry>& samples = data.appearances[entry.name];
        std::vector<SimpleColorEntry>& targets = data.selectionTargets[entry.name];
        for (const SampleTarget& target : entry.targets) {
            samples.emplace_back(target.sample, target.layers, true);
            targets.emplace_back(target.sample, target.layers, true);
        }
    }
    for (const SampleEntry& entry : screen.pictureEntries) {
        // Pictures get selection targets but no appearances, which are kept for colour rows.
        std::vector<SimpleColorEntry>& targets = data.selectionTargets[entry.name];
        for (const SampleTarget& target : entry.targets)
            targets.emplace_back(target.sample, target.layers, true);
    }
}

void CSimpleTablePage::initPreviewPictures() {
    // The base supplies the samples and their data; this callback adds the module-global colours.
    // A sample without a screen has no such layers and is passed over.
    giveSamplesThemePictures([this](const std::string& sample, DrawPictureInfo& data) {
        if (const SampleScreen* screen = findSampleScreen(_tables, sample))
            loadColorValues(data, sample, screen->globalColourLayers);
    });
}

// Sorts the table's groups by sample first and then stores them under the preview names, so
// initPreviewItems must have filled _previewNames.
void CSimpleTablePage::initPictureGroups() {
    collectThemePictures("image", false);
    _pictureData.clear();
    std::vector<std::vector<SimplePictureGroup>> groups;
    for (const SamplePictureGroup& row : _tables.pictureGroups) {
        // Rows may name the samples in any order. A first row with sampleIndex 3 makes four lists,
        // of which 0 to 2 stay empty until rows for them come.
        if (groups.size() <= row.sampleIndex)
            groups.resize(row.sampleIndex + 1);
        SimplePictureGroup group;
        const std::wstring size = row.sizeIsKey ? GetLanguageText(wide(row.sizeText)) : wide(row.sizeText);
        if (row.moduleGlobal)
            addThemePictureEntries(group.entries, row.pictures, size, wide(row.typeText));
        else
            addPictureToGroup(group.entries, row.pictures, size, wide(row.typeText));
        group.key = wide(row.caption);
        group.caption = GetLanguageText(group.key);
        groups[row.sampleIndex].push_back(std::move(group));
    }
    // With two previews and groups for samples 0 and 2, only the first is stored: list 1 is empty
    // and index 2 has no preview name.
    for (std::size_t index = 0; index < groups.size(); ++index)
        if (index < _previewNames.size() && !groups[index].empty())
            _pictureData[wide(_previewNames[index])] = groups[index];
    // Import rows do not depend on the previews shown; they are all added before the one
    // publishing call.
    for (const SampleTableImport& row : _tables.importRows)
        addBatchTarget(row.pictures, row.width, row.height, row.sizeRule, wide(row.pathKey));
    publishBatchTargets();
}

void CSimpleTablePage::onColorChanged(const std::wstring& previewName, const std::wstring& entryName,
                                      int previewIndex) {
    if (_previewData.find(previewName) == _previewData.end() || previewIndex < 0 ||
        static_cast<std::size_t>(previewIndex) >= _previewNames.size())
        return;
    // The follower rows are matched by the sample at this index, while the colour is read under
    // previewName.
    const std::string sample = _previewNames[static_cast<std::size_t>(previewIndex)];
    const std::string label = zth::sys::wideToUtf8(entryName);
    for (const SampleFollowers& row : _tables.followers) {
        if (row.sample != sample || row.label != label)
            continue;
        // If the lookup writes nothing, the followers become transparent. The loop goes on after a
        // match, so several rows for the same sample and label all take effect.
        zth::gdiplus::ARGB colour = kNoColour;
        simpleModeColor(colour, _moduleKey, zth::sys::wideToUtf8(previewName), label);
        for (const SampleTarget& target : row.layers)
            applyColor(target.sample, target.layers, colour, false);
    }
}
