// Loading and writing the call-settings pictures slot by slot.
#include "modules/contacts/resEditContactsCallSettingSelectAPicture.h"

#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/utf.h"

namespace {

// Keeps the call-settings pictures in one list while remembering which theme node each came from.
// LoadPicture turns a file name and the current folder stage into a slot and stores it in the
// entry's elementId; WritePicture later uses that number to find the node again. onReloadData
// drives three loads and sets the stage before each arrow. Slots index the sheet's lists, so these
// numbers have to match the order of the lists.
constexpr int kDividerSlot = 0;
constexpr int kHdpiArrowSlot = 1;
constexpr int kLdrtlArrowSlot = 2;
constexpr int kLdrtlStage = 1;

}  // namespace

CResEditContactsCallSettingSelectAPicture::CResEditContactsCallSettingSelectAPicture(CPaintManagerUI* manager)
    : CPictureSelectPage(manager, ContactsPicturePageSheetOf(ContactsPicturePageId::callSetting)) {}

void CResEditContactsCallSettingSelectAPicture::LoadPicture(const StringMap& children, const std::string& fileName,
                                                            bool clearFirst) {
    if (children.empty())
        return;
    std::vector<PictureItemInfo>& entries = entryList();
    if (clearFirst)
        entries.clear();
    const auto& lists = sheet().lists;
    // The divider is told by its name, while the two arrows share a name and differ only by stage:
    // stage 1 gives slot 2, and 0 or -1 gives slot 1. A name that is neither picture falls into an
    // arrow slot and is turned away by the name test below.
    const int slot = fileName == lists[kDividerSlot].entries.front().fileName ? kDividerSlot
                     : _arrowFolderStage == kLdrtlStage                         ? kLdrtlArrowSlot
                                                                                : kHdpiArrowSlot;
    const PictureEntry& picture = lists[static_cast<std::size_t>(slot)].entries.front();
    const auto found = children.find(fileName);
    if (fileName == picture.fileName && found != children.end()) {
        PictureItemInfo entry = makeEntry(lists[static_cast<std::size_t>(slot)], picture, found->second,
                                          static_cast<int>(entries.size()));
        entry.elementId = slot;
        // Before a folder is set, a missing arrow keeps its own path.
        if (entry.fileMissing && slot != kDividerSlot && _arrowFolderStage < 0)
            entry.filePath = zth::sys::pathToWide(found->second);
        entries.push_back(entry);
    }
    showEntries();
    refreshTooltips();
}

void CResEditContactsCallSettingSelectAPicture::onReloadData() {
    if (g_currentTheme != nullptr) {
        const auto& lists = sheet().lists;
        const auto load = [&](int slot, bool clearFirst) {
            const PictureList& list = lists[static_cast<std::size_t>(slot)];
            LoadPicture(g_currentTheme->getChildren(list.node.path()), list.entries.front().fileName, clearFirst);
        };
        load(kDividerSlot, true);
        // Set before the load, since the shared arrow name alone cannot choose between slots 1 and
        // 2. The divider load above does not depend on the stage.
        _arrowFolderStage = 0;
        load(kHdpiArrowSlot, false);
        _arrowFolderStage = kLdrtlStage;
        load(kLdrtlArrowSlot, false);
    }
    refreshTooltips();
}

int CResEditContactsCallSettingSelectAPicture::WritePicture(const PictureItemInfo& entry,
                                                            const std::string& sourcePath) {
    if (g_currentTheme == nullptr)
        return kNoThemeOpen;
    const auto& lists = sheet().lists;
    if (entry.elementId < 0 || static_cast<std::size_t>(entry.elementId) >= lists.size())
        return kResultNoSuchNode;
    // Node and file name come from the slot, so a replaced arrow goes back to its own density
    // folder.
    const PictureList& list = lists[static_cast<std::size_t>(entry.elementId)];
    return g_currentTheme->setValue(list.node.path(), list.entries.front().fileName, sourcePath);
}
