// What the four sample screens of the contacts simple page draw, in draw order, on the 1080 x 2160
// preview. "Other" pictures come from the global settings' sample folder of the same sample.
#pragma once

#include <iterator>

#include "editkit/simple/simpleSampleRows.h"

namespace contacts_samples {

using namespace sample_rows;

// Describes four phone screens as constant rows, which the simple page passes to its base to build
// and then colour the previews. A row joins an item name with a picture source, an area and a rule
// for finding its colour; helper calls wrap a row to add further areas or limit it to one
// language. Areas read as x, y, width and height: {0, 2010, 1080, 150} is the strip that ends at
// 2160. Item names are also used by the page's link and carry tables, so renaming one here means
// changing it there. The arrays share names with the page's own constants, which is why the page
// reaches them through the namespace.
constexpr SamplePicture kOwn = SamplePicture::own;
constexpr SamplePicture kShared = SamplePicture::other;
constexpr SampleThemeNode kCommonImage = SampleThemeNode::contactsCommonImage;

// Fixes the value source to common and the tree to the global settings, so a row gives only group
// and label. The group need not be the sample's own: the dial's dividing line uses the "contact
// list" group.
constexpr SampleColour globalColour(const char* group, const char* label) {
    return tree(SampleValue::common, SampleTree::commonSetting, group, label);
}
// Unlike globalColour, the first value source is left to the caller.
constexpr SampleColour contactsColour(SampleValue first, const char* group, const char* label) {
    return tree(first, SampleTree::contacts, group, label);
}
constexpr SampleColour kValue = value(SampleValue::common);

// The bottom strip begins at 2010, exactly where the background colour ends (1053 + 957).
// "highlight color" occurs twice, once with a shared and once with an own picture, and each finds
// its colour by a different rule, so the name alone does not identify a row.
inline constexpr SampleItemRow kDial[] = {
    themePicture("background_vexo.9.png", kCommonImage, {0, 0, 1080, 2160}),
    item("background color", kOwn, {0, 1053, 1080, 957}, true, kByLabel),
    withArea(item("vexo_color_gray_1", kShared, {0, 0, 1080, 333}, true, kValue), {{0, 2010, 1080, 150}}),
    item("separator color", kShared, {0, 715, 1080, 26}, true, value(SampleValue::common, SampleLater::label)),
    special(SampleRowKind::dialKeys),
    special(SampleRowKind::statusBar),
    item("highlight color", kShared, {97, 2005, 169, 145}, false, globalColour("dial", "highlight color")),
    item("highlight color", kOwn, {29, 333, 165, 705}, false, kByLabel),
    item("vexo_primary", kShared, {11, 93, 1061, 1871}, false, kValue),
    item("vexo_color_gray_7", kShared, {12, 774, 1060, 1382}, false, kValue),
    item("dividing line", kShared, {0, 499, 1080, 569}, false, globalColour("contact list", "dividing line")),
    special(SampleRowKind::background),
};

// "separator color" has three areas, at y 935, 1273 and 1609, one more for each withArea call. Its
// first area shares the band of "searchview_background_white" and comes later in the draw order,
// so it covers that item from x = 2 on.
inline constexpr SampleItemRow kContactList[] = {
    themePicture("background_vexo.9.png", kCommonImage, {0, 0, 1080, 2160}),
    item("background color", kOwn, {823, 1777, 204, 215}, false, kByLink),
    item("searchview_background_white", kOwn, {0, 935, 1080, 24}, true, value(SampleValue::contacts)),
    withArea(item("vexo_color_gray_1", kShared, {0, 0, 1080, 215}, true, kValue), {{0, 2010, 1080, 150}}),
    withArea(withArea(item("separator color", kOwn, {2, 935, 1078, 24}, true, kByLink, false), {{0, 1273, 1080, 23}}),
             {{0, 1609, 1080, 24}}),
    item("dividing line", kShared, {120, 492, 907, 295}, false, globalColour("contact list", "dividing line")),
    themePicture("search_bg_normal.9.png", kCommonImage, {48, 243, 984, 96}),
    item("vexo_color_gray_7", kShared, {33, 233, 957, 1925}, false, kValue),
    item("vexo_primary", kShared, {13, 81, 1067, 1913}, false,
         contactsColour(SampleValue::common, "contact list", "first level icon text")),
    item("vexo_gray_2", kShared, {195, 843, 189, 65}, false, kValue),
    item("highlight color", kShared, {343, 394, 737, 1766}, false, globalColour("dial", "highlight color")),
    special(SampleRowKind::background),
    special(SampleRowKind::statusBar),
    item("vexo_text_primary", kOwn, {857, 397, 177, 1557}, false, kValue),
};

// The highlighted item has one row per language, because its area differs: 196 x 103 in English
// and 485 x 1003 in Chinese. A change to its colour rule has to be made in both rows.
inline constexpr SampleItemRow kContactDetails[] = {
    special(SampleRowKind::otherBackground),
    themePicture("contact_detail_list_background.9.png", SampleThemeNode::contactsImage, {0, 882, 1080, 2160}),
    item("background color", kShared, {0, 2010, 1080, 150}, true, globalColour("dial", "background color")),
    item("secondary icon text", kShared, {501, 909, 249, 109}, false,
         globalColour("contact details", "secondary icon text")),
    item("vexo_primary", kShared, {61, 1041, 997, 1117}, false,
         contactsColour(SampleValue::common, "contact list", "first level icon text")),
    only(SampleLanguage::english,
         item("highlight color", kShared, {315, 922, 196, 103}, false, globalColour("dial", "highlight color"))),
    only(SampleLanguage::chinese,
         item("highlight color", kShared, {342, 935, 485, 1003}, false, globalColour("dial", "highlight color"))),
    item("dividing line", kShared, {80, 1183, 983, 325}, false, globalColour("contact list", "dividing line")),
    item("first level icon text", kOwn, {9, 1021, 1057, 553}, false, kByLink),
};

// The text field picture is listed twice to draw two fields, at y 595 and 752. The highlight row
// calls tree directly because globalColour would set the first value source to common, while this
// row needs none.
inline constexpr SampleItemRow kNewContact[] = {
    themePicture("background_vexo.9.png", kCommonImage, {0, 0, 1080, 2160}),
    item("vexo_color_gray_1", kOwn, {0, 0, 1080, 215}, true, kLoaded),
    item("vexo_color_gray_4", kOwn, {404, 974, 657, 498}, false, kLoaded),
    item("vexo_primary", kOwn, {5, 89, 1049, 1337}, false, kLoaded),
    themePicture("textfield_default_linear_vexo.9.png", kCommonImage, {169, 595, 864, 96}),
    themePicture("textfield_default_linear_vexo.9.png", kCommonImage, {169, 752, 864, 96}),
    item("first level icon text", kOwn, {15, 439, 917, 993}, false, kByLink),
    item("vexo_control_hightlight", kOwn, {144, 1468, 600, 79}, false, tree(SampleValue::none, SampleTree::commonSetting,
                                                                          "dial", "highlight color")),
    special(SampleRowKind::background),
    special(SampleRowKind::statusBar),
};

// The samples by name; the page builds a sample of another name without items.
inline constexpr SampleTable kSamples[] = {
    {"dial", kDial, std::size(kDial)},
    {"contact list", kContactList, std::size(kContactList)},
    {"contact details", kContactDetails, std::size(kContactDetails)},
    {"new contact", kNewContact, std::size(kNewContact)},
};

}  // namespace contacts_samples
