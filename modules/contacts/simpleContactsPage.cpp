// The contacts simple page: its samples built from their rows, their colour links and highlight
// targets, the colours carried between samples and the dial keys' pictures switched on a replace.
#include "modules/contacts/simpleContactsPage.h"

#include "editkit/simple/cDrawPictureCell.h"
#include "editkit/simple/dialPadHotspots.h"
#include "editkit/simple/drawPictrue.h"
#include "model/theme/themeResource.h"
#include "modules/contacts/simpleContactsSamples.h"
#include "modules/contacts/simpleContactsTables.h"
#include "platform/sys/utf.h"

namespace {

// Turns the sample and picture tables into the page's previews and keeps them in step while the
// user edits. The three init methods hand those tables to the base page, with linkSample passed
// along as the callback that fills in a sample's links and highlight targets. Later edits arrive
// through two callbacks: a colour edit is looked up in colourCarries and applied to the items
// listed there, and a picture replaced on the dial can change which picture a key slot shows.
// Names are matched as exact text, so they must agree with the names in the sample rows.
constexpr const char* kDial = "dial";
constexpr const char* kContactList = "contact list";
constexpr const char* kContactDetails = "contact details";
constexpr const char* kNewContact = "new contact";
// Divider of the dialler's settings, a picture of the phone app too.
constexpr const char* kPhoneDivider = "preference_category_backgound.9.png";
constexpr const char* kDetailBackground = "contact_detail_list_background.9.png";
constexpr int kNoTheme = -1;

std::wstring wide(const std::string& text) {
    return zth::sys::utf8ToWide(text);
}
std::string narrow(const std::wstring& text) {
    return zth::sys::wideToUtf8(text);
}

// Which items of which samples show a colour of the colour list or a picture of the picture list.
void linkTargets(DrawPictureInfo& data, const std::string& sample) {
    if (sample == kDial) {
        data.appearances["background color"] = {{kDial, {"background color"}, true},
                                                {kContactList, {"background color"}, true}};
        data.appearances["separator color"] = {{kDial, {"separator color"}, true},
                                               {kContactList, {"separator color"}, true}};
        data.appearances["highlight color"] = {{kDial, {"highlight color"}, true}};
        // Both pictures of a key mark its slot, whichever it shows.
        for (const DialPadKey& key : kDialPadKeys) {
            // A slot carries one resource name at a time, and swapDialKeyPicture changes it.
            // Listing both names under both keys of the map keeps the highlight working after a
            // swap, when the slot answers only to the other name.
            const std::vector<SimpleColorEntry> slot = {{kDial, {key.normalPicture}, false},
                                                        {kDial, {key.pressedPicture}, false}};
            data.selectionTargets[key.normalPicture] = slot;
            data.selectionTargets[key.pressedPicture] = slot;
        }
    } else if (sample == kContactList) {
        data.appearances["first level icon text"] = {
            {kContactList, {"vexo_primary"}, true},
            {kDial, {"vexo_primary"}, true},
            {kContactDetails, {"vexo_primary", "first level icon text"}, true},
            {kNewContact, {"vexo_primary", "first level icon text"}, true}};
    } else if (sample == kContactDetails) {
        data.selectionTargets[kDetailBackground] = {{kContactDetails, {kDetailBackground}, true}};
    }
}

// The labels of this sample whose colour another sample shows.
void linkColours(DrawPictureInfo& data, const std::string& sample) {
    if (sample == kDial) {
        // These lists go with the rows marked kByLink. The contact list's "background color" and
        // "separator color" are named here, and "first level icon text" of contact details and new
        // contact is named under the contact list below. A new kByLink row needs its label here
        // too.
        data.links[kContactList] = {"background color", "separator color"};
        data.links[kNewContact] = {"highlight color"};
    } else if (sample == kContactList) {
        data.links[kDial] = {"first level icon text", "secondary icon text"};
        data.links[kContactDetails] = {"first level icon text"};
        data.links[kNewContact] = {"secondary icon text", "first level icon text"};
    }
}

// What a sample's preview shows of the other samples and what its entries mark.
void linkSample(DrawPictureInfo& data, const std::string& sample) {
    linkTargets(data, sample);
    linkColours(data, sample);
}

// An edited colour shown by items of other names: the sample and label edited, and the items.
struct ColourCarry {
    const char* sample;
    const char* label;
    std::vector<std::pair<const char*, std::vector<std::string>>> targets;
};

const std::vector<ColourCarry>& colourCarries() {
    // One edit can reach items of several samples, its own included: "first level icon text" of
    // the contact list recolours "vexo_primary" in all four samples and also "vexo_gray_2" and the
    // label's own item in the contact list.
    static const std::vector<ColourCarry> carries = {
        {kContactList,
         "first level icon text",
         {{kNewContact, {"vexo_primary"}},
          {kDial, {"vexo_primary"}},
          {kContactList, {"vexo_primary", "vexo_gray_2", "first level icon text"}},
          {kContactDetails, {"vexo_primary"}}}},
        {kDial, "separator color", {{kContactList, {"separator color"}}}},
        {kDial, "background color", {{kContactList, {"searchview_background_white"}}}},
    };
    return carries;
}

}  // namespace

void CSimpleContactsPage::initPreviewItems() {
    clearPreviewTables();
    if (g_currentTheme == nullptr)
        return;
    // The order of this list sets the preview index, and the picture groups are tied to positions
    // 0 to 3. The theme's keys come first, so with two of them contact details lands on 2 and new
    // contact on 3.
    _previewNames = g_currentTheme->getSimpleModeKeys({_moduleKey});
    _previewNames.push_back(kContactDetails);
    _previewNames.push_back(kNewContact);
    buildSamplePreviews(contacts_samples::kSamples, "commonSetting", linkSample);
}

void CSimpleContactsPage::initPreviewPictures() {
    colourSamplePreviews(contacts_samples::kSamples);
}

void CSimpleContactsPage::initPictureGroups() {
    collectThemePictures("image", true);
    buildPictureGroups(contacts_tables::kPictureGroups);
    registerImportPictures(contacts_tables::kImports);
}

void CSimpleContactsPage::onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int) {
    if (_previewData.find(previewName) == _previewData.end())
        return;
    const std::string sample = narrow(previewName);
    const std::string label = narrow(entryName);
    for (const ColourCarry& carry : colourCarries()) {
        if (sample != carry.sample || label != carry.label)
            continue;
        // The callback receives names and an index but no colour, so the value is read back from
        // the simple mode before the targets are painted.
        zth::gdiplus::ARGB colour = 0;
        simpleModeColor(colour, _moduleKey, sample, label);
        for (const auto& [target, names] : carry.targets)
            applyColor(target, names, colour, false);
        // The first matching row ends the search. Further targets for the same sample and label
        // belong in that row, since a second row for the pair would not be reached.
        return;
    }
}

int CSimpleContactsPage::onPictureChanged(int previewIndex, const std::wstring& entryName,
                                          const std::wstring& picturePath, int, int) {
    const std::string name = narrow(entryName);
    // The sign is tested before the cast, because a negative index would otherwise become a huge
    // unsigned number. The name at the index is then compared, so the dial is recognised wherever
    // it stands in the list.
    if (previewIndex >= 0 && static_cast<std::size_t>(previewIndex) < _previewNames.size() &&
        _previewNames[previewIndex] == kDial) {
        // The picture just replaced becomes the one to show, and its counterpart is the one to
        // look for. Replacing a key's pressed picture while the slot shows the normal one
        // therefore turns the slot to pressed.
        for (const DialPadKey& key : kDialPadKeys) {
            if (name == key.normalPicture)
                swapDialKeyPicture(previewIndex, kDial, name, picturePath, key.pressedPicture);
            else if (name == key.pressedPicture)
                swapDialKeyPicture(previewIndex, kDial, name, picturePath, key.normalPicture);
        }
        // The divider leaves here with the store's code and skips the cell refresh below; other
        // dial pictures, the keys among them, go on to that refresh and return 0.
        if (name == kPhoneDivider)
            return storeDividerForPhone(name, picturePath);
    }
    refreshPictureCell(previewIndex, entryName, picturePath, kContactDetails, kDetailBackground);
    return 0;
}

void CSimpleContactsPage::swapDialKeyPicture(int previewIndex, const std::string& sample, const std::string& newName,
                                             const std::wstring& path, const std::string& oldName) {
    const auto data = _previewData.find(wide(sample));
    if (data == _previewData.end())
        return;
    for (SimplePreviewHotspot& slot : data->second.hotspots) {
        // The slot already shows this picture, so there is no state to switch.
        if (slot.resourceName == newName)
            return;
        if (slot.resourceName != oldName)
            continue;
        // The sample's data is changed before the cell is looked up, so the new state is kept even
        // when the list has no drawable cell at this index.
        slot.resourceName = newName;
        slot.picturePath = path;
        slot.repaint = true;
        auto* cell = dynamic_cast<CCDrawPictureCell*>(listItemAt(previewIndex));
        CDrawPictrue* picture = cell != nullptr ? cell->picture() : nullptr;
        if (picture == nullptr)
            return;
        // The drawn picture is searched under the old name, because it has not been renamed yet at
        // this point.
        if (SimplePreviewHotspot* drawn = picture->findPoint(oldName)) {
            drawn->resourceName = newName;
            drawn->picturePath = path;
        }
        // Clearing the flag marks the picture as not drawn before the cell is invalidated.
        picture->drawnFlag() = false;
        cell->invalidatePicture();
        return;
    }
}

int CSimpleContactsPage::storeDividerForPhone(const std::string& name, const std::wstring& path) {
    if (g_currentTheme == nullptr)
        return kNoTheme;
    return g_currentTheme->setValue({"phone", "image"}, name, narrow(path));
}
