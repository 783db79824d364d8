// What the module page tests share: the real module page in the fixture's window beside an option
// named as the main window's module button, the editing page's notifications, colour picks through
// the colour dialog, and the boxes the pages show. A module's fixture names its page, its simple
// page and its sheet.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editkit/modulePage/resEditModulePage.h"
#include "model/theme/themeResource.h"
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
#include "support/pictureCells.h"
#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "ui/colorHelpers.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/shellWorkers.h"

namespace zth::test {

template <class Page, class SimplePage, const ModulePageSheet& (*Sheet)()>
class ModulePageTest : public PageTest {
protected:
    void TearDown() override {
        JoinShellWorkers();
        _windows.clear();
        PageTest::TearDown();
    }

    // The module page in a window of that size on a screen of that size, beside an option named as
    // the main window's module button; the texts of the current language applied. The fixture's
    // window the first time in a test, a new one after (the later lookups and notifications go to
    // the newest).
    Page* hostPage(SIZE screen = {1280, 1024}, SIZE window = {1200, 820}) {
        backend->setFullScreenClientSize(screen);
        manager = &pm();
        if (hwnd != nullptr) {
            _windows.push_back(std::make_unique<duilib::test::HostWindow>());
            manager = &_windows.back()->manager();
            useProgramFonts(*manager);
        }
        auto* root = new CHorizontalLayoutUI;
        // The main window's module button lies outside the module page: hidden, so that the page
        // has the window's width and a check of the window sees the page alone.
        moduleButton = new COptionUI;
        moduleButton->SetName(Sheet().moduleButton);
        moduleButton->SetVisible(false);
        root->Add(moduleButton);
        page = new Page(manager);
        root->Add(page);
        if (hwnd == nullptr) {
            openWith(root, window.cx, window.cy);
            SetLanguagePaintManager(&pm());
        } else {
            EXPECT_NE(open(*_windows.back(), root, window.cx, window.cy), nullptr);
        }
        backend->pumpUntilIdle();
        return page;
    }

    // The editing page opens the module (it sends with itself as sender; the test's button stands
    // in for it).
    void openModule() { sendFrom(moduleButton, Sheet().initMessage); }
    // The main window's broadcast that the open theme's data changed.
    void reload() {
        manager->SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }
    void sendFrom(CControlUI* sender, const wchar_t* type) {
        manager->SendNotify(sender, type);
        backend->pumpUntilIdle();
    }
    // A theme of the version opened as the main window opens one, in the folder of that name.
    ThemeResource* openTheme(int version, bool small = false, const std::string& name = "t") {
        ThemeResource* theme = openTemplateTheme(version, small, true, name);
        reload();
        return theme;
    }

    static const ModulePageSheet& sheet() { return Sheet(); }
    CControlUI* named(const std::wstring& name) { return manager->FindControl(name.c_str()); }
    COptionUI* option(const std::wstring& name) { return dynamic_cast<COptionUI*>(named(name)); }
    CTabLayoutUI* tab(const std::wstring& name) { return dynamic_cast<CTabLayoutUI*>(named(name)); }
    SimplePage* simple() { return dynamic_cast<SimplePage*>(page->simplePage()); }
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
    // The answer to a message box: its text kept, closed with OK (or Cancel).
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

    // A swatch clicked and the colour dialog answered, then as many message boxes read as are
    // expected; their texts. A click that opens no dialog leaves the answer pending, which the
    // test sees.
    std::vector<std::wstring> pick(CControlUI* swatch, const wchar_t* typed, int boxes = 0) {
        std::vector<std::wstring> texts;
        backend->expectModal(answerColour(typed));
        for (int i = 0; i < boxes; ++i)
            backend->expectModal(readBox(texts));
        manager->SendNotify(swatch, DUI_MSGTYPE_CLICK);
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u) << sys::wideToUtf8(swatch->GetName().GetData());
        return texts;
    }

    // Every box that opens while `action` runs, as its text, closed with OK.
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

    // A PNG of its own colour, so that a copy in the theme can be told by its bytes.
    std::string picture(const std::string& name, int side = 24) {
        return duilib::test::solidPng(files, name, side, side,
                                      0xFF000000 | static_cast<DWORD>(std::hash<std::string>{}(name)));
    }
    std::string fileWith(const std::string& name, const std::string& contents) { return files.write(name, contents); }

    // The designer replaces the cell's picture with the file; the boxes it shows, as their texts.
    std::vector<std::wstring> replace(ZResPicturePage* grid, int index, const std::string& path, int boxes = 0) {
        CPictureViewCell* cell = PictureCellAt(grid, index);
        EXPECT_NE(cell, nullptr) << "cell " << index;
        if (cell == nullptr)
            return {};
        return boxesOf(
            [&] {
                const POINT over = centre(cell->labelControl());
                backend->mouseMove(hwnd, over.x, over.y);
                backend->pumpUntilIdle();
                backend->answerOpenFile({sys::utf8ToWide(path)});
                click(cell->replaceButton());
            },
            boxes);
    }

    Page* page = nullptr;
    COptionUI* moduleButton = nullptr;
    CPaintManagerUI* manager = nullptr;
    // Files the test makes to be chosen or dropped.
    TempDir files;

private:
    std::vector<std::unique_ptr<duilib::test::HostWindow>> _windows;
};

}  // namespace zth::test
