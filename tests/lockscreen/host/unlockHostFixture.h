// The fixture of the lock-screen module's tests: the module page as the editing page hosts it,
// beside the editing page's module button, module tabs and capture buttons, on a template theme
// (or none); the boxes that open while an action runs.
#pragma once

#include <string>
#include <vector>

#include "lockscreen/shared/lockScreenFixture.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/host/resEditUnlockPage.h"
#include "lockscreen/host/unlockStylePages.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/messageBoxScript.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"

namespace zth::test {

class UnlockHostTest : public LockScreenTest {
protected:
    // The height of the bar of module buttons above the module page.
    static constexpr int kModuleBarHeight = 24;

    void TearDown() override {
        // The module page goes while the window system runs: the canvases of its pages kill their timers.
        if (modules != nullptr)
            modules->RemoveAll();
        LockScreenTest::TearDown();
        g_amazingPreviewDesc = nullptr;
        g_videoPreviewDesc = nullptr;
    }

    // The theme of the version (none for -1), then the window with the editing page's controls and
    // the module page, the language's texts and the main window's reload.
    void openHost(int version, int language = 0, int width = 1100, int height = 700) {
        if (version >= 0) {
            ASSERT_NE(openTemplateTheme(version), nullptr);
        }
        useLanguage(language);
        auto* bar = new CHorizontalLayoutUI;
        bar->SetFixedHeight(kModuleBarHeight);
        auto* moduleButton = fixed(new COptionUI, L"ResEditUnlockBtn", 60, kModuleBarHeight);
        bar->Add(moduleButton);
        for (const wchar_t* name :
             {L"ScreenCaptureBtn", L"ScreenCaptureBtnNew", L"CoverCaptureBtn"})
            bar->Add(fixed(new CButtonUI, name, 130, 24));
        bar->Add(new CControlUI);
        modules = fixed(new CTabLayoutUI, L"TabLayoutModule", 0, 0);
        host = new CResEditUnlockPage(&pm());
        modules->Add(host);
        auto* root = new CVerticalLayoutUI;
        root->SetBkColor(0xFFFFFFFF);
        root->Add(bar);
        root->Add(modules);
        openWith(root, width, height);
        moduleButton->Selected(true);
        SetLanguagePaintManager(&pm());
        g_mainWindowHandle = hwnd;
        showLanguage(language);
        broadcast(kNotifyReloadDataMsg);
    }

    void broadcast(const wchar_t* type) {
        pm().SendNotify(nullptr, type);
        backend->pumpUntilIdle();
    }

    CControlUI* named(const wchar_t* name) { return pm().FindControl(name); }
    COptionUI* option(const wchar_t* name) { return dynamic_cast<COptionUI*>(named(name)); }
    void clickNamed(const wchar_t* name) {
        CControlUI* control = named(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        // Laid out first: a button shown or hidden moves the others.
        backend->pumpUntilIdle();
        click(control);
        backend->pumpUntilIdle();
    }

    // "hidden" or "shown" for each capture button, in the order screen, new screen, cover.
    std::vector<bool> captureButtons() {
        return {named(L"ScreenCaptureBtn")->IsVisible(), named(L"ScreenCaptureBtnNew")->IsVisible(),
                named(L"CoverCaptureBtn")->IsVisible()};
    }

    // Every box that opens while `action` runs is read into the list and closed with OK.
    template <class Action>
    std::vector<std::wstring> boxesOf(Action action, int boxes) {
        std::vector<std::wstring> shown;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &shown](HWND box) {
                ShownMessageBox read;
                EXPECT_TRUE(readMessageBox(box, read));
                shown.push_back(read.text);
                pressMessageBoxOk(*backend, box);
            });
        action();
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        backend->clearModalActions();
        return shown;
    }

    // The recorded notifications of these types, in order.
    std::vector<std::string> sent(std::initializer_list<const char*> types) const {
        std::vector<std::string> result;
        for (const auto& seen : recorder.seen)
            for (const char* type : types)
                if (seen.type == type)
                    result.push_back(seen.type);
        return result;
    }

    CTabLayoutUI* modules = nullptr;
    CResEditUnlockPage* host = nullptr;
};

}  // namespace zth::test
