// The preview tables' icons of the maker's own apps are icons the theme model gives every theme the
// table is drawn for, so that no place of a preview stays empty for want of one.
#include "modules/global_icons/iconNameTables.h"

#include <gtest/gtest.h>

#include <string>

#include "model/theme/themeResource.h"
#include "support/pageFixture.h"

namespace zth::test {
namespace {

// Checks the preview icon tables against real themes and against the rules that pick a table. The
// fixture's test opens a template theme for each version and language edition a table is drawn for
// and looks up the table's maker icons among that theme's static system icons. The second test
// opens no theme: it pins the table lengths and which table comes back for an index, a version and
// a language.
class IconNameTablesTest : public PageTest {};

TEST_F(IconNameTablesTest, MakerIconsOfEachTableExistInItsThemes) {
    struct Case {
        const char* table;
        std::span<const char* const> names;
        std::vector<int> versions;
        // The UI language the table is drawn for, which goes with the edition of the same language.
        std::vector<bool> chineseEditions;
    };
    // The loops below pair each version of a row with each of its editions, so row F, with three
    // versions and two editions, opens six themes, and row C just one.
    const Case cases[] = {
        {"A", SystemIconTableA(), {kVersionVexo50, kVersionVexo80}, {true, false}},
        {"B", SystemIconTableB(), {kVersionVexo50, kVersionVexo80}, {true, false}},
        {"C", SystemIconTableC(), {kVersionVexo91}, {true}},
        {"D", SystemIconTableD(), {kVersionVexo91}, {true, false}},
        {"E", SystemIconTableE(), {kVersionVexo91}, {false}},
        {"F", SystemIconTableF(), {kVersionVexo50, kVersionVexo80, kVersionVexo91}, {true, false}},
        {"static, older, Chinese", StaticPreviewIcons(kVersionVexo80, 0), {kVersionVexo50, kVersionVexo80}, {true}},
        {"static, older, English", StaticPreviewIcons(kVersionVexo80, 1), {kVersionVexo50, kVersionVexo80}, {false}},
        {"static, VEXO9.1, Chinese", StaticPreviewIcons(kVersionVexo91, 0), {kVersionVexo91}, {true}},
        {"static, VEXO9.1, English", StaticPreviewIcons(kVersionVexo91, 1), {kVersionVexo91}, {false}},
        {"dock", DockIconNames(), {kVersionVexo50, kVersionVexo80, kVersionVexo91}, {true, false}},
    };
    for (const Case& c : cases)
        for (int version : c.versions)
            for (bool chinese : c.chineseEditions) {
                // The check is fatal because the next line goes through g_currentTheme; a failure
                // ends the whole test, later tables included.
                ASSERT_NE(openTemplateTheme(version, false, chinese), nullptr);
                const StringMap icons = g_currentTheme->getChildren({"icons", "system", "static"});
                ASSERT_FALSE(icons.empty());
                for (const char* name : c.names) {
                    // Names without this prefix are passed over, so a theme may lack them and the
                    // test still holds.
                    if (!std::string(name).starts_with("com.quelta."))
                        continue;
                    EXPECT_EQ(icons.count(name), 1u)
                        << c.table << ": " << name << " on version " << version << (chinese ? " CN" : " EN");
                }
            }
}

TEST(IconNameTables, TableLengthsAndPicksByVersionAndLanguage) {
    EXPECT_EQ(SystemIconTableA().size(), 8u);
    EXPECT_EQ(SystemIconTableB().size(), 6u);
    EXPECT_EQ(SystemIconTableC().size(), 16u);
    EXPECT_EQ(SystemIconTableD().size(), 6u);
    EXPECT_EQ(SystemIconTableE().size(), 12u);
    EXPECT_EQ(SystemIconTableF().size(), 4u);
    // Comparing data() shows that the very same table came back. Lengths could not tell them
    // apart, since B and D both hold 6 names.
    EXPECT_EQ(SystemIconTable(0, kVersionVexo91, 1).data(), SystemIconTableE().data());
    EXPECT_EQ(SystemIconTable(0, kVersionVexo91, 0).data(), SystemIconTableC().data());
    EXPECT_EQ(SystemIconTable(0, kVersionVexo50, 1).data(), SystemIconTableA().data());
    EXPECT_EQ(SystemIconTable(1, kVersionVexo91, 0).data(), SystemIconTableD().data());
    EXPECT_EQ(SystemIconTable(1, kVersionVexo80, 0).data(), SystemIconTableB().data());
    EXPECT_EQ(SystemIconTable(2, kVersionVexo50, 0).data(), SystemIconTableF().data());
    EXPECT_EQ(StaticPreviewIcons(kVersionVexo80, 0).size(), 16u);
    EXPECT_EQ(StaticPreviewIcons(kVersionVexo91, 1).size(), 12u);
}

}  // namespace
}  // namespace zth::test
