// The picture selection page of the call-settings screen: the list divider of the phone app and
// the telecom arrow, which lies in two density folders under the same name. Each entry keeps the
// slot it was loaded from (0 the divider, 1 the "drawable-hdpi" arrow, 2 the "drawable-ldrtl-hdpi"
// arrow) in elementId, so that a replace writes the node the entry came from.
#pragma once

#include <string>

#include "model/utils/stringMap.h"
#include "modules/contacts/contactsPictureSelectPage.h"

class CResEditContactsCallSettingSelectAPicture final : public CPictureSelectPage {
public:
    explicit CResEditContactsCallSettingSelectAPicture(CPaintManagerUI* manager);

    // Which folder's arrow is loading: -1 not set, 0 "drawable-hdpi", 1 "drawable-ldrtl-hdpi". It
    // decides the slot of an arrow entry and where the default of a missing arrow is taken from.
    void setArrowFolderStage(int stage) { _arrowFolderStage = stage; }
    int arrowFolderStage() const { return _arrowFolderStage; }

    // Adds the entry of `fileName` from the children (file name to picture path) of one node,
    // emptying the list first when asked; nothing changes for an empty map.
    void LoadPicture(const StringMap& children, const std::string& fileName, bool clearFirst);
    // Writes the node of the entry's slot.
    int WritePicture(const PictureItemInfo& entry, const std::string& sourcePath) override;

protected:
    // With a theme open, the three loads in slot order; then the tooltips.
    void onReloadData() override;
    void afterReplace() override { refreshTooltips(); }

private:
    int _arrowFolderStage = -1;
};
