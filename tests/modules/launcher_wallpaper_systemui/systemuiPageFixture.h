// What the notification-panel page tests share: the real module page in the fixture's window
// beside the main window's notification-panel button, the editing page's opening of the module,
// colour picks through the colour dialog, and the boxes the pages show.
#pragma once

#include <string>
#include <vector>

#include "modules/launcher_wallpaper_systemui/resEditSystemuiPage.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellWorkers.h"

namespace zth::test {

class SystemuiPageTest : public PageTest {
protected:
    void TearDown() override {
        JoinShellWorkers();
        PageTest::TearDown();
    }

    // The module page in a window of that size on a screen of that size, beside an option named as
    // the main window's notification-panel button; the texts of the current language applied.
    CResEditSystemuiPage* hostPage(SIZE screen = {1280, 1024}, SIZE window = {1200, 820}) {
        backend->setFullScreenClientSize(screen);
        auto* root = new CHorizontalLayoutUI;
        moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditSystemuiBtn");
        moduleButton->SetFixedWidth(40);
        root->Add(moduleButton);
        page = new CResEditSystemuiPage(&pm());
        root->Add(page);
        openWith(root, window.cx, window.cy);
        SetLanguagePaintManager(&pm());
        backend->pumpUntilIdle();
        return page;
    }

    // The designer opens the module: the click on the main window's button reaches every notifier,
    // then the editing page sends the opening with itself as sender (the test's button stands in).
    void openModule() {
        sendFrom(moduleButton, DUI_MSGTYPE_CLICK);
        sendFrom(moduleButton, kNotifySelectInitItemSystemMsg);
    }
    // The main window's broadcast that the open theme's data changed.
    void reload() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }
    void sendFrom(CControlUI* sender, const wchar_t* type) {
        pm().SendNotify(sender, type);
        backend->pumpUntilIdle();
    }
    void clickNamed(const std::wstring& name) { sendFrom(named(name), DUI_MSGTYPE_CLICK); }
    // A theme of the version opened as the main window opens one.
    ThemeResource* openTheme(int version, bool small = false) {
        ThemeResource* theme = openTemplateTheme(version, small);
        reload();
        return theme;
    }

    CControlUI* named(const std::wstring& name) { return pm().FindControl(name.c_str()); }
    COptionUI* option(const std::wstring& name) { return dynamic_cast<COptionUI*>(named(name)); }
    CTabLayoutUI* tab(const std::wstring& name) { return dynamic_cast<CTabLayoutUI*>(named(name)); }
    int selected(const std::wstring& tabName) {
        CTabLayoutUI* layout = tab(tabName);
        return layout != nullptr ? layout->GetCurSel() : -2;
    }
    std::wstring bkImage(const std::wstring& name) {
        CControlUI* control = named(name);
        return control != nullptr ? std::wstring(control->GetBkImage()) : L"<missing>";
    }

    // The colour a swatch shows for the stored text.
    static DWORD shownColour(std::string text) {
        CControlUI probe;
        ShowColorOnControl(&probe, TextToColor(text));
        return probe.GetBkColor();
    }
    // A swatch clicked and the colour dialog answered with the typed colour, or cancelled (null).
    void pick(CControlUI* swatch, const wchar_t* typed) {
        backend->expectModal([this, typed](HWND dialog) {
            if (typed == nullptr) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, typed);
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        });
        sendFrom(swatch, DUI_MSGTYPE_CLICK);
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }

    // Every box that opens while `action` runs, as its text, closed with OK.
    template <class Action>
    std::vector<std::wstring> boxesOf(Action action, int boxes) {
        std::vector<std::wstring> texts;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal([this, &texts](HWND box) {
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                texts.push_back(shown.text);
                pressMessageBoxOk(*backend, box);
            });
        action();
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        return texts;
    }

    CResEditSystemuiPage* page = nullptr;
    COptionUI* moduleButton = nullptr;
};

}  // namespace zth::test
