// The message box that tells how a batch picture upload went.
#include <gtest/gtest.h>

#include "platform/win/dialogs.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace zth::win::test {
namespace {

// Writes a small language file, loads it, and opens a main window on the headless backend. The
// test then passes tables of counts to ShowBatchUploadResult and compares the box the backend
// recorded with the expected text, owner and type.
class BatchUploadResultTest : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeProgramFile("skin/ZRThemeDesign/Chinese.ini",
                         "kPictrue_BatchUpload_result=%d files, %d ok, %d failed: %d %d %d %d; %s %n %x 100%%\n"
                         "kPictrue_BatchUpload_SuccessAll_result=all %d ok %d %s\n"
                         "kIcon_systemIcon_BatchUpload_result=icons %d/%d\n"
                         "kIcon_systemIcon_BatchUpload_SuccessAll_result=icons all %d\n");
        // The language index is set and the ini written before LoadLanguageIni, which reads the
        // texts the test expects.
        SetLanguageIndex(0);
        ASSERT_TRUE(LoadLanguageIni());
        mainWindow = window.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 400, 300});
        g_mainWindowHandle = mainWindow;
    }

    TestWindow window{journal};
    HWND mainWindow = nullptr;
};

// The language texts are filled by count, never read as printf formats.
TEST_F(BatchUploadResultTest, AResultIsShownOnTheMainWindowOnlyWhenFilesWereHandled) {
    struct Case {
        BatchUploadCounts counts;
        bool iconForm;
        const wchar_t* text;  // null: no box
    };
    // The counts start with total, ok and failed. Total equal to ok picks the SuccessAll text, as
    // in 4 of 4. A total of 0 or less shows no box, even with an ok count of 1.
    const Case cases[] = {
        {{5, 3, 2, 1, 0, 1, 0}, false, L"5 files, 3 ok, 2 failed: 1 0 1 0; %s %n %x 100%"},
        {{4, 4, 0, 0, 0, 0, 0}, false, L"all 4 ok %d %s"},
        {{5, 3, 2, 1, 0, 1, 0}, true, L"icons 5/3"},
        {{1, 1, 0, 0, 0, 0, 0}, true, L"icons all 1"},
        {{0, 0, 0, 0, 0, 0, 0}, false, nullptr},
        {{0, 1, 0, 0, 0, 0, 0}, true, nullptr},
        {{-1, 0, 0, 0, 0, 0, 0}, false, nullptr},
    };
    for (const Case& c : cases) {
        const std::size_t before = backend->dialogs().size();
        // The answer is queued before the call that consumes it. One left over afterwards means
        // that no box came up.
        if (c.text != nullptr)
            backend->answerMessageBox(IDOK);
        ShowBatchUploadResult(c.counts, c.iconForm);
        EXPECT_EQ(backend->pendingDialogAnswers(), 0u) << c.counts[0] << c.iconForm;
        if (c.text == nullptr) {
            EXPECT_EQ(backend->dialogs().size(), before) << c.counts[0] << c.iconForm;
            continue;
        }
        // This must be an ASSERT, because back() on an empty list is undefined.
        ASSERT_EQ(backend->dialogs().size(), before + 1) << c.counts[0] << c.iconForm;
        const HeadlessBackend::DialogRecord& box = backend->dialogs().back();
        EXPECT_EQ(box.kind, HeadlessBackend::DialogKind::MessageBox);
        EXPECT_EQ(box.owner, mainWindow);
        EXPECT_EQ(box.title, L"");
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.type, MB_OK);
    }
}

}  // namespace
}  // namespace zth::win::test
