// The version switch of the module pages that have a simple page, in the program's own main
// window with every page in it: on a VEXO9.1 theme only the simple page shows (no sub-page bar,
// no title, no detailed page), on VEXO5.0 and VEXO8.0 themes the sub-page bar and the first
// detailed page show and the simple page does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editkit/modulePage/resEditModulePage.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "startedProgram.h"
#include "ui/notifyTypes.h"

namespace zth::test {
namespace {

struct ModuleOfTheBar {
    const wchar_t* button;
    const wchar_t* page;
};
constexpr ModuleOfTheBar kModules[] = {{L"ResEditGobleSetBtn", L"ResEditGoblePage"},
                                       {L"ResEditContactsBtn", L"ResEditContactsPage"},
                                       {L"ResEditLauncherBtn", L"ResEditLauncherPage"},
                                       {L"ResEditMmsBtn", L"ResEditMmsPage"},
                                       {L"ResEditSystemuiBtn", L"ResEditSystemuiPage"}};

bool shownOnScreen(CControlUI* control) {
    for (CControlUI* at = control; at != nullptr; at = at->GetParent())
        if (!at->IsVisible())
            return false;
    const RECT& rc = control->GetPos();
    return rc.right > rc.left && rc.bottom > rc.top;
}

// The names (or classes) of the controls below `control` that show on screen and are neither on
// the way to `kept` nor inside it.
void shownBeside(CControlUI* control, CControlUI* kept, std::vector<std::string>& shown) {
    if (control == kept || !shownOnScreen(control))
        return;
    auto* container = dynamic_cast<duilib::CContainerUI*>(control);
    bool onTheWay = false;
    for (CControlUI* at = kept; at != nullptr && !onTheWay; at = at->GetParent())
        onTheWay = at == control;
    if (!onTheWay && (container == nullptr || container->GetCount() == 0 || *container->GetBkImage() != L'\0' ||
                      container->GetBkColor() != 0)) {
        shown.push_back(sys::wideToUtf8(control->GetName().IsEmpty() ? control->GetClass() : control->GetName().str()));
        return;
    }
    if (container != nullptr)
        for (int i = 0; i < container->GetCount(); ++i)
            shownBeside(container->GetItemAt(i), kept, shown);
}

class ModuleVersionSwitchTest : public StartedProgramTest, public ::testing::WithParamInterface<int> {};

TEST_P(ModuleVersionSwitchTest, OnlyTheSimplePageShowsOnVexo91AndTheBarOnTheOthers) {
    const int version = GetParam();
    ASSERT_NE(start(), nullptr);
    ASSERT_NE(openTemplateTheme(version, false, true, "Ocean"), nullptr);
    static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
    mainManager().SendNotify(nullptr, kNotifyReloadDataMsg);
    backend->pumpUntilIdle();
    for (const ModuleOfTheBar& module : kModules) {
        SCOPED_TRACE(sys::wideToUtf8(module.button));
        clickNamed(module.button);
        backend->pumpUntilIdle();
        auto* page = dynamic_cast<CResEditModulePage*>(named(module.page));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->moduleTab(), nullptr);
        CControlUI* simple = page->simplePage();
        ASSERT_NE(simple, nullptr);
        if (version == kVersionVexo91) {
            EXPECT_TRUE(shownOnScreen(simple));
            std::vector<std::string> beside;
            shownBeside(page, simple, beside);
            EXPECT_EQ(beside, std::vector<std::string>{});
        } else {
            EXPECT_FALSE(shownOnScreen(simple));
            EXPECT_EQ(page->moduleTab()->GetCurSel(), 0);
            // The bar of the sub-pages: the detailed page's buttons show above its tab.
            std::vector<std::string> beside;
            shownBeside(page, page->moduleTab(), beside);
            EXPECT_FALSE(beside.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, ModuleVersionSwitchTest,
                         ::testing::Values(kVersionVexo50, kVersionVexo80, kVersionVexo91));

}  // namespace
}  // namespace zth::test
