// A sample screen built from its constant rows: each row becomes an item with its picture, its
// rectangle and areas, and the colour steps it takes while the samples are built; the standard
// layers (dial keys, status bar, overlays) come from their builders.
#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/dialPadHotspots.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/sys/utf.h"
#include "ui/languageTables.h"
#include "ui/themePicturePaths.h"

namespace {

// Alpha 0, so an item is fully transparent until one of the colour steps gives it a colour.
constexpr zth::gdiplus::ARGB kNoColour = 0x00FFFFFF;
// The size of the other module's overlay, which is placed at 0, 0 and covers the whole sample
// screen.
constexpr int kScreenWidth = 1080;
constexpr int kScreenHeight = 2160;

std::wstring wide(const std::string& text) {
    return zth::sys::utf8ToWide(text);
}

// Turns a row's node into the path of the theme's image folder. For none the path is empty, so a
// row that takes its picture from the theme needs one of the other nodes.
NodePath themeNodeOf(SampleThemeNode node) {
    switch (node) {
    case SampleThemeNode::contactsCommonImage:
        return {"contacts", "commonSetting", "image"};
    case SampleThemeNode::contactsImage:
        return {"contacts", "image"};
    case SampleThemeNode::phoneImage:
        return {"phone", "image"};
    case SampleThemeNode::none:
        break;
    }
    return {};
}

// A row for both languages is always shown. Otherwise the row must be Chinese exactly when the
// interface is: with language 1, a Chinese row compares true with false and is dropped, while a
// row for the other language compares false with false and stays.
bool shownInLanguage(SampleLanguage language) {
    const bool chinese = GetUiLanguage() == 0;
    return language == SampleLanguage::both || (language == SampleLanguage::chinese) == chinese;
}

}  // namespace

// Gives a folder as UTF-8 with a slash at its end, so callers append the file name directly.
// Module "contacts" and preview "dial" in language 0 end in "simplepic/cn/contacts/dial/"; any
// other language number takes "en/".
std::string CColorAndPictureManagerPage::modulePicturePath(const std::string& module, const std::string& previewName) {
    const char* language = GetUiLanguage() == 0 ? "cn/" : "en/";
    return zth::sys::wideToUtf8(GetModuleDir()) + "skin/ZRThemeDesign/simplepic/" + language + module + "/" +
           previewName + "/";
}

// Appends the table's rows to data in their order, so the order of the rows is the order of the
// items. Without a theme nothing is added. The standard layers leave the switch by continue and so
// skip the language test and the colour steps, which are for item rows.
void CColorAndPictureManagerPage::buildSampleItems(DrawPictureInfo& data, const SampleTable& table,
                                                   const std::string& otherModule) const {
    if (g_currentTheme == nullptr)
        return;
    const std::string sample = table.sample;
    // Both sets of values are read once, before the loop, and serve all rows of the table.
    const StringMap commonValues = g_currentTheme->getChildren({"contacts", "commonSetting", "text"});
    const StringMap contactsValues = g_currentTheme->getChildren({"contacts", "text"});
    // The colours of the other module's tree stay with their items.
    const SampleTree ownTree = _moduleKey == "contacts" ? SampleTree::contacts : SampleTree::commonSetting;
    for (std::size_t i = 0; i < table.rowCount; ++i) {
        const SampleItemRow& row = table.rows[i];
        switch (row.kind) {
        case SampleRowKind::dialKeys:
            BuildDialPadHotspots(data.hotspots);
            continue;
        case SampleRowKind::statusBar:
            addStatusBarItems(data.items, sample);
            continue;
        case SampleRowKind::background:
            addBackgroundItem(data.items, sample);
            continue;
        case SampleRowKind::otherBackground: {
            // For sample "dial" this is "dial_bg1.png", taken from the other module's folder for
            // the same sample name.
            const std::string name = sample + "_bg1.png";
            SimpleItem layer(name, wide(modulePicturePath(otherModule, sample) + name), 0, 0, kScreenWidth,
                             kScreenHeight, false, kNoColour, false, false);
            // The contacts overlay of the global settings is shielded like their contacts colours.
            layer.hiddenFromLookup = otherModule == "contacts";
            data.items.push_back(std::move(layer));
            continue;
        }
        case SampleRowKind::item:
            break;
        }
        if (!shownInLanguage(row.language))
            continue;
        const std::string name = row.name;
        std::wstring picture;
        // A theme picture is looked up by the row's name as it stands, while the sample's own and
        // the other module's pictures get ".png" added. With none the path stays empty and the
        // item has no picture.
        switch (row.picture) {
        case SamplePicture::theme:
            picture = GetThemeResourceFilePath(themeNodeOf(row.node), name);
            break;
        case SamplePicture::own:
            picture = simplePicturePaths(sample, name + ".png");
            break;
        case SamplePicture::other:
            picture = wide(modulePicturePath(otherModule, sample) + name + ".png");
            break;
        case SamplePicture::none:
            break;
        }
        SimpleItem layer(name, picture, row.rect.x, row.rect.y, row.rect.width, row.rect.height, row.coloured,
                         kNoColour, row.solid, false);
        // Areas keep the row's order. A null key becomes an empty one, and such an area gets no
        // picture path; otherwise the path would name a file called just ".png".
        for (int a = 0; a < row.areaCount; ++a) {
            const SampleArea& area = row.areas[static_cast<std::size_t>(a)];
            const std::string key = area.key != nullptr ? area.key : "";
            layer.areas.emplace_back(area.rect.x, area.rect.y, area.rect.width, area.rect.height, true, key,
                                     key.empty() ? std::wstring() : simplePicturePaths(sample, key + ".png"));
        }
        // Two separate tests and not a choice of one, because contactsThenCommon has to pass
        // through both: first the contacts values, then the common ones.
        const SampleColour& colour = row.colour;
        if (colour.value == SampleValue::contacts || colour.value == SampleValue::contactsThenCommon)
            setItemColorFromText(layer, name, contactsValues);
        if (colour.value == SampleValue::common || colour.value == SampleValue::contactsThenCommon)
            setItemColorFromText(layer, name, commonValues);
        // True for a colour that belongs to the other module's tree. In "contacts" the
        // commonSetting colours are fixed and the contacts colours are not; in any other module it
        // is the other way round.
        const bool fixed = colour.tree != ownTree;
        if (colour.tree == SampleTree::contacts)
            contactsOrCommonColor(layer, colour.group, colour.label, false, fixed);
        else if (colour.tree == SampleTree::commonSetting)
            commonSettingColor(layer, colour.group, colour.label, fixed);
        // Moved in last, when picture, areas and colours are complete; layer must not be read
        // after this.
        data.items.push_back(std::move(layer));
    }
}

// Builds the data of all previews from scratch and replaces what _previewData held under their
// names. A preview without a table still gets an entry, with a name, a caption and whatever
// linkSample adds.
void CColorAndPictureManagerPage::buildSamplePreviews(std::span<const SampleTable> samples,
                                                      const std::string& otherModule, SampleLinker linkSample) {
    for (const std::string& sample : _previewNames) {
        DrawPictureInfo data;
        if (const SampleTable* table = findSampleTable(samples, sample))
            buildSampleItems(data, *table, otherModule);
        data.name = wide(_moduleKey);
        data.caption = wide(sample);
        // Runs after the items exist, so the linker can refer to them, and before data is moved
        // into the map.
        linkSample(data, sample);
        _previewData[wide(sample)] = std::move(data);
    }
}

// Gives the items of each preview the pictures for the labels in the theme's simple mode. It works
// on entries already in _previewData, so buildSamplePreviews has to come first; names without an
// entry are skipped, and without a theme finish is not called at all.
void CColorAndPictureManagerPage::giveSamplesThemePictures(
    const std::function<void(const std::string& sample, DrawPictureInfo& data)>& finish) {
    if (g_currentTheme == nullptr)
        return;
    for (const std::string& sample : _previewNames) {
        const auto data = _previewData.find(wide(sample));
        if (data == _previewData.end())
            continue;
        for (const std::string& label : g_currentTheme->getSimpleModeKeys({_moduleKey, sample})) {
            // For each label the linked pictures are handled before the label's own item.
            propagateLinkedPictures(data->second, sample, label);
            setItemPicture(data->second.items, label, sample);
        }
        // The optional last step runs once per preview, after all its labels, and also when there
        // were none.
        if (finish)
            finish(sample, data->second);
    }
}

// Loads the colours that the rows mark as loaded later. It passes this as the finish step of
// giveSamplesThemePictures, so a preview's pictures are in place before its colours are read.
void CColorAndPictureManagerPage::colourSamplePreviews(std::span<const SampleTable> samples) {
    giveSamplesThemePictures([&](const std::string& sample, DrawPictureInfo& data) {
        const SampleTable* table = findSampleTable(samples, sample);
        if (table == nullptr)
            return;
        std::vector<std::string> loaded;
        for (std::size_t i = 0; i < table->rowCount; ++i) {
            const SampleItemRow& row = table->rows[i];
            // The same language test as in buildSampleItems, so that no name is asked for whose
            // item was left out there.
            if (row.kind == SampleRowKind::item && row.colour.later == SampleLater::loaded &&
                shownInLanguage(row.language))
                loaded.emplace_back(row.name);
        }
        if (!loaded.empty())
            loadColorValues(data, sample, loaded);
    });
}

// Clears the old groups first, so a second call replaces them and does not double them. Rows for
// the same preview add their groups in row order; a row whose index lies past the module's
// previews is dropped.
void CColorAndPictureManagerPage::buildPictureGroups(std::span<const SamplePictureGroupRow> rows) {
    _pictureData.clear();
    for (const SamplePictureGroupRow& row : rows) {
        if (row.sampleIndex >= _previewNames.size())
            continue;
        SimplePictureGroup group;
        group.key = wide(row.captionKey);
        for (const SamplePictureBatch& batch : row.batches) {
            const std::vector<std::string> names(batch.pictures.begin(), batch.pictures.end());
            // Some sizes are language keys and are translated here, others are plain text. Since
            // the result is stored, a new language shows in the sizes and captions only after the
            // groups are built again.
            const std::wstring sizeText = batch.sizeIsKey ? GetLanguageText(wide(batch.sizeText)) : wide(batch.sizeText);
            addPictureToGroup(group.entries, names, sizeText, wide(batch.format));
        }
        group.caption = GetLanguageText(group.key);
        _pictureData[wide(_previewNames[row.sampleIndex])].push_back(std::move(group));
    }
}

// All rows are registered before the single publish at the end, so the published set is complete.
void CColorAndPictureManagerPage::registerImportPictures(std::span<const SampleImportRow> rows) {
    for (const SampleImportRow& row : rows)
        addBatchTarget(std::vector<std::string>(row.pictures.begin(), row.pictures.end()), row.width, row.height,
                       row.sizeRule, wide(row.placeKey));
    publishBatchTargets();
}
