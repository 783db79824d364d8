// What the launcher page tests share: the real module page in the fixture's window beside the main
// window's launcher button, the main window's reload, colour picks through the colour dialog, and
// the boxes the pages show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/theme/themeResource.h"
#include "modules/launcher_wallpaper_systemui/launcherModulePageTable.h"
#include "modules/launcher_wallpaper_systemui/resEditLauncherPage.h"
#include "modules/launcher_wallpaper_systemui/simpleLauncherPage.h"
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

namespace zth::test {

class LauncherPageTest : public PageTest {
protected:
    // The module page in a window of that size on a screen of that size, beside an option named as
    // the main window's launcher button; the texts of the current language applied.
    CResEditLauncherPage* hostPage(SIZE screen = {1280, 1024}, SIZE window = {1200, 820}) {
        backend->setFullScreenClientSize(screen);
        auto* root = new CHorizontalLayoutUI;
        moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditLauncherBtn");
        moduleButton->SetFixedWidth(40);
        root->Add(moduleButton);
        page = new CResEditLauncherPage(&pm());
        root->Add(page);
        openWith(root, window.cx, window.cy);
        SetLanguagePaintManager(&pm());
        backend->pumpUntilIdle();
        return page;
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
    // A theme of the version opened as the main window opens one. A test that opens several
    // versions names each theme apart: a theme's folder keeps the version it was made with.
    ThemeResource* openTheme(int version, const std::string& name = "t") {
        ThemeResource* theme = openTemplateTheme(version, false, true, name);
        reload();
        return theme;
    }
    // The designer presses the main window's launcher button.
    void pressModuleButton() { sendFrom(moduleButton, DUI_MSGTYPE_CLICK); }

    CControlUI* named(const std::wstring& name) { return pm().FindControl(name.c_str()); }
    COptionUI* option(const std::wstring& name) { return dynamic_cast<COptionUI*>(named(name)); }
    CTabLayoutUI* tab(const std::wstring& name) { return dynamic_cast<CTabLayoutUI*>(named(name)); }
    CSimpleLauncherPage* simple() { return dynamic_cast<CSimpleLauncherPage*>(page->simplePage()); }
    std::wstring bkImage(const std::wstring& name) {
        CControlUI* control = named(name);
        return control != nullptr ? std::wstring(control->GetBkImage()) : L"<missing>";
    }
    int moduleTab() const { return page->moduleTab()->GetCurSel(); }

    // The colour a swatch shows for the stored text.
    static DWORD shownColour(std::string text) {
        CControlUI probe;
        ShowColorOnControl(&probe, TextToColor(text));
        return probe.GetBkColor();
    }
    // The answer to the colour dialog: the colour typed and confirmed, or cancelled (null).
    std::function<void(HWND)> answerColour(const wchar_t* typed) {
        const bool cancel = typed == nullptr;
        const std::wstring text = cancel ? L"" : typed;
        return [this, cancel, text](HWND dialog) {
            if (cancel) {
                backend->click(win::GetDlgItem(dialog, win::IDCANCEL), 3, 3);
                return;
            }
            HWND field = win::GetDlgItem(dialog, kColorPickerHexFieldId);
            backend->click(field, 2, 2);
            win::SendMessageW(field, win::EM_SETSEL, 0, -1);
            backend->typeText(field, text.c_str());
            backend->click(win::GetDlgItem(dialog, win::IDOK), 3, 3);
        };
    }
    // The answer to a message box: its text kept, closed with OK.
    std::function<void(HWND)> readBox(std::vector<std::wstring>& texts) {
        return [this, &texts](HWND box) {
            ShownMessageBox shown;
            EXPECT_TRUE(readMessageBox(box, shown));
            texts.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        };
    }
    // Every box that opens while `action` runs, as its text, closed with OK. An action that opens
    // fewer leaves an answer pending, which the test sees.
    template <class Action>
    std::vector<std::wstring> boxesOf(Action action, int boxes) {
        std::vector<std::wstring> texts;
        for (int i = 0; i < boxes; ++i)
            backend->expectModal(readBox(texts));
        action();
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
        return texts;
    }
    // A swatch clicked and the colour dialog answered, then as many boxes read as are expected.
    std::vector<std::wstring> pick(CControlUI* swatch, const wchar_t* typed, int boxes = 0) {
        backend->expectModal(answerColour(typed));
        return boxesOf([&] { pm().SendNotify(swatch, DUI_MSGTYPE_CLICK); }, boxes);
    }
    // A check box clicked as the designer does (the click, then the box's toggle), wherever it is
    // shown.
    std::vector<std::wstring> toggle(COptionUI* box, int boxes = 0) {
        return boxesOf(
            [&] {
                pm().SendNotify(box, DUI_MSGTYPE_CLICK);
                box->Selected(!box->IsSelected());
            },
            boxes);
    }

    CResEditLauncherPage* page = nullptr;
    COptionUI* moduleButton = nullptr;
};

}  // namespace zth::test
