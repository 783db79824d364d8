// The layout check over the UI kit's own windows at 1x and 2x in both languages: the message box
// with each warning of the language table, with the link line and without, and the colour dialog
// of the colour picker.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/standardControls.h"
#include "platform/win/window.h"
#include "support/layoutSweep.h"
#include "support/pageFixture.h"
#include "ui/colorPicker.h"
#include "ui/languageTables.h"
#include "ui/messageBoxByKeys.h"
#include "ui/zMessageBoxDlg.h"

namespace zth::test {
namespace {

class UiLayoutSweepTest : public LayoutSweepTest<PageTest> {
protected:
    // The keys of the warnings the pages show in message boxes, from the language file.
    std::vector<std::wstring> warningKeys() const {
        std::vector<std::wstring> keys;
        std::ifstream file(programFolder() + "skin/ZRThemeDesign/English.ini");
        for (std::string line; std::getline(file, line);)
            if (line.rfind("kWarn_", 0) == 0)
                keys.push_back(sys::utf8ToWide(line.substr(0, line.find('='))));
        return keys;
    }
};

TEST_P(UiLayoutSweepTest, TheMessageBoxHoldsEveryWarning) {
    const std::vector<std::wstring> keys = warningKeys();
    ASSERT_GT(keys.size(), 40u);
    backend->expectModal([&](HWND window) {
        auto* box = dynamic_cast<ZMessageBoxDlg*>(
            reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(window, win::GWLP_USERDATA)));
        ASSERT_NE(box, nullptr);
        for (const std::wstring& key : keys) {
            box->setMessageText(GetLanguageText(key));
            backend->pumpUntilIdle();
            add("message box with " + sys::wideToUtf8(key), CheckLayout(box->paintManager().GetRoot()));
        }
        box->setMessageText(GetLanguageText(keys.front()) + L" https://example.com/help");
        backend->pumpUntilIdle();
        add("message box with a link", CheckLayout(box->paintManager().GetRoot()));
        const POINT ok = centre(box->paintManager().FindControl(L"CButtonUI_OK"));
        backend->click(window, ok.x, ok.y);
    });
    ShowMessageBoxByKeys(keys.front(), L"kDialog_Title_Waning_Info", nullptr, 2 | 8, 0, L"", L"");
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    expectClean();
}

TEST_P(UiLayoutSweepTest, TheColourDialogIsClean) {
    backend->expectModal([&](HWND dialog) {
        add("colour dialog", CheckWindowLayout(dialog));
        const HWND cancel = win::GetDlgItem(dialog, win::IDCANCEL);
        backend->click(cancel, 3, 3);
    });
    bool ok = true;
    std::string digits;
    PickColor(ok, digits);
    EXPECT_FALSE(ok);
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, UiLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
