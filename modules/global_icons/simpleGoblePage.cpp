// The global-settings simple page: its samples built from their rows, their colour links and
// highlight targets, the colours carried between samples and the common pictures stored for every
// module.
#include "modules/global_icons/simpleGoblePage.h"

#include <algorithm>

#include "editkit/simple/cDrawPictureCell.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/simpleGobleSamples.h"
#include "modules/global_icons/simpleGobleTables.h"
#include "platform/sys/utf.h"

namespace {

// Keeps four contacts samples in step when they show the same colour or picture under different
// item names. initPreviewItems builds the samples and has linkSample fill in their highlight
// targets and colour links, while initPreviewPictures colours that same list. After an edit,
// onColorChanged reads the stored colour again and carries it to the items that the links do not
// name. onPictureChanged first stores the picture for the modules and then refreshes the cells
// that may show it. The sample and item names here have to match those in the sample tables, or a
// lookup finds nothing.
constexpr const char* kDial = "dial";
constexpr const char* kDialingSettings = "dialing settings";
constexpr const char* kContactList = "contact list";
constexpr const char* kContactDetails = "contact details";
constexpr const char* kScreenBackground = "background_vexo.9.png";
constexpr const char* kSearchBackground = "search_bg_normal.9.png";
// Any non-zero result counts as failure to the callers, so this one stops onPictureChanged before
// it refreshes a cell.
constexpr int kNoTheme = 1;
// Where the dialing settings and the contact list stand in the sample list.
constexpr int kDialingSettingsIndex = 1;
// onPictureChanged passes both numbers as cell indexes, so reordering the samples means changing
// them too.
constexpr int kContactListIndex = 2;

// The preview table is keyed by wide strings while the sample names here are UTF-8, so lookups
// convert first.
std::wstring wide(const std::string& text) {
    return zth::sys::utf8ToWide(text);
}
std::string narrow(const std::wstring& text) {
    return zth::sys::wideToUtf8(text);
}

// Which items of which samples show a colour of the colour list or a picture of the picture list.
void linkTargets(DrawPictureInfo& data, const std::string& sample) {
    if (sample == kDial) {
        // One colour, two item names: the dial and the contact list show it on
        // "vexo_color_gray_1", the other two samples on "background color". A wrong name here
        // would mark the wrong item.
        data.appearances["background color"] = {{kDial, {"vexo_color_gray_1"}, true},
                                                {kDialingSettings, {"background color"}, true},
                                                {kContactDetails, {"background color"}, true},
                                                {kContactList, {"vexo_color_gray_1"}, true}};
        data.appearances["highlight color"] = {{kDial, {"highlight color"}, true},
                                               {kDialingSettings, {"highlight color"}, true},
                                               {kContactDetails, {"highlight color"}, true},
                                               {kContactList, {"highlight color"}, true}};
        data.selectionTargets[kScreenBackground] = {{kDial, {kScreenBackground}, true},
                                                    {kDialingSettings, {kScreenBackground}, true},
                                                    {kContactList, {kScreenBackground}, true}};
    } else if (sample == kDialingSettings) {
        // The entry's label and the item's name differ; carryFirstLevelIconText relies on the same
        // pair.
        data.appearances["first level icon text"] = {{kDialingSettings, {"vexo_text_primary"}, true}};
        data.appearances["button box background"] = {{kDialingSettings, {"button box background"}, true}};
    } else if (sample == kContactList) {
        data.appearances["dividing line"] = {{kContactList, {"dividing line"}, true},
                                             {kDial, {"dividing line"}, true},
                                             {kDialingSettings, {"dividing line"}, true},
                                             {kContactDetails, {"dividing line"}, true}};
        data.selectionTargets[kSearchBackground] = {{kContactList, {kSearchBackground}, true}};
    } else if (sample == kContactDetails) {
        // The dial and the contact list show this colour as "vexo_color_gray_7", the item that
        // carrySecondaryIconText recolours.
        data.appearances["secondary icon text"] = {{kContactDetails, {"secondary icon text"}, true},
                                                   {kDial, {"vexo_color_gray_7"}, true},
                                                   {kContactList, {"vexo_color_gray_7"}, true}};
    }
}

// The labels of this sample whose colour another sample shows.
void linkColours(DrawPictureInfo& data, const std::string& sample) {
    if (sample == kDial) {
        data.links[kDialingSettings] = {"background color", "highlight color"};
        // The background is left out here because the contact list holds it as
        // "vexo_color_gray_1"; carryDialBackground takes it across instead.
        data.links[kContactList] = {"highlight color"};
        data.links[kContactDetails] = {"background color", "highlight color"};
    } else if (sample == kContactList) {
        data.links[kDial] = {"dividing line"};
        data.links[kDialingSettings] = {"dividing line"};
        data.links[kContactDetails] = {"dividing line"};
    }
}

// What a sample's preview shows of the other samples and what its entries mark.
void linkSample(DrawPictureInfo& data, const std::string& sample) {
    linkTargets(data, sample);
    linkColours(data, sample);
}

// Returns a pointer into data.items, valid only until the items are rebuilt, or null when no item
// has the name. With duplicates the first one wins.
SimpleItem* firstItemNamed(DrawPictureInfo& data, const std::string& name) {
    const auto found = std::find_if(data.items.begin(), data.items.end(),
                                    [&](const SimpleItem& item) { return item.resourceName == name; });
    return found == data.items.end() ? nullptr : &*found;
}

}  // namespace

void CSimpleGoblePage::initPreviewItems() {
    // Cleared before the theme check, so that with no theme open no samples of an earlier one
    // remain.
    clearPreviewTables();
    if (g_currentTheme == nullptr)
        return;
    _previewNames = g_currentTheme->getSimpleModeKeys({_moduleKey});
    buildSamplePreviews(goble_samples::kSamples, "contacts", linkSample);
}

void CSimpleGoblePage::initPreviewPictures() {
    colourSamplePreviews(goble_samples::kSamples);
}

void CSimpleGoblePage::initPictureGroups() {
    collectThemePictures("image", true);
    buildPictureGroups(goble_tables::kPictureGroups);
    registerImportPictures(goble_tables::kImports);
}

void CSimpleGoblePage::onColorChanged(const std::wstring& previewName, const std::wstring& entryName,
                                      int previewIndex) {
    // The carry methods index the table with [], which would add an empty sample for a missing
    // key; this check ensures that the edited sample exists.
    if (_previewData.find(previewName) == _previewData.end())
        return;
    const std::string sample = narrow(previewName);
    const std::string label = narrow(entryName);
    if (sample == kDial && label == "background color")
        carryDialBackground(previewIndex);
    // Both calls run after any edit and test the sample themselves. The second is not given the
    // label, so any colour edited in the contact details repeats its carry with the stored colour.
    carryFirstLevelIconText(sample, label);
    carrySecondaryIconText(sample);
}

void CSimpleGoblePage::carryDialBackground(int previewIndex) {
    const std::vector<std::string> band = {"vexo_color_gray_1"};
    if (SimpleItem* item = firstItemNamed(_previewData[wide(kDial)], band.front())) {
        // Fills the item's colour from the value stored under the dial's label, so the sample data
        // and the cell painted next agree.
        simpleModeColor(item->colour, _moduleKey, kDial, "background color");
        // Without a cell of this type at the index the item still has its new colour; just the
        // repaint is skipped.
        if (auto* cell = dynamic_cast<CCDrawPictureCell*>(listItemAt(previewIndex))) {
            applyColorToPoints(cell, band, item->colour, false);
            cell->invalidatePicture();
        }
    }
    // Uses find rather than [], so a contact list that was not built is not added as an empty
    // sample.
    const auto list = _previewData.find(wide(kContactList));
    if (list == _previewData.end())
        return;
    if (SimpleItem* item = firstItemNamed(list->second, band.front())) {
        // The contact list's item takes the colour stored for the dial, not one of its own.
        simpleModeColor(item->colour, _moduleKey, kDial, "background color");
        applyColor(kContactList, band, item->colour, false);
    }
}

void CSimpleGoblePage::carryFirstLevelIconText(const std::string& sample, const std::string& label) {
    if (sample != kDialingSettings || label != "first level icon text")
        return;
    zth::gdiplus::ARGB colour = 0;
    simpleModeColor(colour, _moduleKey, kDialingSettings, "first level icon text");
    applyColor(kDialingSettings, {"vexo_text_primary"}, colour, false);
}

// The contact details are the source and the dial and contact list the receivers; if the source
// item is missing, neither is touched.
void CSimpleGoblePage::carrySecondaryIconText(const std::string& sample) {
    if (sample != kContactDetails)
        return;
    SimpleItem* item = firstItemNamed(_previewData[wide(kContactDetails)], "secondary icon text");
    if (item == nullptr)
        return;
    simpleModeColor(item->colour, _moduleKey, kContactDetails, "secondary icon text");
    const zth::gdiplus::ARGB colour = item->colour;
    applyColor(kDial, {"vexo_color_gray_7"}, colour, false);
    applyColor(kContactList, {"vexo_color_gray_7"}, colour, false);
}

int CSimpleGoblePage::onPictureChanged(int previewIndex, const std::wstring& entryName,
                                       const std::wstring& picturePath, int, int) {
    // Storing comes first: on a non-zero code the previews keep the old picture and the caller
    // gets that code.
    const int stored = storeCommonPictureForModules(narrow(entryName), narrow(picturePath));
    if (stored != 0)
        return stored;
    // The first two calls use the edited preview's index, the last two fixed positions, so a
    // screen background changed in the dial can also reach the dialing settings and the contact
    // list.
    refreshPictureCell(previewIndex, entryName, picturePath, kContactList, kSearchBackground);
    refreshPictureCell(previewIndex, entryName, picturePath, kDial, kScreenBackground);
    refreshPictureCell(kDialingSettingsIndex, entryName, picturePath, kDialingSettings, kScreenBackground);
    refreshPictureCell(kContactListIndex, entryName, picturePath, kContactList, kScreenBackground);
    return 0;
}

// Returns 0 on success, kNoTheme without a theme, and otherwise the code from setValue.
int CSimpleGoblePage::storeCommonPicture(const std::string& module, const std::string& name, const std::string& path) {
    if (g_currentTheme == nullptr)
        return kNoTheme;
    return g_currentTheme->setValue({module, "commonSetting", "image"}, name, path);
}

// Returns the first failure but keeps going after a later module fails: codes 0, 5, 0 write to the
// three modules and return 5, while a 3 from the first module ends the loop and returns 3.
int CSimpleGoblePage::storeCommonPictureForModules(const std::string& name, const std::string& path) {
    int result = 0;
    // The contacts module has to stay first in kPictureModules. The test below compares pointers,
    // which works because module is copied from that same array.
    for (const char* module : kPictureModules) {
        const int stored = storeCommonPicture(module, name, path);
        if (result == 0)
            result = stored;
        // The other modules keep copies of the contacts picture: without it there is nothing to copy.
        if (stored != 0 && module == kPictureModules[0])
            break;
    }
    return result;
}
