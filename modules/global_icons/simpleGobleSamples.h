// What the four sample screens of the global-settings simple page draw, in draw order, on the
// 1080 x 2160 preview. "Other" pictures come from the contacts module's sample folder of the same
// sample: the items that show the contacts colours.
#pragma once

#include <iterator>

#include "editkit/simple/simpleSampleRows.h"

namespace goble_samples {

using namespace sample_rows;

// Holds compile-time rows from which the page builds its preview items, one array per sample,
// found by name through kSamples. An ordinary row gives a name, the source of its sample picture,
// a rectangle of x, y, width and height, a flag and the source of its colour. Order matters: the
// full-screen background picture has to precede the items drawn over it. Special rows carry only
// their kind.
constexpr SamplePicture kOwn = SamplePicture::own;
constexpr SamplePicture kContacts = SamplePicture::other;
constexpr SamplePicture kNone = SamplePicture::none;
constexpr SampleThemeNode kCommonImage = SampleThemeNode::contactsCommonImage;

// Fixes the tree to contacts and leaves the first value to the row. Group and label locate the
// colour in that tree and need not match the row's own name: the vexo_primary rows point to
// "contact list", "first level icon text".
constexpr SampleColour contactsColour(SampleValue first, const char* group, const char* label) {
    return tree(first, SampleTree::contacts, group, label);
}
// Takes no first value, so the colour is located by the commonSetting tree alone.
constexpr SampleColour globalColour(const char* group, const char* label) {
    return tree(SampleValue::none, SampleTree::commonSetting, group, label);
}
// For rows whose colour has no group and label to locate it, such as vexo_color_gray_1.
constexpr SampleColour kValue = value(SampleValue::common);
constexpr SampleColour kContactsValue = value(SampleValue::contacts);

// The bands meet without a gap: the background colour runs from 1053 to 1053 + 957 = 2010, where
// the second area of vexo_color_gray_1 begins and fills the last 150 rows. "highlight color"
// occurs twice with different colour sources, so a name alone does not identify a row.
inline constexpr SampleItemRow kDial[] = {
    themePicture("background_vexo.9.png", kCommonImage, {0, 0, 1080, 2160}),
    item("background color", kContacts, {0, 1053, 1080, 957}, true,
         contactsColour(SampleValue::contacts, "dial", "background color")),
    withArea(item("vexo_color_gray_1", kOwn, {0, 0, 1080, 333}, false, kValue), {{0, 2010, 1080, 150}}),
    item("separator color", kOwn, {0, 715, 1080, 26}, true, contactsColour(SampleValue::none, "dial", "separator color")),
    item("highlight color", kNone, {97, 2005, 169, 145}, false, kByLabel),
    item("highlight color", kContacts, {29, 333, 165, 705}, false,
         contactsColour(SampleValue::contacts, "dial", "highlight color")),
    item("vexo_primary", kOwn, {11, 93, 1061, 1871}, false,
         contactsColour(SampleValue::none, "contact list", "first level icon text")),
    item("vexo_color_gray_7", kOwn, {12, 774, 1060, 1382}, false, kValue),
    special(SampleRowKind::dialKeys),
    special(SampleRowKind::statusBar),
    item("dividing line", kOwn, {0, 499, 1080, 569}, false, kByLink),
    special(SampleRowKind::otherBackground),
};

// Each withArea call adds one more rectangle to the same item. The button box starts at 1167,
// continues at 1316, and its last area begins at 1316 + 735 = 2051; only that one has a name of
// its own. The top colour band ends at 215, where the first category picture starts.
inline constexpr SampleItemRow kDialingSettings[] = {
    themePicture("background_vexo.9.png", kCommonImage, {0, 0, 1080, 2160}),
    themePicture("preference_category_backgound.9.png", SampleThemeNode::phoneImage, {0, 215, 1080, 96}),
    themePicture("preference_category_backgound.9.png", SampleThemeNode::phoneImage, {0, 904, 1080, 96}),
    item("background color", kOwn, {0, 0, 1080, 215}, true, kByLink),
    withArea(withArea(item("button box background", kNone, {7, 1167, 1069, 153}, false, kByLabel),
                      {{12, 1316, 1057, 735}}),
             {{12, 2051, 1057, 45}, "button box background_sub1"}),
    item("secondary icon text", kOwn, {33, 225, 1031, 909}, false,
         contactsColour(SampleValue::none, "contact list", "first level icon text")),
    item("vexo_text_primary", kOwn, {29, 105, 1033, 1805}, false,
         globalColour("dialing settings", "first level icon text")),
    item("highlight color", kOwn, {351, 424, 710, 1699}, false, kByLink),
    item("dividing line", kOwn, {11, 379, 1046, 1438}, false, kByLink),
    special(SampleRowKind::background),
    special(SampleRowKind::statusBar),
};

// The separator repeats at 935, 1273 and 1609. Its first band lies on that of
// searchview_background_white, so it must stay after that row to be drawn over it. The search
// picture leaves 48 pixels on either side: 48 + 984 + 48 = 1080.
inline constexpr SampleItemRow kContactList[] = {
    themePicture("background_vexo.9.png", kCommonImage, {0, 0, 1080, 2160}),
    item("background color", kContacts, {823, 1777, 204, 215}, false,
         contactsColour(SampleValue::contacts, "dial", "background color")),
    item("searchview_background_white", kContacts, {0, 935, 1080, 24}, true, kContactsValue),
    withArea(item("vexo_color_gray_1", kOwn, {0, 0, 1080, 215}, true, kValue), {{0, 2010, 1080, 150}}),
    withArea(withArea(item("separator color", kContacts, {2, 935, 1078, 24}, true,
                           contactsColour(SampleValue::contacts, "dial", "separator color")),
                      {{0, 1273, 1080, 23}}),
             {{0, 1609, 1080, 24}}),
    item("dividing line", kNone, {120, 492, 907, 295}, false, kByLabel),
    themePicture("search_bg_normal.9.png", kCommonImage, {48, 243, 984, 96}),
    item("vexo_color_gray_7", kOwn, {33, 233, 957, 1925}, false, kValue),
    item("vexo_primary", kOwn, {13, 81, 1067, 1913}, false,
         contactsColour(SampleValue::none, "contact list", "first level icon text")),
    item("vexo_gray_2", kOwn, {195, 843, 189, 65}, false, kValue),
    item("highlight color", kOwn, {343, 394, 737, 1766}, false, kByLink),
    special(SampleRowKind::otherBackground),
    special(SampleRowKind::statusBar),
    item("vexo_text_primary", kContacts, {857, 397, 177, 1557}, false, value(SampleValue::contactsThenCommon)),
};

// The highlight colour has one row per language because its rectangle differs: it starts at x 315
// in English and 342 in Chinese. Both rows use the same name and link, so a change to one usually
// belongs in the other.
inline constexpr SampleItemRow kContactDetails[] = {
    special(SampleRowKind::background),
    themePicture("contact_detail_list_background.9.png", SampleThemeNode::contactsImage, {0, 882, 1080, 2160}),
    item("background color", kOwn, {0, 2010, 1080, 150}, true, kByLink),
    item("secondary icon text", kNone, {501, 909, 249, 109}, false, kByLabel),
    item("vexo_primary", kOwn, {61, 1041, 997, 1117}, false,
         contactsColour(SampleValue::none, "contact list", "first level icon text")),
    only(SampleLanguage::english, item("highlight color", kOwn, {315, 922, 196, 103}, false, kByLink)),
    only(SampleLanguage::chinese, item("highlight color", kOwn, {342, 935, 485, 1003}, false, kByLink)),
    item("dividing line", kOwn, {80, 1183, 983, 325}, false, kByLink),
    item("first level icon text", kContacts, {9, 1021, 1057, 553}, false,
         contactsColour(SampleValue::common, "contact list", "first level icon text")),
};

// The samples by name; the page builds a sample of another name without items.
inline constexpr SampleTable kSamples[] = {
    {"dial", kDial, std::size(kDial)},
    {"dialing settings", kDialingSettings, std::size(kDialingSettings)},
    {"contact list", kContactList, std::size(kContactList)},
    {"contact details", kContactDetails, std::size(kContactDetails)},
};

}  // namespace goble_samples
