// The twelve keys of the dial pad that the contacts and global-settings samples show: each key is
// a slot of the dial sample showing the theme's own key picture, or a placeholder while the theme
// lacks it.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simplePageRecords.h"

// One key: the theme pictures of its normal and pressed state and where its slot lies.
struct DialPadKey {
    const char* key;
    const char* normalPicture;
    const char* pressedPicture;
    int x;
    int y;
};

// The keys in pad order; key 3's pressed picture has no underscore before "press".
inline constexpr DialPadKey kDialPadKeys[] = {
    {"1", "dial_num_1_blk.png", "dial_num_1_blk_press.png", 125, 1093},
    {"2", "dial_num_2_blk.png", "dial_num_2_blk_press.png", 449, 1093},
    {"3", "dial_num_3_blk.png", "dial_num_3_blkpress.png", 773, 1093},
    {"4", "dial_num_4_blk.png", "dial_num_4_blk_press.png", 125, 1273},
    {"5", "dial_num_5_blk.png", "dial_num_5_blk_press.png", 449, 1273},
    {"6", "dial_num_6_blk.png", "dial_num_6_blk_press.png", 773, 1273},
    {"7", "dial_num_7_blk.png", "dial_num_7_blk_press.png", 125, 1453},
    {"8", "dial_num_8_blk.png", "dial_num_8_blk_press.png", 449, 1453},
    {"9", "dial_num_9_blk.png", "dial_num_9_blk_press.png", 773, 1453},
    {"*", "xing.png", "xingpress.png", 125, 1632},
    {"0", "dial_num_0_blk.png", "dial_num_0_blk_press.png", 449, 1632},
    {"#", "jing.png", "jingpress.png", 773, 1632},
};
inline constexpr int kDialKeyWidth = 182;
inline constexpr int kDialKeyHeight = 130;

// The placeholder of a key picture that the theme lacks, below the program folder.
inline constexpr const char* kDialKeyPlaceholder = "skin/ZRThemeDesign/png/add-number.png";

// The theme's file of the contacts picture, or the placeholder when that file does not exist.
std::wstring dialKeyPicturePath(const std::string& pictureName);
// Appends the twelve keys' slots (182 x 130, the picture kept in proportion) showing their
// normal pictures.
void BuildDialPadHotspots(std::vector<SimplePreviewHotspot>& hotspots);
