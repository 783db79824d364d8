// The fixture of the unlock action tab's tests: the action host in a window of its own beside a
// preview canvas and the amazing page's actions tab button, on the action layout of
// actionPageFixture.h in each unlock mode; opening the actions tab as the amazing page does, the
// chooser's controls, and the warnings answered.
#pragma once

#include <string>
#include <vector>

#include "actionPageFixture.h"
#include "editkit/canvas/positionFrame.h"
#include "lockscreen/actions/changeUnlockFreeSlideStart.h"
#include "lockscreen/actions/resEditChangeUnlockActionFreedom.h"
#include "lockscreen/actions/resEditChangeUnlockActionLauncher.h"
#include "lockscreen/actions/resEditChangeUnlockActionSlideApply.h"
#include "lockscreen/actions/resEditChangeUnlockFreeOfClickToApplication.h"
#include "lockscreen/actions/resEditChangeUnlockFreeOfSlideActionPressApply.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/host/resEditChangeUnlockAction.h"
#include "lockscreen/actions/resEditChangeUnlockToApplication.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/notifyTypes.h"

namespace zth::test {

// The layouts of the four unlock modes the model derives from the unlockers.
enum class StartMode { none, click, slide, free };

class ActionHostTest : public ActionPageTest {
protected:
    void TearDown() override {
        ActionPageTest::TearDown();
        g_amazingPreviewDesc = nullptr;
    }

    // The action layout whose unlockers give the mode: none, the click unlockers, the slide
    // unlocker, or both.
    void openModeLayout(StartMode mode) {
        if (mode == StartMode::click || mode == StartMode::free) {
            openActionLayout(mode == StartMode::free);
            return;
        }
        const std::string body =
            kActionPendants + (mode == StartMode::slide ? kSlideKnob + kSlideUnlocker : std::string());
        ASSERT_NE(openLayout(kVersionVexo80, body), nullptr);
        for (const char* name : {"p.png", "q.png", "h.png", "k.png"})
            writeProgramFile(std::string("res/t/unlock/drawable-hdpi/") + name, wholePng(8, 8));
        set = UnlockPendantSet();
        set.reload();
    }

    // The window with the canvas, the actions tab button and the host, the language shown.
    void openHost(int language = 0) {
        useLanguage(language);
        canvas = new CDrawPreview(1080, 1920, false);
        canvas->SetFixedWidth(270);
        canvas->SetFixedHeight(480);
        canvas->setMouseEditing(true);
        // One of the amazing page's tab buttons: a click selects it.
        actionTab = fixed(new COptionUI, L"ResEditUnlockChangeActionBtn", 0, 24);
        actionTab->SetGroup(L"AmazingPageTabs");
        auto* left = new CVerticalLayoutUI;
        left->SetFixedWidth(280);
        left->Add(canvas);
        left->Add(actionTab);
        left->Add(new CControlUI);
        host = new CResEditChangeUnlockAction(&pm(), canvas, &panel);
        auto* root = new CHorizontalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(left);
        root->Add(host);
        openWith(root, 900, 720);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        g_amazingPreviewDesc = &explanation;
        showLanguage(language);
        backend->pumpUntilIdle();
    }

    // What the amazing page does on a click on its actions tab button (the set handed down, the
    // chooser shown) before the host sees the click.
    void openActionsTab(UnlockPendantSet* handed) {
        host->setPendantSet(handed);
        host->showFirstTab();
        backend->pumpUntilIdle();
        click(actionTab);
        backend->pumpUntilIdle();
    }

    CTabLayoutUI* actionTabs() { return dynamic_cast<CTabLayoutUI*>(pm().FindControl(L"ResEditUnlockActionModule")); }
    CCheckBoxUI* box(const wchar_t* name) {
        auto* found = dynamic_cast<CCheckBoxUI*>(pm().FindControl(name));
        EXPECT_NE(found, nullptr);
        return found;
    }
    CCheckBoxUI* slideBox() { return box(L"UserItSelfUnlockDeblock_Slide_Check"); }
    CCheckBoxUI* clickBox() { return box(L"UserItSelfUnlockDeblock_Click_Check"); }
    CCheckBoxUI* freeBox() { return box(L"UserItSelfUnlockDeblock_FreeDom_Check"); }
    // Which box is ticked: "slide", "click", "free", or "" for none.
    std::string ticked() {
        std::string found;
        for (const auto& [name, check] : {std::pair{"slide", slideBox()}, {"click", clickBox()}, {"free", freeBox()}})
            if (check != nullptr && check->GetCheck())
                found += name;
        return found;
    }
    CControlUI* control(const wchar_t* name) {
        CControlUI* found = pm().FindControl(name);
        EXPECT_NE(found, nullptr);
        return found;
    }

    // Clicks the control; the warnings that open are answered with OK (or Cancel) and their texts
    // returned.
    std::vector<std::wstring> clickAnswering(CControlUI* target, bool ok, int boxes) {
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown, ok](HWND window) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(window, read));
                shown.push_back(read.text);
                if (ok)
                    pressMessageBoxOk(*backend, window);
                else
                    pressMessageBoxCancel(*backend, window);
            });
        click(target);
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "fewer boxes opened";
        backend->clearModalActions();
        return shown;
    }

    CPositionFrame panel;
    CDrawPreview* canvas = nullptr;
    COptionUI* actionTab = nullptr;
    CResEditChangeUnlockAction* host = nullptr;
    CLabelUI explanation;
};

}  // namespace zth::test
