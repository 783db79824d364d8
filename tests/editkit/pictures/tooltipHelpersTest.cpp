// Tooltips and example pictures that the module pages set on a built layout, on the headless
// window system with language texts of the test's own.
#include "editkit/pictures/tooltipHelpers.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"

namespace zth::test {
namespace {

// Applies the tooltip and picture helpers to a small layout opened for each test, then reads the
// results back from the controls by name. The expected texts come from two ini files written into
// the program folder, and a test selects language 0 or 1 before it calls a helper. The three
// swatches start with the tooltip "before", so a check can tell a control that was left alone from
// one whose tooltip was set or emptied.
constexpr const wchar_t* kLayout =
    L"<VerticalLayout>"
    L"<Button name=\"swatchA\" tooltip=\"before\" /><Button name=\"swatchB\" tooltip=\"before\" />"
    L"<Button name=\"swatchC\" tooltip=\"before\" /><Label name=\"label\" text=\"a long &lt;n&gt; label\" />"
    L"<Control name=\"ResEditContactsAddContactsPreviewPic\" /><Control name=\"other\" />"
    L"</VerticalLayout>";

class TooltipHelpersTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The last two keys differ only in the prefix globalmodule_, so the text that comes back
        // shows whether the prefixed or the plain key was read.
        writeProgramFile("skin/ZRThemeDesign/Chinese.ini",
                         "res_a_context=A text\n"
                         "vexo_list_separator_default_context=plain\n"
                         "globalmodule_vexo_list_separator_default_context=global\n");
        writeProgramFile("skin/ZRThemeDesign/English.ini", "res_a_context=A in English\n");
        useLanguage(0);
        ASSERT_NE(openLayout(kLayout, 300, 300), nullptr);
    }

    // A name the layout lacks gives "(missing)", so a misspelt name cannot pass as an empty
    // tooltip.
    std::wstring tooltipOf(const wchar_t* name) {
        CControlUI* control = pm().FindControl(name);
        return control != nullptr ? control->GetToolTip().str() : L"(missing)";
    }
};

TEST_F(TooltipHelpersTest, EachControlOfTheTableGetsTheContextTextOfItsResource) {
    // The key is the resource with _context added, so res_a reads res_a_context. In key order
    // notInLayout precedes the swatches: a walk that stopped at a missing control would never
    // reach swatchA.
    const ElementButtonMap table = {
        {"swatchA", "res_a"}, {"swatchB", "res_without_text"}, {"notInLayout", "res_a"}};
    ApplyTooltips(table, &pm());
    EXPECT_EQ(tooltipOf(L"swatchA"), L"A text");
    EXPECT_EQ(tooltipOf(L"swatchB"), L"") << "a key without a text empties the tooltip";
    EXPECT_EQ(tooltipOf(L"swatchC"), L"before") << "not in the table";

    useLanguage(1);
    ApplyTooltips(table, &pm());
    EXPECT_EQ(tooltipOf(L"swatchA"), L"A in English");
}

TEST_F(TooltipHelpersTest, OnlyTheFirstControlOfASharedResourceGetsThePrefixedText) {
    struct Case {
        ElementButtonMap table;
        const wchar_t* swatchA;
        const wchar_t* swatchB;
    };
    // The resource must match as a whole, so the name ending in _x changes nothing. A match reads
    // globalmodule_vexo_list_separator_default_context and gives "global".
    const Case cases[] = {
        // Key order: swatchA comes first whatever the insertion order.
        {{{"swatchB", "vexo_list_separator_default"}, {"swatchA", "vexo_list_separator_default"}}, L"global", L"before"},
        // The first entry's control is missing: the walk ends there all the same.
        {{{"aMissing", "vexo_list_separator_default"}, {"swatchA", "vexo_list_separator_default"}}, L"before", L"before"},
        {{{"swatchA", "other"}, {"swatchB", "vexo_list_separator_default"}}, L"before", L"global"},
        {{{"swatchA", "vexo_list_separator_default_x"}}, L"before", L"before"},
        {{}, L"before", L"before"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // All cases share one layout, so both tooltips are put back first; otherwise the "global"
        // of one case would still be there in the next.
        for (const wchar_t* name : {L"swatchA", L"swatchB"})
            pm().FindControl(name)->SetToolTip(L"before");
        ApplyContextTooltips(cases[i].table, &pm(), "vexo_list_separator_default", "globalmodule_");
        EXPECT_EQ(tooltipOf(L"swatchA"), cases[i].swatchA) << "case " << i;
        EXPECT_EQ(tooltipOf(L"swatchB"), cases[i].swatchB) << "case " << i;
    }
}

TEST_F(TooltipHelpersTest, ATooltipFromTextRepeatsTheControlsText) {
    CControlUI* label = pm().FindControl(L"label");
    SetTooltipFromText(label);
    EXPECT_EQ(label->GetToolTip().str(), L"a long <n> label");
    SetTooltipFromText(nullptr);
}

TEST(LineBreakTags, EachTagBecomesCarriageReturnAndLineFeed) {
    struct Case {
        const wchar_t* text;
        const wchar_t* expected;
    };
    // In <<n>n> the tag starts at the second bracket, so the first bracket and the trailing n>
    // stay as text. Matching is case sensitive, and a tag that is not closed is left alone.
    const Case cases[] = {
        {L"a<n>b<n>", L"a\r\nb\r\n"}, {L"plain", L"plain"},   {L"", L""},
        {L"<n><n>", L"\r\n\r\n"},     {L"<<n>n>", L"<\r\nn>"}, {L"<N> <n", L"<N> <n"},
    };
    for (const Case& c : cases) {
        std::wstring text = c.text;
        ReplaceLineBreakTags(text);
        EXPECT_EQ(text, c.expected) << WstringToUtf8(c.text);
    }
}

TEST_F(TooltipHelpersTest, ExamplePicturesFollowTheUiLanguageFromTheProgramFolder) {
    const PreviewPictureMap table = {
        {L"ResEditContactsAddContactsPreviewPic",
         {{L"skin/ZRThemeDesign/itempic/contacts/contacts_add_ch_01.jpg",
           L"skin/ZRThemeDesign/itempic/contacts/contacts_add_en_01.jpg"}}},
        // Of several pairs the last in key order wins.
        {L"other", {{L"b_ch.jpg", L"b_en.jpg"}, {L"a_ch.jpg", L"a_en.jpg"}}},
        {L"notInLayout", {{L"x_ch.jpg", L"x_en.jpg"}}},
    };
    const std::wstring folder = Utf8ToWstring(programFolder());
    CControlUI* preview = pm().FindControl(L"ResEditContactsAddContactsPreviewPic");
    CControlUI* other = pm().FindControl(L"other");

    useLanguage(1);
    SetLocalizedBkImage(table, &pm());
    EXPECT_EQ(std::wstring(preview->GetBkImage()),
              folder + L"skin/ZRThemeDesign/itempic/contacts/contacts_add_en_01.jpg");
    EXPECT_EQ(std::wstring(other->GetBkImage()), folder + L"b_en.jpg");

    useLanguage(0);
    SetLocalizedBkImage(table, &pm());
    EXPECT_EQ(std::wstring(preview->GetBkImage()),
              folder + L"skin/ZRThemeDesign/itempic/contacts/contacts_add_ch_01.jpg");

    // The language changes first, so a call that did work without a paint manager would show the
    // English picture here.
    useLanguage(1);
    SetLocalizedBkImage(table, nullptr);
    EXPECT_EQ(std::wstring(preview->GetBkImage()),
              folder + L"skin/ZRThemeDesign/itempic/contacts/contacts_add_ch_01.jpg");
}

}  // namespace
}  // namespace zth::test
