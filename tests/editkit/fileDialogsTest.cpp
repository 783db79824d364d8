// The open-file and folder dialogs as the pages call them, answered from the test: what lands in
// the page's buffer, what the dialog was asked, and the current directory kept.
#include "editkit/fileDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/utils/textUtils.h"
#include "platform/sys/programFolder.h"
#include "support/headlessFixture.h"
#include "support/pageFixture.h"
#include "ui/shellState.h"

namespace zth::win::test {
namespace {

// The filter of the picture pages: two types, written as the pages keep it.
constexpr wchar_t kFilter[] = L"png\u6587\u4EF6(*.png)\0*.png\0jpg\u6587\u4EF6(*.jpg)\0*.jpg;*.jpeg\0\0";

// Each test queues an answer on the headless backend, calls the dialog function, then compares the
// caller's buffer and the backend's record of the request. The answer has to be queued first,
// because the call comes back only with the dialog's result. SetUp fixes the two things the
// dialogs could disturb or depend on: the global main window handle and the current directory.
class FileDialogsTest : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        mainWindow = window.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 400, 300});
        // OpenFileDialog takes no owner argument, so the handle has to be in place before the call
        // for the record to name this window.
        g_mainWindowHandle = mainWindow;
        std::filesystem::create_directories(programFolder() + "pictures");
        picture = writeProgramFile("pictures/a.png", "png");
        ASSERT_TRUE(sys::setCurrentDirectory(programFolder() + "pictures"));
        // Read back after the change instead of reusing the path passed in, so later comparisons
        // use the form the system reports.
        before = sys::currentDirectory();
    }

    void expectCurrentDirectoryKept() const { EXPECT_EQ(sys::currentDirectory(), before); }

    TestWindow window{journal};
    HWND mainWindow = nullptr;
    std::string picture;
    std::string before;
};

TEST_F(FileDialogsTest, AChosenFileFillsTheBufferFromTheMainWindowsDialogWithThePagesTypes) {
    wchar_t destination[kDialogPathCapacity] = L"old";
    backend->answerOpenFile({Utf8ToWstring(picture)});
    // The capacity counts characters, the filter size counts bytes. The size is passed because the
    // filter has zeros inside it: a plain string length would end after the first label.
    EXPECT_TRUE(OpenFileDialog(destination, kDialogPathCapacity, kFilter, sizeof(kFilter)));
    EXPECT_EQ(std::wstring(destination), Utf8ToWstring(picture));
    ASSERT_EQ(backend->dialogs().size(), 1u);
    const HeadlessBackend::DialogRecord& dialog = backend->dialogs().back();
    EXPECT_EQ(dialog.kind, HeadlessBackend::DialogKind::OpenFile);
    EXPECT_EQ(dialog.owner, mainWindow);
    EXPECT_FALSE(dialog.multiSelect);
    // Label and pattern alternate between the zeros, so four pieces make two types. The semicolon
    // does not split a type: *.jpg;*.jpeg stays one pattern.
    const std::vector<FileFilter> filters = {{L"png\u6587\u4EF6(*.png)", L"*.png"},
                                             {L"jpg\u6587\u4EF6(*.jpg)", L"*.jpg;*.jpeg"}};
    EXPECT_EQ(dialog.filters, filters);
    expectCurrentDirectoryKept();
}

TEST_F(FileDialogsTest, ACancelledDialogLeavesTheBufferAsItWas) {
    wchar_t destination[kDialogPathCapacity] = L"old";
    backend->answerOpenFile({});
    EXPECT_FALSE(OpenFileDialog(destination, kDialogPathCapacity, kFilter, sizeof(kFilter)));
    EXPECT_EQ(std::wstring(destination), L"old");
    expectCurrentDirectoryKept();

    backend->answerFolder(L"");
    EXPECT_FALSE(BrowseFolderDialog(destination, mainWindow));
    EXPECT_EQ(std::wstring(destination), L"old");
    // Both queued answers were used up, so each false came from a dialog that was really asked and
    // not from an early return.
    EXPECT_EQ(backend->pendingDialogAnswers(), 0u);
    expectCurrentDirectoryKept();
}

// The buffer is never overrun: a path that does not fit is not taken, rather than cut short.
TEST_F(FileDialogsTest, APathLongerThanTheBufferIsNotTaken) {
    // Room for seven characters and the terminator, while pictures/a.png alone is already 14.
    wchar_t destination[8] = L"old";
    backend->answerOpenFile({Utf8ToWstring(picture)});
    EXPECT_FALSE(OpenFileDialog(destination, 8, kFilter, sizeof(kFilter)));
    EXPECT_EQ(std::wstring(destination), L"old");
}

TEST_F(FileDialogsTest, AChosenFolderFillsTheBufferFromTheOwnersDialog) {
    wchar_t destination[kDialogPathCapacity] = L"old";
    const std::wstring folder = Utf8ToWstring(programFolder()) + L"\u5BFC\u51FA";
    // The answer ends in a slash and the expected folder does not: the trailing separator is
    // dropped before the path reaches the buffer.
    backend->answerFolder(folder + L"/");
    EXPECT_TRUE(BrowseFolderDialog(destination, mainWindow));
    EXPECT_EQ(std::wstring(destination), folder);
    ASSERT_EQ(backend->dialogs().size(), 1u);
    const HeadlessBackend::DialogRecord& dialog = backend->dialogs().back();
    EXPECT_EQ(dialog.kind, HeadlessBackend::DialogKind::Folder);
    EXPECT_EQ(dialog.owner, mainWindow);
    EXPECT_EQ(dialog.title, L"\u9009\u62E9\u4E00\u4E2A\u6587\u4EF6\u5939");
    expectCurrentDirectoryKept();
}

}  // namespace
}  // namespace zth::win::test
