// The global-settings simple page on VEXO9.1 template themes: its samples and what they draw, the
// colours carried between samples and a replaced picture stored for every module.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/theme/themeResource.h"
#include "modules/global_icons/simpleGoblePage.h"
#include "support/simpleSamplePageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/themePicturePaths.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Opens the global-settings samples of a template theme and checks them at two levels: the item
// data of each sample, read by name through page->data, and the items drawn in the preview cells,
// read by index through drawn. Both follow the order of page->samples(), so a sample's position
// there is also its preview's index. The theme is opened before the samples are chosen, because
// without one the list is empty. Edits are made by calling the page's change handlers directly,
// after which the tests look for their effect in other samples and in the theme's files.
class SimpleGoblePageTest : public SimpleSamplePageTest<CSimpleGoblePage> {
protected:
    // Opens the page through its button and then selects the group whose samples are tested. The
    // base fixture's page pointer is null until a page has been opened, which is why the language
    // loops test it before deciding between this call and a mere choose.
    Probe* openGoble() {
        openPage(L"ResEditGobleSetBtn");
        choose("commonSetting");
        return page;
    }
    // Returns the colour of the first item with that name. Names can occur twice in a sample, as
    // "highlight color" does in "dial", and a later one is not reached. A missing name fails the
    // test and yields 0.
    zth::gdiplus::ARGB colourOf(const std::string& sample, const std::string& name) {
        for (const SimpleItem& item : page->data(sample)->items)
            if (item.resourceName == name)
                return item.colour;
        ADD_FAILURE() << "no item " << name << " in " << sample;
        return 0;
    }
    // Turns a sample's name into the index that drawn and onColorChanged expect; "contact list"
    // gives 2. An unknown name gives the number of samples, which is one past the last valid
    // index.
    int indexOf(const std::string& sample) const {
        const auto& samples = page->samples();
        return static_cast<int>(std::find(samples.begin(), samples.end(), sample) - samples.begin());
    }
};

// One sample with its expected items. The order of the rows matters, since they are compared with
// the page's items position by position.
struct SampleCase {
    const char* sample;
    std::vector<ItemRow> rows;
};

// What the samples draw once built, in draw order, with the English user interface; the
// contact details' highlight lies elsewhere in Chinese.
const std::vector<SampleCase>& gobleSamples() {
    // Built on the first call and shared afterwards, so users must copy a row before altering it.
    // Each row holds name, shortened picture path, x, y, width, height and flags: the second row
    // of "dial" starts at y 1053, is 957 high and so ends at 2010. The test below also addresses
    // rows by number, the fifth of "dialing settings" and the sixth of "contact details", so
    // inserting a row before them means adjusting it.
    static const std::vector<SampleCase> cases = {
        {"dial",
         {{"background_vexo.9.png", "theme:background_vexo.9.png", 0, 0, 1080, 2160, ""},
          {"background color", "contacts/dial/background color.png", 0, 1053, 1080, 957, "sckh"},
          {"vexo_color_gray_1", "commonSetting/dial/vexo_color_gray_1.png", 0, 0, 1080, 333, "ck"},
          {"separator color", "commonSetting/dial/separator color.png", 0, 715, 1080, 26, "sckh"},
          {"highlight color", "commonSetting/dial/highlight color.png", 97, 2005, 169, 145, "ck"},
          {"highlight color", "contacts/dial/highlight color.png", 29, 333, 165, 705, "ckh"},
          {"vexo_primary", "commonSetting/dial/vexo_primary.png", 11, 93, 1061, 1871, "ckh"},
          {"vexo_color_gray_7", "commonSetting/dial/vexo_color_gray_7.png", 12, 774, 1060, 1382, "ck"},
          {"vexo_color_gray_10_?s.png", "commonSetting/dial/vexo_color_gray_10_?s.png", 0, 0, 1080, 2160, ""},
          {"dividing line", "commonSetting/dial/dividing line.png", 0, 499, 1080, 569, "ck"},
          {"dial_bg1.png", "contacts/dial/dial_bg1.png", 0, 0, 1080, 2160, "h"}}},
        {"dialing settings",
         {{"background_vexo.9.png", "theme:background_vexo.9.png", 0, 0, 1080, 2160, ""},
          {"preference_category_backgound.9.png", "theme:preference_category_backgound.9.png", 0, 215, 1080, 96, ""},
          {"preference_category_backgound.9.png", "theme:preference_category_backgound.9.png", 0, 904, 1080, 96, ""},
          {"background color", "commonSetting/dialing settings/background color.png", 0, 0, 1080, 215, "sck"},
          {"button box background", "commonSetting/dialing settings/button box background.png", 7, 1167, 1069, 153,
           "ck"},
          {"secondary icon text", "commonSetting/dialing settings/secondary icon text.png", 33, 225, 1031, 909, "ckh"},
          {"vexo_text_primary", "commonSetting/dialing settings/vexo_text_primary.png", 29, 105, 1033, 1805, "ck"},
          {"highlight color", "commonSetting/dialing settings/highlight color.png", 351, 424, 710, 1699, "ck"},
          {"dividing line", "commonSetting/dialing settings/dividing line.png", 11, 379, 1046, 1438, "ck"},
          {"dialing settings_bg1.png", "commonSetting/dialing settings/dialing settings_bg1.png", 0, 0, 1080, 2160, ""},
          {"vexo_color_gray_10_?s.png", "commonSetting/dialing settings/vexo_color_gray_10_?s.png", 0, 0, 1080, 2160,
           ""}}},
        {"contact list",
         {{"background_vexo.9.png", "theme:background_vexo.9.png", 0, 0, 1080, 2160, ""},
          {"background color", "contacts/contact list/background color.png", 823, 1777, 204, 215, "ckh"},
          {"searchview_background_white", "contacts/contact list/searchview_background_white.png", 0, 935, 1080, 24,
           "sck"},
          {"vexo_color_gray_1", "commonSetting/contact list/vexo_color_gray_1.png", 0, 0, 1080, 215, "sck"},
          {"separator color", "contacts/contact list/separator color.png", 2, 935, 1078, 24, "sckh"},
          {"dividing line", "commonSetting/contact list/dividing line.png", 120, 492, 907, 295, "ck"},
          {"search_bg_normal.9.png", "theme:search_bg_normal.9.png", 48, 243, 984, 96, ""},
          {"vexo_color_gray_7", "commonSetting/contact list/vexo_color_gray_7.png", 33, 233, 957, 1925, "ck"},
          {"vexo_primary", "commonSetting/contact list/vexo_primary.png", 13, 81, 1067, 1913, "ckh"},
          {"vexo_gray_2", "commonSetting/contact list/vexo_gray_2.png", 195, 843, 189, 65, "ck"},
          {"highlight color", "commonSetting/contact list/highlight color.png", 343, 394, 737, 1766, "ck"},
          {"contact list_bg1.png", "contacts/contact list/contact list_bg1.png", 0, 0, 1080, 2160, "h"},
          {"vexo_color_gray_10_?s.png", "commonSetting/contact list/vexo_color_gray_10_?s.png", 0, 0, 1080, 2160, ""},
          {"vexo_text_primary", "contacts/contact list/vexo_text_primary.png", 857, 397, 177, 1557, "ck"}}},
        {"contact details",
         {{"contact details_bg1.png", "commonSetting/contact details/contact details_bg1.png", 0, 0, 1080, 2160, ""},
          {"contact_detail_list_background.9.png", "theme:contact_detail_list_background.9.png", 0, 882, 1080, 2160,
           ""},
          {"background color", "commonSetting/contact details/background color.png", 0, 2010, 1080, 150, "sck"},
          {"secondary icon text", "commonSetting/contact details/secondary icon text.png", 501, 909, 249, 109, "ck"},
          {"vexo_primary", "commonSetting/contact details/vexo_primary.png", 61, 1041, 997, 1117, "ckh"},
          {"highlight color", "commonSetting/contact details/highlight color.png", 315, 922, 196, 103, "ck"},
          {"dividing line", "commonSetting/contact details/dividing line.png", 80, 1183, 983, 325, "ck"},
          {"first level icon text", "contacts/contact details/first level icon text.png", 9, 1021, 1057, 553,
           "ckh"}}},
    };
    return cases;
}

// Folds the two variants of a bar picture into one name, so a single table row fits whichever the
// page picked. Both endings are 7 characters long: "vexo_color_gray_10_ss.png" loses "_ss.png" and
// becomes "vexo_color_gray_10_?s.png". Other names come back unchanged.
std::string withoutBrightness(std::string name) {
    for (const char* bar : {"_ss.png", "_qs.png"})
        if (name.ends_with(bar))
            name = name.substr(0, name.size() - 7) + "_?s.png";
    return name;
}

TEST_F(SimpleGoblePageTest, SamplesAreTheGlobalSettingsGroupsAndNoneWithoutATheme) {
    openGoble();
    // With no theme open the page must still come up, with an empty list and an empty grid.
    EXPECT_TRUE(page->samples().empty());
    EXPECT_EQ(page->previewGrid()->cellCount(), 0);

    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    // The group is chosen again after the theme is opened, so that the page builds its samples
    // from it.
    choose("commonSetting");
    EXPECT_EQ(page->samples(),
              (std::vector<std::string>{"dial", "dialing settings", "contact list", "contact details"}));
    // One preview cell for each of the four samples.
    EXPECT_EQ(page->previewGrid()->cellCount(), 4);
}

TEST_F(SimpleGoblePageTest, EachSampleDrawsItsItemsInOrderInBothLanguages) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    // English comes first because the table holds the English positions. The second round keeps
    // the page and switches it to Chinese, which also tests that the samples are rebuilt on a page
    // already open.
    for (int language : {1, 0}) {
        useLanguage(language);
        if (page == nullptr)
            openGoble();
        else
            choose("commonSetting");
        for (const SampleCase& expected : gobleSamples()) {
            DrawPictureInfo* data = page->data(expected.sample);
            ASSERT_NE(data, nullptr);
            // The sizes must agree before the loop, which indexes the page's items by the table's
            // row numbers and would otherwise read past their end.
            ASSERT_EQ(data->items.size(), expected.rows.size()) << expected.sample;
            for (std::size_t i = 0; i < expected.rows.size(); ++i) {
                // A copy, so that the Chinese position set below does not end up in the shared
                // table and spoil later comparisons.
                ItemRow row = expected.rows[i];
                // The highlight of "contact details", its sixth item, is the one row that depends
                // on the language: at 315, 922 and 196 by 103 in English, at 342, 935 and 485 by
                // 1003 in Chinese. Name, picture and flags stay the same.
                if (language == 0 && std::string(expected.sample) == "contact details" && i == 5)
                    row = {row.name, row.picture, 342, 935, 485, 1003, row.flags};
                const SimpleItem& item = data->items[i];
                // Names the sample, the item counted from 1 and the language, so a failure inside
                // the three nested loops can be traced to a table row.
                const std::string where = std::string(expected.sample) + " #" + std::to_string(i + 1) + " (" +
                                          (language == 0 ? "cn" : "en") + ")";
                EXPECT_EQ(withoutBrightness(item.resourceName), row.name) << where;
                EXPECT_EQ(shortPath(item.picturePath), row.picture) << where;
                EXPECT_EQ((std::vector<int>{item.x, item.y, item.width, item.height}),
                          (std::vector<int>{row.x, row.y, row.width, row.height}))
                    << where;
                EXPECT_EQ(flagsOf(item), row.flags) << where;
            }
        }
        // The button box item has two further areas that join without a gap: the first starts at
        // 1316 and is 735 high, which ends at 2051, where the second begins with a height of 45.
        const std::vector<SimplePreviewArea>& box = page->data("dialing settings")->items[4].areas;
        ASSERT_EQ(box.size(), 2u);
        // The fifth number is 1 when the picture path is empty: the first area has no picture of
        // its own, while the second one does.
        EXPECT_EQ((std::vector<int>{box[0].x, box[0].y, box[0].width, box[0].height, box[0].picturePath.empty()}),
                  (std::vector<int>{12, 1316, 1057, 735, 1}));
        EXPECT_EQ((std::vector<int>{box[1].x, box[1].y, box[1].width, box[1].height}),
                  (std::vector<int>{12, 2051, 1057, 45}));
        EXPECT_EQ(box[1].resourceKey, "button box background_sub1");
        EXPECT_EQ(shortPath(box[1].picturePath), "commonSetting/dialing settings/button box background_sub1.png");
        EXPECT_EQ(page->data("dial")->hotspots.size(), 12u);
        expectPicturesCoverTheirItems();
    }
}

TEST_F(SimpleGoblePageTest, AnEditedColourIsCarriedToTheItemsThatShowItUnderOtherNames) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openGoble();
    struct Case {
        const char* sample;
        const char* label;
        const char* colour;
        std::vector<std::pair<const char*, const char*>> carried;
    };
    // Each case edits one entry and lists the items elsewhere that show the same colour under
    // another name. The last label, "first level icon text", is not an item of "dialing settings"
    // at all; its colour appears there as "vexo_text_primary".
    const Case cases[] = {
        {"dial", "background color", "#ff102030", {{"dial", "vexo_color_gray_1"}, {"contact list", "vexo_color_gray_1"}}},
        {"contact details",
         "secondary icon text",
         "#ff405060",
         {{"dial", "vexo_color_gray_7"}, {"contact list", "vexo_color_gray_7"}}},
        {"dialing settings", "first level icon text", "#ff708090", {{"dialing settings", "vexo_text_primary"}}},
    };
    for (const Case& c : cases) {
        // The new value is stored in the theme before the page is told. The handler receives the
        // sample, the label and the index but no colour, so it has to find the colour already
        // stored.
        g_currentTheme->setSimpleModeValue({"commonSetting", c.sample, c.label}, c.colour);
        page->onColorChanged(sys::utf8ToWide(c.sample), sys::utf8ToWide(c.label), indexOf(c.sample));
        std::string text = c.colour;
        const zth::gdiplus::ARGB expected = TextToColor(text);
        for (const auto& [sample, name] : c.carried) {
            // The data and the drawn preview are checked separately, because an updated item in
            // the data does not prove that the preview was refreshed as well.
            EXPECT_EQ(colourOf(sample, name), expected) << c.label << " -> " << sample << ": " << name;
            ASSERT_NE(drawn(indexOf(sample)), nullptr);
            EXPECT_EQ(drawn(indexOf(sample))->findItemByName(name)->colour, expected)
                << "drawn " << sample << ": " << name;
        }
    }
}

TEST_F(SimpleGoblePageTest, PointingAtTheDialsBackgroundColourMarksTheItemsOfEverySampleThatShowIt) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openGoble();
    // The row's control name is made of its parts joined by "|": the kind, the group, the sample,
    // the label and the column. Renaming any of them makes the lookup return null.
    CControlUI* row = pm().FindControl(L"color|commonSetting|dial|background color|color list name");
    ASSERT_NE(row, nullptr);
    // Pairs of preview index and item name. One entry of the colour list is shown in all four
    // samples, as "vexo_color_gray_1" in 0 and 2 and as "background color" in 1 and 3.
    const std::vector<std::pair<int, const char*>> marked = {
        {0, "vexo_color_gray_1"}, {1, "background color"}, {2, "vexo_color_gray_1"}, {3, "background color"}};

    // The enter and leave notifications are sent directly with the row as sender, so the test does
    // not depend on where the list lies or how far it is scrolled.
    pm().SendNotify(row, kListItemMouseEnter);
    for (const auto& [index, name] : marked) {
        const SimpleItem* item = drawn(index)->findItemByName(name);
        ASSERT_NE(item, nullptr) << index << ": " << name;
        EXPECT_TRUE(item->useAlternateColour) << index << ": " << name;
        EXPECT_EQ(item->alternateColour, 0xFF9FCEFFu) << index << ": " << name;
    }
    // Items of other entries stay as they are.
    EXPECT_FALSE(drawn(2)->findItemByName("vexo_color_gray_7")->useAlternateColour);

    pm().SendNotify(row, kListItemMouseLeave);
    // After leaving, the marking colour must be gone from each item. The colour itself is
    // compared, not the flag that switches it on.
    for (const auto& [index, name] : marked)
        EXPECT_NE(drawn(index)->findItemByName(name)->alternateColour, 0xFF9FCEFFu) << index << ": " << name;
}

TEST_F(SimpleGoblePageTest, AReplacedPictureIsStoredForSevenModulesAndRepaintsThreePreviews) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openGoble();
    // The new picture lies in the program folder, outside the theme, so the files found in the
    // theme later can only be there because the page stored them.
    const std::string picture = programFolder() + "background_vexo.9.png";
    // The size 12 by 6 serves as a fingerprint: reading a width of 12 from a stored file shows
    // that it is the new picture.
    writeSamplePng(picture, 12, 6);
    const std::wstring path = sys::utf8ToWide(picture);

    // The change is reported for sample 0 alone, yet it must reach the other samples too. A result
    // of 0 means that storing succeeded for the modules.
    EXPECT_EQ(page->onPictureChanged(0, L"background_vexo.9.png", path, 0, 0), 0);
    // The list of modules comes from the page class itself, so a module added there is checked
    // here as well.
    for (const char* module : CSimpleGoblePage::kPictureModules) {
        const std::wstring stored = GetThemeResourceFilePath({module, "commonSetting", "image"}, "background_vexo.9.png");
        EXPECT_EQ(sys::readPngSize(sys::wideToUtf8(stored)).width, 12u) << module;
    }
    // Indices 0 to 2 are the samples that draw this background; "contact details" has a background
    // picture of its own and is left out. The drawn items point at the picked file, not at a
    // stored copy.
    for (int index : {0, 1, 2})
        EXPECT_EQ(drawn(index)->findItemByName("background_vexo.9.png")->picturePath, path) << index;
}

// Any module's failed store is reported now, not only the contacts' or the telecom's.
TEST_F(SimpleGoblePageTest, AFailedStoreForAnyModuleIsReported) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openGoble();
    // The folder that would receive the launcher's copy, derived from the path of the picture
    // inside it.
    const fs::path launcherFolder =
        fs::path(GetThemeResourceFilePath({"launcher", "commonSetting", "image"}, "background_vexo.9.png"))
            .parent_path();
    fs::remove_all(launcherFolder);
    // A plain file now bears the folder's name, so nothing can be created beneath it and storing
    // for the launcher must fail. The temporary stream is closed at the end of the statement,
    // which puts the obstacle on disk before the page tries to write.
    std::ofstream(launcherFolder) << "in the way";
    const std::string picture = programFolder() + "background_vexo.9.png";
    writeSamplePng(picture, 12, 6);

    // One failed module is enough for a result other than 0, even though the others were stored.
    EXPECT_NE(page->onPictureChanged(0, L"background_vexo.9.png", sys::utf8ToWide(picture), 0, 0), 0);
    // The contacts and the modules after the launcher still received it.
    for (const char* module : {"contacts", "telecom"}) {
        // Reading the size from these two modules shows that the failure did not stop the
        // remaining copies.
        const std::wstring stored = GetThemeResourceFilePath({module, "commonSetting", "image"}, "background_vexo.9.png");
        EXPECT_EQ(sys::readPngSize(sys::wideToUtf8(stored)).width, 12u) << module;
    }
}

TEST_F(SimpleGoblePageTest, PreviewGridInBothLanguages) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    recolour = true;
    for (int language : {0, 1}) {
        useLanguage(language);
        // The first round opens the page, the second reuses it and selects the group again, so the
        // picture shows samples built for the new language.
        if (page == nullptr)
            openGoble();
        else
            choose("commonSetting");
        savePicture(hwnd, std::string("simpleGoblePage-") + (language == 0 ? "zh" : "en") + ".png");
        // Checks the layout in each language, since texts of different length can overlap or be
        // cut off in one and not in the other.
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
