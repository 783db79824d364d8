// The pictures of each app module's picture node: names in the order the node lists them, the
// skin versions that have each picture, its one accepted pixel size and the folder it lies in.
#pragma once

#include <cstdint>
#include <span>

// One picture of a module. A width of 0 accepts any pixel size; a null folder means the folder
// of the picture set.
struct ModulePicture {
    const char* name;
    // Version bits (kFlagVexo50, kFlagVexo80, kFlagVexo91) of the skins that have the picture.
    uint32_t versions;
    uint32_t width;
    uint32_t height;
    const char* folder;
};

// The pictures of one picture node. For the common settings the folder is relative to the
// folder of the module the settings belong to.
struct ModulePictureSet {
    const char* nodeName;
    uint32_t nodeMask;
    const char* folder;
    std::span<const ModulePicture> pictures;
};

// A folder group of the telecom pictures: the group node's name and the folder of its picture.
struct TelecomPictureGroup {
    const char* name;
    const char* folder;
};

extern const ModulePictureSet kLauncherPictureSet;
extern const ModulePictureSet kContactsPictureSet;
extern const ModulePictureSet kPhonePictureSet;
extern const ModulePictureSet kSystemuiPictureSet;
extern const ModulePictureSet kMmsPictureSet;
extern const ModulePictureSet kCommonSettingPictureSet;

// The telecom node holds the one picture below once in each of its groups.
extern const char* const kTelecomPictureNodeName;
extern const uint32_t kTelecomPictureNodeMask;
extern const ModulePicture kTelecomPicture;
extern const std::span<const TelecomPictureGroup> kTelecomPictureGroups;
