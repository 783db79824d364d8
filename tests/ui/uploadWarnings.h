// What the upload check tests share: the headless window system with the program's own language
// texts, and the warning boxes of a check recorded and closed with their OK button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/win/window.h"
#include "support/tempDir.h"
#include "tests/platform/duilib/duiFixture.h"
#include "ui/languageTables.h"
#include "ui/zMessageBoxDlg.h"

namespace zth::duilib::test {

struct ShownWarning {
    std::wstring title;
    std::wstring message;
    bool cancelShown;
};

class UploadWarningTest : public DuiTest {
protected:
    void SetUp() override {
        DuiTest::SetUp();
        zth::test::ScopedProgramFolder program(ZTH_PROGRAM_DIR);
        SetLanguageIndex(0);
        ASSERT_TRUE(LoadLanguageIni());
    }

    void TearDown() override {
        // Leave no texts behind for other tests.
        SetLanguageIndex(0);
        zth::test::TempDir empty;
        zth::test::ScopedProgramFolder none(empty.path());
        LoadLanguageIni();
        DuiTest::TearDown();
    }

    // The next message box is recorded in `warnings` and closed with OK.
    void expectWarning() {
        backend->expectModal([this](HWND hwnd) {
            auto* box = dynamic_cast<ZMessageBoxDlg*>(
                reinterpret_cast<CWindowWnd*>(win::GetWindowLongPtrW(hwnd, win::GWLP_USERDATA)));
            ASSERT_NE(box, nullptr);
            CPaintManagerUI& manager = box->paintManager();
            CControlUI* close = manager.FindControl(L"btnClose");
            CControlUI* message = manager.FindControl(L"ui_ctrl_label_messagebox_context");
            CControlUI* cancel = manager.FindControl(L"ui_ctrl_hlayout_messagebox_cancelhbox");
            CControlUI* ok = manager.FindControl(L"CButtonUI_OK");
            ASSERT_TRUE(close != nullptr && message != nullptr && cancel != nullptr && ok != nullptr);
            const std::wstring title = static_cast<CContainerUI*>(close->GetParent())->GetItemAt(0)->GetText().str();
            warnings.push_back({title, message->GetText().str(), cancel->IsVisible()});
            const RECT rc = ok->GetPos();
            backend->click(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        });
    }

    // The warning the check shows for the key: the program's title and the key's text, OK only.
    static ShownWarning warningFor(const std::wstring& key) {
        return {GetLanguageText(L"kDialog_Title_Waning_Info"), GetLanguageText(key), false};
    }

    std::vector<ShownWarning> warnings;
};

inline bool operator==(const ShownWarning& a, const ShownWarning& b) {
    return a.title == b.title && a.message == b.message && a.cancelShown == b.cancelShown;
}

inline void PrintTo(const ShownWarning& warning, std::ostream* out) {
    *out << "{" << sys::wideToUtf8(warning.title) << ", " << sys::wideToUtf8(warning.message) << ", "
         << (warning.cancelShown ? "OK and Cancel" : "OK") << "}";
}

}  // namespace zth::duilib::test
