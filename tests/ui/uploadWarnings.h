// What the upload check tests share: the headless window system with the program's own language
// texts, and the warning boxes of a check recorded and closed with their OK button.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/duilib/containerUI.h"
#include "platform/win/window.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/zMessageBoxDlg.h"

namespace zth::duilib::test {

struct ShownWarning {
    std::wstring title;
    std::wstring message;
    bool cancelShown;
};

class UploadWarningTest : public zth::test::PageTest {
protected:
    // The next message box is recorded in `warnings` and closed with OK.
    void expectWarning() {
        backend->expectModal([this](HWND hwnd) {
            zth::test::ShownMessageBox shown;
            ASSERT_TRUE(zth::test::readMessageBox(hwnd, shown));
            warnings.push_back({shown.title, shown.text, shown.cancelShown});
            zth::test::pressMessageBoxOk(*backend, hwnd);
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
