// The skin checker that page tests use: every layout builds, and looked-up names exist.
#include "support/skinLayoutCheck.h"

#include <gtest/gtest.h>

#include "support/tempDir.h"

namespace zth::test {
namespace {

// Runs checkSkinLayouts twice over one small skin folder and compares the problems it returns, in
// order, with those expected.
TEST(SkinLayoutCheckTest, ReportsLayoutsThatDoNotBuildAndNamesThatAreMissing) {
    TempDir skin;
    // The names sit at several depths and one is not ASCII, so finding them all takes a walk of
    // the whole tree.
    skin.write("skin.xml",
               "<Window size='10,10'><VerticalLayout name='root'>"
               "<resPreviewPage name='page'><Button name='okbtn'/></resPreviewPage>"
               "<Control name='中文名'/></VerticalLayout></Window>");
    skin.write("pages/res_edit_Systemui_page.xml", "<HorizontalLayout><Label name='title'/></HorizontalLayout>");
    // The tag is never closed, so this layout yields a problem in both cases, whichever names are
    // looked up.
    skin.write("broken.xml", "<VerticalLayout>");
    skin.write("lang/strings.xml", "<Strings><String key='a'/></Strings>");
    struct Case {
        const char* name;
        std::vector<LayoutNames> lookups;
        std::vector<std::string> problems;
    };
    // The second case spells the page path with a small "systemui", and the file that differs only
    // in case does not count as that layout.
    const Case cases[] = {
        {"all found", {{"skin.xml", {L"root", L"page", L"okbtn", L"中文名"}}, {"pages/res_edit_Systemui_page.xml", {L"title"}}},
         {"broken.xml: "}},
        {"missing name and layout",
         {{"skin.xml", {L"okbtn", L"cancelbtn"}}, {"pages/res_edit_systemui_page.xml", {L"title"}}},
         {"broken.xml: ", "skin.xml: no control named \"cancelbtn\"",
          "pages/res_edit_systemui_page.xml: no such layout"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems =
            checkSkinLayouts(skin.path(), c.lookups, {"lang/strings.xml"});
        ASSERT_EQ(problems.size(), c.problems.size()) << c.name;
        // rfind from position 0 matches only a prefix, so "broken.xml: " leaves the wording of the
        // parse error open.
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << c.name << ": " << problems[i];
    }
    std::set<std::wstring> names;
    std::string error;
    ASSERT_TRUE(layoutControlNames(skin / "skin.xml", &names, &error));
    EXPECT_EQ(names, (std::set<std::wstring>{L"root", L"page", L"okbtn", L"中文名"}));
}

}  // namespace
}  // namespace zth::test
