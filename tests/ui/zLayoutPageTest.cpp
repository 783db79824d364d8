// The layout page base on the headless backend: pages that the control factory builds inside a
// window's layout listen to its paint manager, set themselves up on "windowinit", stay empty when
// their layout cannot be built, and stop listening when they are destroyed.
#include "ui/zLayoutPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "support/pageFixture.h"
#include "ui/customMessageHandler.h"
#include "ui/dialogBuilderCallbackEx.h"

namespace zth::test {
namespace {

using duilib::test::narrow;

// A page of the layout "probe_page.xml" that counts its set-ups, the other notifications it
// gets and the pages alive.
class ProbePage : public ZLayoutPage {
public:
    // Layouts name no file themselves, so a page made by the factory takes the default one here;
    // InnerPage passes its own.
    explicit ProbePage(CPaintManagerUI* manager, LPCTSTR layout = L"probe_page.xml") : ZLayoutPage(manager, layout) {
        ++alive;
    }
    ~ProbePage() override { --alive; }

    // Counted per class and not per object, because the tests ask for the number after the page
    // they mean has been destroyed. A page of a derived class such as InnerPage counts here too.
    static inline int alive = 0;
    int setUps = 0;
    // "type:sender name" of each notification that went to onNotify.
    std::vector<std::string> others;

protected:
    // The base calls this for a "windowinit" sent by a control; counting the calls instead of
    // setting a flag lets a test see a second set-up.
    void initControls() override { ++setUps; }
    void onNotify(TNotifyUI& msg) override {
        others.push_back(narrow(msg.sType) + ":" + (msg.pSender != nullptr ? narrow(msg.pSender->GetName()) : "-"));
    }
};

// A page of its own layout "inner_page.xml", to build layouts within layouts.
class InnerPage : public ProbePage {
public:
    explicit InnerPage(CPaintManagerUI* manager) : ProbePage(manager, L"inner_page.xml") {}
};

// Each entry ties a tag to the function that makes its page. The tags match exactly, and a layout
// file may itself use them, which is how one page comes to stand inside another.
constexpr PageCreator kProbePages[] = {
    {L"probePage", TagMatch::exact, &CreatePageOf<ProbePage>},
    {L"innerPage", TagMatch::exact, &CreatePageOf<InnerPage>},
};

constexpr const char* kProbeLayout = "skin/ZRThemeDesign/probe_page.xml";

class ZLayoutPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // The count is static and would carry over from a test that ended early, so each test
        // starts it at zero again.
        ProbePage::alive = 0;
        InstallPageCreators(kProbePages);
        // The file has to exist before a page is made, since a page builds its layout while it is
        // constructed. Tests that need other content overwrite it before they open their window.
        writeProgramFile(kProbeLayout, "<HorizontalLayout name=\"probeRow\">"
                                       "<Label name=\"probeLabel\" text=\"probe\" /></HorizontalLayout>");
    }

    // Gives null both when no control has the name and when the control is not a ProbePage, so
    // callers assert the result before using it.
    ProbePage* page(const wchar_t* name) { return dynamic_cast<ProbePage*>(pm().FindControl(name)); }

    // Looks the page up by its address alone and reads nothing from it, so a test can also ask
    // about a page that is already gone.
    static bool isHandler(ZLayoutPage* page) {
        const auto& handlers = CustomMessageHandlers();
        return std::find(handlers.begin(), handlers.end(), page) != handlers.end();
    }
};

TEST_F(ZLayoutPageTest, APageBuiltInAWindowsLayoutListensAndSetsItselfUpOnWindowInit) {
    openLayout(L"<VerticalLayout><probePage name=\"probe\" /><Control name=\"other\" /></VerticalLayout>", 300, 200);
    ProbePage* probe = page(L"probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->paintManager(), &pm());
    EXPECT_TRUE(isHandler(probe));
    ASSERT_EQ(probe->GetCount(), 1) << "the layout's root";
    EXPECT_EQ(probe->GetItemAt(0), pm().FindControl(L"probeRow"));
    EXPECT_NE(pm().FindControl(L"probeLabel"), nullptr) << "its controls join the window";
    // Opening the window has already sent one "windowinit", so the counts below start from 1 and
    // not from 0.
    EXPECT_EQ(probe->setUps, 1);
    EXPECT_TRUE(probe->others.empty());

    // Only "windowinit" from a control sets the page up; everything else reaches onNotify.
    CControlUI* other = pm().FindControl(L"other");
    pm().SendNotify(other, L"click");
    pm().SendNotify(nullptr, L"windowinit");
    pm().SendNotify(nullptr, L"Notify_ReloadDataMsg");
    // The type is compared with its case: the capital W makes this an ordinary notification that
    // goes to onNotify.
    pm().SendNotify(other, L"Windowinit");
    EXPECT_EQ(probe->setUps, 1);
    EXPECT_EQ(probe->others,
              (std::vector<std::string>{"click:other", "windowinit:-", "Notify_ReloadDataMsg:-", "Windowinit:other"}));
    pm().SendNotify(other, L"windowinit");
    EXPECT_EQ(probe->setUps, 2);
}

TEST_F(ZLayoutPageTest, APageInsideAPagesLayoutGetsTheSameOwnerAndListensToo) {
    // Replaces the layout written by SetUp, so that building the outer page makes the factory
    // build the inner one in turn.
    writeProgramFile(kProbeLayout, "<VerticalLayout><innerPage name=\"inner\" /></VerticalLayout>");
    writeProgramFile("skin/ZRThemeDesign/inner_page.xml", "<Label name=\"innerLabel\" />");
    openLayout(L"<probePage name=\"outer\" />", 300, 200);
    ProbePage* outer = page(L"outer");
    ProbePage* inner = page(L"inner");
    ASSERT_TRUE(outer != nullptr && inner != nullptr);
    EXPECT_NE(dynamic_cast<InnerPage*>(inner), nullptr);
    EXPECT_EQ(inner->paintManager(), &pm());
    EXPECT_NE(pm().FindControl(L"innerLabel"), nullptr);
    // The set-ups are counted per page: the one opening of the window sets up both, each exactly
    // once.
    EXPECT_EQ(outer->setUps, 1);
    EXPECT_EQ(inner->setUps, 1);
}

TEST_F(ZLayoutPageTest, APageWhoseLayoutCannotBeBuiltStaysEmpty) {
    struct Case {
        const char* layout;  // null: no file
        int items;
    };
    const Case cases[] = {
        {nullptr, 0},
        {"<VerticalLayout><Label></VerticalLayout>", 0},
        {"<Window size=\"10,10\"><Font name=\"x\" size=\"12\" /></Window>", 0},
        {"", 0},
        {"<VerticalLayout />", 1},
    };
    for (const Case& c : cases) {
        // Clears what SetUp or the previous case wrote; otherwise the case without a file would
        // find an old layout.
        std::filesystem::remove(programFolder() + kProbeLayout);
        if (c.layout != nullptr)
            writeProgramFile(kProbeLayout, c.layout);
        // Made directly and placed in no window, because the item count is settled by the
        // constructor. The page ends with each pass, so no case sees the items of another.
        ProbePage probe(&pm());
        EXPECT_EQ(probe.GetCount(), c.items) << (c.layout != nullptr ? c.layout : "no file");
    }
}

TEST_F(ZLayoutPageTest, ADestroyedPageNoLongerListensNorHandlesMessages) {
    openLayout(L"<VerticalLayout name=\"root\"><probePage name=\"probe\" /></VerticalLayout>", 300, 200);
    ProbePage* probe = page(L"probe");
    ASSERT_NE(probe, nullptr);
    ASSERT_EQ(ProbePage::alive, 1);
    auto* root = static_cast<CContainerUI*>(pm().FindControl(L"root"));
    ASSERT_TRUE(root->Remove(probe));
    // Removing the page may put off its destruction, so the queue is run empty before the count is
    // read.
    backend->pumpUntilIdle();
    EXPECT_EQ(ProbePage::alive, 0);
    EXPECT_FALSE(isHandler(probe));
    // Delivered to the notifiers still there; the destroyed page is not one of them.
    pm().SendNotify(root, L"windowinit");
    pm().SendNotify(root, L"click");
    // Only the click is expected although "windowinit" was sent just before it: the recorder's log
    // leaves that type out.
    EXPECT_EQ(recorder.log(), (std::vector<std::string>{"click:root"}));
}

TEST_F(ZLayoutPageTest, APageMadeWithoutAnOwnerNeverListens) {
    // Neither the factory nor the builder is given a paint manager here, so the page gets null as
    // its owner even though it later joins a window that has one.
    CDialogBuilderCallbackEx factory;
    duilib::CDialogBuilder builder;
    CControlUI* root =
        builder.Create(L"<VerticalLayout><probePage name=\"probe\" /></VerticalLayout>", nullptr, &factory);
    openWith(root, 300, 200);
    ProbePage* probe = page(L"probe");
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->paintManager(), nullptr);
    EXPECT_EQ(probe->GetCount(), 1) << "it still builds its layout";
    pm().SendNotify(root, L"windowinit");
    pm().SendNotify(root, L"click");
    // The root's "windowinit" would set up a listening page; this one was never added to a
    // manager's notifiers and hears nothing.
    EXPECT_EQ(probe->setUps, 0);
    EXPECT_TRUE(probe->others.empty());
}

}  // namespace
}  // namespace zth::test
