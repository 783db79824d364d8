// What the global settings tests share: the real module page in the fixture's window beside an
// option named as the main window's global settings button, the main window's reload, colour
// picks through the colour dialog and the boxes the pages show.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editkit/moduleGlobalPicturePage.h"
#include "editkit/zResPicturePage.h"
#include "model/theme/themeResource.h"
#include "modules/global_icons/resEditGoblePage.h"
#include "modules/global_icons/resEditGobleSettingGoble.h"
#include "modules/global_icons/simpleGoblePage.h"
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

class GlobalSettingPageTest : public PageTest {
protected:
    // The module page in a window on a screen of that size, beside the editing page's button.
    CResEditGoblePage* hostPage(SIZE screen = {1280, 1024}, SIZE window = {1200, 820}) {
        backend->setFullScreenClientSize(screen);
        auto* root = new CHorizontalLayoutUI;
        moduleButton = new COptionUI;
        moduleButton->SetName(L"ResEditGobleSetBtn");
        moduleButton->SetFixedWidth(40);
        root->Add(moduleButton);
        page = new CResEditGoblePage(&pm());
        root->Add(page);
        openWith(root, window.cx, window.cy);
        SetLanguagePaintManager(&pm());
        backend->pumpUntilIdle();
        return page;
    }

    void reload() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }
    ThemeResource* openTheme(int version, bool small = false, const std::string& name = "t") {
        ThemeResource* theme = openTemplateTheme(version, small, true, name);
        reload();
        return theme;
    }
    CControlUI* named(const std::wstring& name) { return pm().FindControl(name.c_str()); }
    COptionUI* option(const std::wstring& name) { return dynamic_cast<COptionUI*>(named(name)); }
    void clickOn(const std::wstring& name) {
        CControlUI* control = named(name);
        ASSERT_NE(control, nullptr) << sys::wideToUtf8(name);
        pm().SendNotify(control, DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
    }
    CResEditGobleSettingGoble* settings() { return dynamic_cast<CResEditGobleSettingGoble*>(page->globalPage()); }
    CModuleGlobalPicturePage* pictures() { return dynamic_cast<CModuleGlobalPicturePage*>(settings()->picturePage()); }
    CSimpleGoblePage* simple() { return dynamic_cast<CSimpleGoblePage*>(page->simplePage()); }

    static DWORD shownColour(std::string text) {
        CControlUI probe;
        ShowColorOnControl(&probe, TextToColor(text));
        return probe.GetBkColor();
    }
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
    // A message box's text kept, the box closed with OK (or Cancel).
    std::function<void(HWND)> readBox(std::vector<std::wstring>& texts, bool cancel = false) {
        return [this, &texts, cancel](HWND box) {
            ShownMessageBox shown;
            EXPECT_TRUE(readMessageBox(box, shown));
            texts.push_back(shown.text);
            if (cancel)
                pressMessageBoxCancel(*backend, box);
            else
                pressMessageBoxOk(*backend, box);
        };
    }
    // A swatch clicked and the colour dialog answered, then the expected boxes read.
    std::vector<std::wstring> pick(const std::wstring& swatch, const wchar_t* typed, int boxes = 0) {
        std::vector<std::wstring> texts;
        backend->expectModal(answerColour(typed));
        for (int i = 0; i < boxes; ++i)
            backend->expectModal(readBox(texts));
        pm().SendNotify(named(swatch), DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u) << sys::wideToUtf8(swatch);
        return texts;
    }

    CResEditGoblePage* page = nullptr;
    COptionUI* moduleButton = nullptr;
};

}  // namespace zth::test
