// The contacts colour selection pages on the headless backend, hosted as their screen pages host
// them: the list fitted to the screen, and the lines that follow the open theme's version.
#include "modules/contacts/contactsColorSelectPage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contactsPageFixture.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/sys/utf.h"

namespace zth::test {
namespace {

using Id = ContactsColorPageId;
constexpr int kNoLimit = -1;

std::vector<PageMaker> allColourPages() {
    std::vector<PageMaker> makers;
    for (int id = 0; id <= static_cast<int>(Id::moduleGlobalG); ++id)
        makers.push_back([id](CPaintManagerUI* manager) -> CControlUI* {
            return new CColorSelectPage(manager, ContactsColorPageSheetOf(static_cast<Id>(id)));
        });
    return makers;
}

using ContactsColorPageTest = ContactsPageTest;

// Each screen hosts all 24 pages; kNoLimit: the list keeps the limit its layout gave it.
TEST_F(ContactsColorPageTest, ListsFitNarrowAndLowScreens) {
    struct Fit {
        Id page;
        int maxWidth;
        int maxHeight;
        int topPadding;
    };
    struct Case {
        SIZE screen;
        std::vector<Fit> fits;
    };
    const Case cases[] = {
        {{1024, 768},
         {{Id::dialingA, 520, 520, 0}, {Id::dialingB, 520, kNoLimit, 0}, {Id::dialingC, 500, kNoLimit, 0},
          {Id::callSettingA, 520, kNoLimit, 0}, {Id::callSettingE, 520, kNoLimit, 0},
          {Id::listB, 520, 520, 0}, {Id::listD, 520, kNoLimit, 0}, {Id::addContactsB, 520, kNoLimit, 0},
          {Id::detailC, 520, kNoLimit, 0}, {Id::moduleGlobalA, 500, kNoLimit, 0}, {Id::moduleGlobalB, 500, kNoLimit, 0},
          {Id::moduleGlobalC, 520, 520, 20}, {Id::moduleGlobalD, 500, kNoLimit, 0}, {Id::moduleGlobalE, 500, kNoLimit, 20},
          {Id::moduleGlobalF, 500, kNoLimit, 20}, {Id::moduleGlobalG, 500, kNoLimit, 20}}},
        // 520 x 1152 / 1024 and 500 x 1152 / 1024, truncated; the height is not low.
        {{1152, 864},
         {{Id::dialingA, 585, kNoLimit, 0}, {Id::dialingC, 562, kNoLimit, 0}, {Id::moduleGlobalC, 585, kNoLimit, 20},
          {Id::moduleGlobalG, 562, kNoLimit, 20}}},
        {{1280, 1024},
         {{Id::dialingA, kNoLimit, kNoLimit, 0}, {Id::dialingC, kNoLimit, kNoLimit, 0},
          {Id::moduleGlobalC, kNoLimit, kNoLimit, 0}, {Id::moduleGlobalE, kNoLimit, kNoLimit, 0}}},
    };
    const CControlUI untouched;
    for (const Case& c : cases) {
        const std::vector<CControlUI*> pages = host(allColourPages(), c.screen);
        for (const Fit& fit : c.fits) {
            SCOPED_TRACE(std::to_string(c.screen.cx) + "x" + std::to_string(c.screen.cy) + ", page " +
                         std::to_string(static_cast<int>(fit.page)));
            CControlUI* list = static_cast<CColorSelectPage*>(pages[static_cast<std::size_t>(fit.page)])->list();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->GetMaxWidth(), fit.maxWidth == kNoLimit ? untouched.GetMaxWidth() : fit.maxWidth);
            EXPECT_EQ(list->GetMaxHeight(), fit.maxHeight == kNoLimit ? untouched.GetMaxHeight() : fit.maxHeight);
            EXPECT_EQ(list->GetPadding().top, fit.topPadding);
        }
    }
}

// One reload after another, each with the theme then open; VEXO8.0 themes show everything, and
// module-global D's first row, hidden by its layout, is only ever shown.
TEST_F(ContactsColorPageTest, ReloadsShowAndHideLinesByVersion) {
    const std::vector<CControlUI*> pages = host(allColourPages());
    const auto row = [&](Id page, int index) {
        CControlUI* list = static_cast<CColorSelectPage*>(pages[static_cast<std::size_t>(page)])->list();
        return static_cast<CContainerUI*>(list->GetInterface(L"Container"))->GetItemAt(index);
    };
    // Only the page in front of the selection tab shows anything.
    const auto shown = [&](Id page, CControlUI* control) {
        showPage(static_cast<int>(page));
        return control->IsVisible();
    };
    const std::vector<std::wstring> globalC = {
        L"listContactsGlobalModule_selectItemC_element_line_1_label_2",
        L"listContactsGlobalModule_selectItemC_element_line_1_btn_2",
        L"listContactsGlobalModule_selectItemC_element_line_1_label_3",
        L"listContactsGlobalModule_selectItemC_element_line_1_btn_3",
        L"listContactsGlobalModule_selectItemC_element_line_8_label_2",
        L"listContactsGlobalModule_selectItemC_element_line_8_btn_2",
        L"listContactsGlobalModule_selectItemC_element_line_8_label_3",
        L"listContactsGlobalModule_selectItemC_element_line_8_btn_3",
        L"contacts_globle_c_blackbg",
        L"listContactsGlobalModule_selectItemC_element_line_5_label_1",
        L"listContactsGlobalModule_selectItemC_element_line_5_label_2",
        L"listContactsGlobalModule_selectItemC_element_line_5_btn_2",
    };
    const std::vector<std::wstring> globalA = {L"listelement_ContactsGlobalModule_selectItemA_2",
                                               L"listelement_ContactsGlobalModule_selectItemA_3"};
    struct Shown {
        bool dialingA;  // rows 0 and 2
        bool globalA;   // its two named lines
        bool globalC;   // its twelve named controls
        bool globalD;   // row 0
        bool globalG;   // row 3
    };
    struct Step {
        std::optional<int> version;
        Shown shown;
    };
    const Step steps[] = {
        {std::nullopt, {true, true, true, false, true}},
        {kVersionVexo50, {false, false, false, false, false}},
        // No theme: dialing A and module-global G show their rows, A and C keep theirs.
        {std::nullopt, {true, false, false, false, true}},
        {kVersionVexo80, {true, true, true, true, true}},
        {kVersionVexo50, {false, false, false, true, false}},
        {kVersionVexo91, {true, false, false, true, true}},
    };
    int step = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("step " + std::to_string(step));
        if (s.version)
            openTemplateTheme(*s.version, false, true, "t" + std::to_string(step));
        else
            closeTheme();
        ++step;
        reload();
        EXPECT_EQ(shown(Id::dialingA, row(Id::dialingA, 0)), s.shown.dialingA);
        EXPECT_EQ(shown(Id::dialingA, row(Id::dialingA, 2)), s.shown.dialingA);
        EXPECT_TRUE(shown(Id::dialingA, row(Id::dialingA, 1)));
        for (const std::wstring& name : globalA)
            EXPECT_EQ(shown(Id::moduleGlobalA, pm().FindControl(name.c_str())), s.shown.globalA) << sys::wideToUtf8(name);
        for (const std::wstring& name : globalC)
            EXPECT_EQ(shown(Id::moduleGlobalC, pm().FindControl(name.c_str())), s.shown.globalC) << sys::wideToUtf8(name);
        EXPECT_EQ(shown(Id::moduleGlobalD, row(Id::moduleGlobalD, 0)), s.shown.globalD);
        EXPECT_EQ(shown(Id::moduleGlobalG, row(Id::moduleGlobalG, 3)), s.shown.globalG);
        EXPECT_TRUE(shown(Id::moduleGlobalG, row(Id::moduleGlobalG, 2)));
    }
}

// The screen pages make the pages in their own "windowinit"; the pages still get it and fit
// their lists.
TEST_F(ContactsColorPageTest, PagesAddedDuringWindowInitBuildTheirControls) {
    const std::vector<CControlUI*> pages =
        host({makerOf<CResEditContactsDialingSelectAColor>(), makerOf<CResEditContactsModuleGlobalSelectGColorPage>()},
             {1024, 768});
    for (CControlUI* page : pages) {
        CControlUI* list = static_cast<CColorSelectPage*>(page)->list();
        ASSERT_NE(list, nullptr);
        EXPECT_LE(list->GetMaxWidth(), 520);
    }
    EXPECT_EQ(static_cast<CColorSelectPage*>(pages[0])->list()->GetName().str(),
              L"listContacts_Dialing_selectItemA_color");
    EXPECT_EQ(static_cast<CColorSelectPage*>(pages[1])->list()->GetName().str(),
              L"listContactsGlobalModule_selectItemG_color");
}

}  // namespace
}  // namespace zth::test
