// The contacts simple page on VEXO9.1 template themes: its samples and what they draw, the colours
// carried between samples, the dial keys' pictures and the divider stored for the phone app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editkit/simple/pictureItem.h"
#include "model/theme/themeResource.h"
#include "modules/contacts/simpleContactsPage.h"
#include "support/simpleSamplePageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Checks the contacts simple page at two levels: the sample data behind it (items with place,
// flags and colour, and the dial's key hotspots) and the preview cells drawn from that data. A
// test opens a VEXO9.1 template theme and chooses the contacts module, which fills the samples;
// then it changes a colour or picture through the page's handlers, or sends a hint notification,
// and reads the result back. Samples are addressed by name in the data but by position in the
// handlers and cells, so their order matters. The page pointer belongs to the base fixture and is
// null until the page is first opened.
class SimpleContactsPageTest : public SimpleSamplePageTest<CSimpleContactsPage> {
protected:
    // Opens the page and chooses its module in one go. Most tests open the theme first; where the
    // theme comes later, or the language changes, choose("contacts") has to be called again for
    // the samples to follow.
    Probe* openContacts() {
        openPage(L"ResEditContactsBtn");
        choose("contacts");
        return page;
    }
    // The colour of the sample's first item of that name.
    zth::gdiplus::ARGB colourOf(const std::string& sample, const std::string& name) {
        // The first match wins, and names can repeat within a sample. The dial has two items named
        // "highlight color", and this returns the colour of the one at 97, 2005, not of the one at
        // 29, 333.
        for (const SimpleItem& item : page->data(sample)->items)
            if (item.resourceName == name)
                return item.colour;
        // The failure is recorded but does not stop the test, so 0 goes back to the caller and a
        // comparison made with it may report a second failure.
        ADD_FAILURE() << "no item " << name << " in " << sample;
        return 0;
    }
};

// The rows are compared with the sample's items by index, so a row's place in the list is part of
// what is checked, and inserting one shifts those after it.
struct SampleCase {
    const char* sample;
    // A row holds the name, the shortened picture path, x, y, width and height, then the flags as
    // flagsOf spells them.
    std::vector<ItemRow> rows;
};

// What the samples draw once built, in draw order, with the English user interface; the
// contact details' highlight lies elsewhere in Chinese.
const std::vector<SampleCase>& contactsSamples() {
    // Built on the first call and shared from then on, so a test that needs a variant must change
    // a copy. Sizes are the items' own and not cut to the screen: the contact details' list
    // background starts at 882 and is 2160 high, so it ends at 3042.
    static const std::vector<SampleCase> cases = {
        {"dial",
         {{"background_vexo.9.png", "theme:background_vexo.9.png", 0, 0, 1080, 2160, ""},
          {"background color", "contacts/dial/background color.png", 0, 1053, 1080, 957, "sck"},
          {"vexo_color_gray_1", "commonSetting/dial/vexo_color_gray_1.png", 0, 0, 1080, 333, "sck"},
          {"separator color", "contacts/dial/separator color.png", 0, 715, 1080, 26, "sck"},
          {"vexo_color_gray_10_?s.png", "contacts/dial/vexo_color_gray_10_?s.png", 0, 0, 1080, 2160, ""},
          {"highlight color", "commonSetting/dial/highlight color.png", 97, 2005, 169, 145, "ckh"},
          {"highlight color", "contacts/dial/highlight color.png", 29, 333, 165, 705, "ck"},
          {"vexo_primary", "commonSetting/dial/vexo_primary.png", 11, 93, 1061, 1871, "ck"},
          {"vexo_color_gray_7", "commonSetting/dial/vexo_color_gray_7.png", 12, 774, 1060, 1382, "ck"},
          {"dividing line", "commonSetting/dial/dividing line.png", 0, 499, 1080, 569, "ckh"},
          {"dial_bg1.png", "contacts/dial/dial_bg1.png", 0, 0, 1080, 2160, ""}}},
        {"contact list",
         {{"background_vexo.9.png", "theme:background_vexo.9.png", 0, 0, 1080, 2160, ""},
          {"background color", "contacts/contact list/background color.png", 823, 1777, 204, 215, "ck"},
          {"searchview_background_white", "contacts/contact list/searchview_background_white.png", 0, 935, 1080, 24,
           "sck"},
          {"vexo_color_gray_1", "commonSetting/contact list/vexo_color_gray_1.png", 0, 0, 1080, 215, "sck"},
          {"separator color", "contacts/contact list/separator color.png", 2, 935, 1078, 24, "sck"},
          {"dividing line", "commonSetting/contact list/dividing line.png", 120, 492, 907, 295, "ckh"},
          {"search_bg_normal.9.png", "theme:search_bg_normal.9.png", 48, 243, 984, 96, ""},
          {"vexo_color_gray_7", "commonSetting/contact list/vexo_color_gray_7.png", 33, 233, 957, 1925, "ck"},
          {"vexo_primary", "commonSetting/contact list/vexo_primary.png", 13, 81, 1067, 1913, "ck"},
          {"vexo_gray_2", "commonSetting/contact list/vexo_gray_2.png", 195, 843, 189, 65, "ck"},
          {"highlight color", "commonSetting/contact list/highlight color.png", 343, 394, 737, 1766, "ckh"},
          {"contact list_bg1.png", "contacts/contact list/contact list_bg1.png", 0, 0, 1080, 2160, ""},
          {"vexo_color_gray_10_?s.png", "contacts/contact list/vexo_color_gray_10_?s.png", 0, 0, 1080, 2160, ""},
          {"vexo_text_primary", "contacts/contact list/vexo_text_primary.png", 857, 397, 177, 1557, "ck"}}},
        {"contact details",
         {{"contact details_bg1.png", "commonSetting/contact details/contact details_bg1.png", 0, 0, 1080, 2160, ""},
          {"contact_detail_list_background.9.png", "theme:contact_detail_list_background.9.png", 0, 882, 1080, 2160,
           ""},
          {"background color", "commonSetting/contact details/background color.png", 0, 2010, 1080, 150, "sckh"},
          {"secondary icon text", "commonSetting/contact details/secondary icon text.png", 501, 909, 249, 109, "ckh"},
          {"vexo_primary", "commonSetting/contact details/vexo_primary.png", 61, 1041, 997, 1117, "ck"},
          {"highlight color", "commonSetting/contact details/highlight color.png", 315, 922, 196, 103, "ckh"},
          {"dividing line", "commonSetting/contact details/dividing line.png", 80, 1183, 983, 325, "ckh"},
          {"first level icon text", "contacts/contact details/first level icon text.png", 9, 1021, 1057, 553, "ck"}}},
        {"new contact",
         {{"background_vexo.9.png", "theme:background_vexo.9.png", 0, 0, 1080, 2160, ""},
          {"vexo_color_gray_1", "contacts/new contact/vexo_color_gray_1.png", 0, 0, 1080, 215, "sck"},
          {"vexo_color_gray_4", "contacts/new contact/vexo_color_gray_4.png", 404, 974, 657, 498, "ck"},
          {"vexo_primary", "contacts/new contact/vexo_primary.png", 5, 89, 1049, 1337, "ck"},
          {"textfield_default_linear_vexo.9.png", "theme:textfield_default_linear_vexo.9.png", 169, 595, 864, 96, ""},
          {"textfield_default_linear_vexo.9.png", "theme:textfield_default_linear_vexo.9.png", 169, 752, 864, 96, ""},
          {"first level icon text", "contacts/new contact/first level icon text.png", 15, 439, 917, 993, "ck"},
          {"vexo_control_hightlight", "contacts/new contact/vexo_control_hightlight.png", 144, 1468, 600, 79, "ckh"},
          {"new contact_bg1.png", "contacts/new contact/new contact_bg1.png", 0, 0, 1080, 2160, ""},
          {"vexo_color_gray_10_?s.png", "contacts/new contact/vexo_color_gray_10_?s.png", 0, 0, 1080, 2160, ""}}},
    };
    return cases;
}

// Puts one common mark in place of the two endings a name can have, so that one table serves both:
// "vexo_color_gray_10_qs.png" and "vexo_color_gray_10_ss.png" both become
// "vexo_color_gray_10_?s.png". A name with neither ending comes back unchanged.
std::string withoutBrightness(std::string name) {
    // Both endings are 7 characters long, which is the 7 cut off below. The replacement matches
    // neither ending, so a name changed in the first round is left alone in the second.
    for (const char* bar : {"_ss.png", "_qs.png"})
        if (name.ends_with(bar))
            name = name.substr(0, name.size() - 7) + "_?s.png";
    return name;
}

TEST_F(SimpleContactsPageTest, SamplesAreTheDialContactListDetailsAndNewContactAndNoneWithoutATheme) {
    openContacts();
    EXPECT_TRUE(page->samples().empty());
    EXPECT_EQ(page->previewGrid()->cellCount(), 0);

    // The theme is opened while the page is already showing, so the module is chosen again before
    // the samples are read.
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    choose("contacts");
    // The order is checked as well as the names, because other tests use the positions: 0 is the
    // dial and 1 the contact list in onPictureChanged and drawn.
    EXPECT_EQ(page->samples(), (std::vector<std::string>{"dial", "contact list", "contact details", "new contact"}));
    EXPECT_EQ(page->previewGrid()->cellCount(), 4);
}

TEST_F(SimpleContactsPageTest, EachSampleDrawsItsItemsInOrderInBothLanguages) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    // 1 is English and 0 Chinese. The page survives from the first round to the second, so the
    // Chinese round also shows that choosing the module again rebuilds the samples for the new
    // language.
    for (int language : {1, 0}) {
        useLanguage(language);
        if (page == nullptr)
            openContacts();
        else
            choose("contacts");
        for (const SampleCase& expected : contactsSamples()) {
            DrawPictureInfo* data = page->data(expected.sample);
            ASSERT_NE(data, nullptr);
            // Has to stop the test on a mismatch, since the loop below indexes the items by the
            // row count.
            ASSERT_EQ(data->items.size(), expected.rows.size()) << expected.sample;
            for (std::size_t i = 0; i < expected.rows.size(); ++i) {
                // A copy, because the table is shared by both rounds and the Chinese place must
                // not be written into it.
                ItemRow row = expected.rows[i];
                // Index 5 is the contact details' highlight colour, which the failure text calls
                // #6 as it counts from 1. In English it lies at 315, 922 with 196 x 103, in
                // Chinese at 342, 935 with 485 x 1003; name, picture and flags stay the same.
                const bool chineseHighlight =
                    language == 0 && std::string(expected.sample) == "contact details" && i == 5;
                if (chineseHighlight)
                    row = {row.name, row.picture, 342, 935, 485, 1003, row.flags};
                const SimpleItem& item = data->items[i];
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
        // The areas of the bands and separators, and the dial's twelve key slots.
        const auto areasOf = [this](const char* sample, std::size_t index) {
            // The index is the item's place in draw order, from 0: 2 on the dial and 3 on the
            // contact list are the vexo_color_gray_1 bands, 4 on the contact list is the
            // separator. Each area is also expected to be marked fillOnly.
            std::vector<std::vector<int>> areas;
            for (const SimplePreviewArea& area : page->data(sample)->items[index].areas) {
                EXPECT_TRUE(area.fillOnly);
                areas.push_back({area.x, area.y, area.width, area.height});
            }
            return areas;
        };
        // The item itself covers the top band, 0 to 333. Its extra area is the band at the bottom,
        // from 2010 to 2010 + 150 = 2160.
        EXPECT_EQ(areasOf("dial", 2), (std::vector<std::vector<int>>{{0, 2010, 1080, 150}}));
        EXPECT_EQ(areasOf("contact list", 3), (std::vector<std::vector<int>>{{0, 2010, 1080, 150}}));
        // Two more separators below the item's own at 935. They start at x 0 and are 1080 wide,
        // while the item starts at 2 and is 1078 wide, so the areas cannot be derived from the
        // item's rectangle.
        EXPECT_EQ(areasOf("contact list", 4),
                  (std::vector<std::vector<int>>{{0, 1273, 1080, 23}, {0, 1609, 1080, 24}}));
        const std::vector<SimplePreviewHotspot>& keys = page->data("dial")->hotspots;
        // Guards the loop below, which reads names by the index of the key and would run past the
        // twelve names if there were more keys.
        ASSERT_EQ(keys.size(), 12u);
        const std::vector<std::string> names = {"dial_num_1_blk.png", "dial_num_2_blk.png", "dial_num_3_blk.png",
                                                "dial_num_4_blk.png", "dial_num_5_blk.png", "dial_num_6_blk.png",
                                                "dial_num_7_blk.png", "dial_num_8_blk.png", "dial_num_9_blk.png",
                                                "xing.png",           "dial_num_0_blk.png", "jing.png"};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].resourceName, names[i]);
            // Three keys to a row, 324 apart: key 5 has index 4, so its x is 125 + 1 * 324 = 449.
            EXPECT_EQ(keys[i].x, 125 + static_cast<int>(i % 3) * 324) << names[i];
            // The first three rows are 180 apart, so key 5 lies at 1093 + 1 * 180 = 1273. The last
            // row has its own value because it breaks the step by one: 1093 + 3 * 180 would give
            // 1633, not 1632.
            EXPECT_EQ(keys[i].y, i < 9 ? 1093 + static_cast<int>(i / 3) * 180 : 1632) << names[i];
            EXPECT_EQ(keys[i].width, 182);
            EXPECT_EQ(keys[i].height, 130);
            EXPECT_TRUE(keys[i].fitPicture);
            EXPECT_EQ(shortPath(keys[i].picturePath), "theme:" + names[i]);
        }
        expectPicturesCoverTheirItems();
    }
}

TEST_F(SimpleContactsPageTest, AnEditedColourIsCarriedToTheItemsThatShowItUnderOtherNames) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openContacts();
    // One edit: the sample and label name the colour that is changed, which need not be an item's
    // name. The contact list draws no item called "first level icon text", yet its label reaches
    // vexo_primary and vexo_gray_2 there.
    struct Case {
        const char* sample;
        const char* label;
        const char* colour;
        // The items that take the colour, and one that keeps its own.
        std::vector<std::pair<const char*, const char*>> carried;
        // Chosen to be easy to confuse with the edited one, mostly by bearing the same name on
        // another sample, so that carrying a colour by name alone would fail the test.
        std::pair<const char*, const char*> kept;
    };
    // The cases run on one page without a reset, so colours changed by an earlier case are still
    // in place in a later one. The last case carries nothing and checks just that the contact
    // list's highlight keeps its colour.
    const Case cases[] = {
        {"contact list",
         "first level icon text",
         "#ff112233",
         {{"dial", "vexo_primary"},
          {"contact list", "vexo_primary"},
          {"contact list", "vexo_gray_2"},
          {"contact details", "vexo_primary"},
          {"new contact", "vexo_primary"}},
         {"new contact", "first level icon text"}},
        {"dial", "background color", "#ff445566", {{"contact list", "searchview_background_white"}},
         {"contact list", "background color"}},
        {"dial", "separator color", "#ff778899", {{"contact list", "separator color"}}, {"dial", "vexo_primary"}},
        {"dial", "highlight color", "#ffaabbcc", {}, {"contact list", "highlight color"}},
    };
    for (const Case& c : cases) {
        // The new colour goes into the theme before the page is told, since onColorChanged gets
        // the sample and label but not the colour.
        g_currentTheme->setSimpleModeValue({"contacts", c.sample, c.label}, c.colour);
        // Read anew for each case rather than once at the start: the dial's vexo_primary takes
        // #ff112233 in the first case and is the item that must not change in the third.
        const zth::gdiplus::ARGB kept = colourOf(c.kept.first, c.kept.second);
        page->onColorChanged(sys::utf8ToWide(c.sample), sys::utf8ToWide(c.label), 0);
        std::string text = c.colour;
        const zth::gdiplus::ARGB expected = TextToColor(text);
        for (const auto& [sample, name] : c.carried) {
            const auto& items = page->data(sample)->items;
            const auto item = std::find_if(items.begin(), items.end(),
                                           [&](const SimpleItem& it) { return it.resourceName == name; });
            // Stops the test before the iterator is dereferenced when the sample has no item of
            // that name.
            ASSERT_NE(item, items.end()) << sample << ": " << name;
            EXPECT_EQ(item->colour, expected) << c.label << " -> " << sample << ": " << name;
            // The drawn cell shows it too.
            const int index = static_cast<int>(
                std::find(page->samples().begin(), page->samples().end(), sample) - page->samples().begin());
            // The cell's index is the sample's position in samples(), so "contact list" gives 1.
            // Data and cell are checked apart because the cell holds an item of its own to be
            // updated.
            ASSERT_NE(drawn(index), nullptr);
            EXPECT_EQ(drawn(index)->findItemByName(name)->colour, expected) << sample << ": " << name;
        }
        EXPECT_EQ(colourOf(c.kept.first, c.kept.second), kept)
            << c.label << " leaves " << c.kept.first << ": " << c.kept.second;
    }
}

TEST_F(SimpleContactsPageTest, ReplacingADialKeysPictureSwitchesItsSlotBetweenNormalAndPressed) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openContacts();
    // Just text to be found again in the slot: the test writes no files at these paths.
    const std::wstring pressed = L"/p/dial_num_5_blk_press.png";
    const std::wstring normal = L"/p/dial_num_5_blk.png";
    struct Step {
        const wchar_t* name;
        const std::wstring* path;
        const char* shown;
    };
    // The order matters, as a step starts from the slot the one before it left. The second step
    // gives the name already shown with a different path, and the fourth addresses key 3, so key 5
    // must stay as the third step left it.
    const Step steps[] = {
        {L"dial_num_5_blk_press.png", &pressed, "dial_num_5_blk_press.png"},
        // The key already shows it: nothing changes.
        {L"dial_num_5_blk_press.png", &normal, "dial_num_5_blk_press.png"},
        {L"dial_num_5_blk.png", &normal, "dial_num_5_blk.png"},
        // Key 3's pressed picture has no underscore.
        {L"dial_num_3_blkpress.png", &pressed, "dial_num_5_blk.png"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(page->onPictureChanged(0, step.name, *step.path, 0, 0), 0);
        // Slots count from 0 in the order 1 to 9, xing, 0, jing, so key 5 is slot 4 and key 3 is
        // slot 2.
        const SimplePreviewHotspot& key5 = page->data("dial")->hotspots[4];
        EXPECT_EQ(key5.resourceName, step.shown) << sys::wideToUtf8(step.name);
        // The drawn cell finds its points by name, so the point must have been renamed together
        // with the slot in the data.
        EXPECT_NE(drawn(0)->findPoint(step.shown), nullptr) << sys::wideToUtf8(step.name);
    }
    EXPECT_EQ(page->data("dial")->hotspots[4].picturePath, normal);
    EXPECT_EQ(page->data("dial")->hotspots[2].resourceName, "dial_num_3_blkpress.png");
    EXPECT_EQ(page->data("dial")->hotspots[2].picturePath, pressed);
    // Not on another sample.
    EXPECT_EQ(page->onPictureChanged(1, L"dial_num_1_blk_press.png", pressed, 0, 0), 0);
    EXPECT_EQ(page->data("dial")->hotspots[0].resourceName, "dial_num_1_blk.png");
}

TEST_F(SimpleContactsPageTest, TheDialsDividerIsStoredForThePhoneAppAndItsCodeReturned) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    openContacts();
    // The width of 12 serves as the mark by which the stored divider is recognised later.
    const std::string picture = programFolder() + "divider.9.png";
    writeSamplePng(picture, 12, 6);
    // Asks for the path and reads the size from disk on each call, so it reports what is stored at
    // that moment rather than what was there when the page opened.
    const auto phoneDividerWidth = [] {
        const std::wstring stored = GetThemeResourceFilePath({"phone", "image"}, "preference_category_backgound.9.png");
        return sys::readPngSize(sys::wideToUtf8(stored)).width;
    };
    const unsigned before = phoneDividerWidth();
    // If the template's own divider were 12 wide too, the checks below could not tell a stored
    // picture from an untouched one.
    ASSERT_NE(before, 12u);

    // Chosen on the contact list, the page leaves it to the base.
    EXPECT_EQ(page->onPictureChanged(1, L"preference_category_backgound.9.png", sys::utf8ToWide(picture), 0, 0), 0);
    EXPECT_EQ(phoneDividerWidth(), before);

    EXPECT_EQ(page->onPictureChanged(0, L"preference_category_backgound.9.png", sys::utf8ToWide(picture), 0, 0), 0);
    EXPECT_EQ(phoneDividerWidth(), 12u);
    // A file the theme refuses: its code comes back.
    const std::string text = programFolder() + "divider.txt";
    // The stream is a temporary and closes at the end of this statement, so the text is fully
    // written before the page is given the file.
    std::ofstream(text) << "no picture";
    EXPECT_NE(page->onPictureChanged(0, L"preference_category_backgound.9.png", sys::utf8ToWide(text), 0, 0), 0);
}

TEST_F(SimpleContactsPageTest, AKeyPictureTheThemeLacksShowsThePlaceholder) {
    ThemeResource* theme = openTemplateTheme(kVersionVexo91);
    ASSERT_NE(theme, nullptr);
    const std::wstring seven = GetThemeResourceFilePath({"contacts", "image"}, "dial_num_7_blk.png");
    // Removed before the page is opened, so that the samples are built without it. The remove
    // returns false for a file that was not there, so the assertion also proves the template has
    // this picture.
    ASSERT_TRUE(fs::remove(fs::path(seven)));
    openContacts();
    const std::vector<SimplePreviewHotspot>& keys = page->data("dial")->hotspots;
    ASSERT_EQ(keys.size(), 12u);
    for (const SimplePreviewHotspot& key : keys) {
        // The slot keeps the name of the missing picture and changes its path alone, so the key
        // can still be found by name; the other eleven keep their theme pictures.
        if (key.resourceName == "dial_num_7_blk.png")
            EXPECT_EQ(sys::wideToUtf8(key.picturePath), programFolder() + "skin/ZRThemeDesign/png/add-number.png");
        else
            EXPECT_EQ(shortPath(key.picturePath), "theme:" + key.resourceName);
    }
    // The comparison above is between texts, so this makes sure the file they name exists.
    EXPECT_TRUE(fs::is_regular_file(programFolder() + "skin/ZRThemeDesign/png/add-number.png"));
}

TEST_F(SimpleContactsPageTest, PointingAtEitherPictureOfAKeyMarksItsSlot) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    openContacts();
    // Both names must mark the same slot, which shows the normal picture throughout; the pressed
    // name therefore has to be matched to the key and not to the name the slot bears.
    for (const char* picture : {"dial_num_5_blk_press.png", "dial_num_5_blk.png"}) {
        CPictureItem row(85, 85);
        SimplePictureEntry entry;
        entry.moduleName = L"contacts";
        entry.moduleTitle = L"dial";
        entry.pictureName = sys::utf8ToWide(picture);
        row.setData(0, 0, entry);
        pm().SendNotify(&row, kNotifyPicHint);
        EXPECT_TRUE(drawn(0)->findPoint("dial_num_5_blk.png")->selected) << picture;
        EXPECT_FALSE(drawn(0)->findPoint("dial_num_4_blk.png")->selected) << picture;
        // Clears the mark before the second name is tried; otherwise a mark left from the first
        // would let the second pass without being matched.
        pm().SendNotify(&row, kNotifyPicHintReset);
        EXPECT_FALSE(drawn(0)->findPoint("dial_num_5_blk.png")->selected) << picture;
    }
}

TEST_F(SimpleContactsPageTest, PreviewGridInBothLanguages) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91), nullptr);
    recolour = true;
    for (int language : {0, 1}) {
        useLanguage(language);
        if (page == nullptr)
            openContacts();
        else
            choose("contacts");
        // Saved before the check, so a picture of each language is there to look at even when the
        // layout has findings.
        savePicture(hwnd, std::string("simpleContactsPage-") + (language == 0 ? "zh" : "en") + ".png");
        EXPECT_LAYOUT_CLEAN(pm().GetRoot());
    }
}

}  // namespace
}  // namespace zth::test
