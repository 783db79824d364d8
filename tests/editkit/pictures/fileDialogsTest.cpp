// The open-file and folder dialogs as the pages call them, answered from the test: what lands in
// the page's buffer, what the dialog was asked, and the current directory kept.
#include "editkit/pictures/fileDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/utils/textUtils.h"
#include "platform/sys/programFolder.h"
#include "support/headlessFixture.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"

namespace zth::win::test {
namespace {

// The filter of the picture pages: two types, written as the pages keep it.
constexpr wchar_t kFilter[] = L"png\u6587\u4EF6(*.png)\0*.png\0jpg\u6587\u4EF6(*.jpg)\0*.jpg;*.jpeg\0\0";

// The fixture gives every test a main window, a small file to choose and a known current
// directory. A test scripts the user's answer before it opens the dialog, since the call blocks
// until it is answered, and afterwards checks the result, the buffer and what the backend
// recorded. The picture holds just three letters, which is enough as long as nothing has to decode
// it.
class FileDialogsTest : public zth::test::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        mainWindow = window.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 400, 300});
        // The dialogs called without an owner are expected to belong to this window, so the global
        // is set before any of them opens.
        g_mainWindowHandle = mainWindow;
        std::filesystem::create_directories(programFolder() + "pictures");
        picture = writeProgramFile("pictures/a.png", "png");
        ASSERT_TRUE(sys::setCurrentDirectory(programFolder() + "pictures"));
        // Taken after the switch to the pictures folder: a dialog that leaves the process in
        // another folder then fails the comparison.
        before = sys::currentDirectory();
    }

    void expectCurrentDirectoryKept() const { EXPECT_EQ(sys::currentDirectory(), before); }

    TestWindow window{journal};
    HWND mainWindow = nullptr;
    std::string picture;
    std::string before;
};

TEST_F(FileDialogsTest, AChosenFileFillsTheBufferFromTheMainWindowsDialogWithThePagesTypes) {
    // The old text makes a write visible: it must be gone after a choice and still there after a
    // cancel.
    wchar_t destination[kDialogPathCapacity] = L"old";
    backend->answerOpenFile({Utf8ToWstring(picture)});
    // Two units meet here: characters for the buffer, bytes for the filter. The byte size covers
    // the zeros between the filter's pieces, where a string length would stop.
    EXPECT_TRUE(OpenFileDialog(destination, kDialogPathCapacity, kFilter, sizeof(kFilter)));
    EXPECT_EQ(std::wstring(destination), Utf8ToWstring(picture));
    ASSERT_EQ(backend->dialogs().size(), 1u);
    const HeadlessBackend::DialogRecord& dialog = backend->dialogs().back();
    EXPECT_EQ(dialog.kind, HeadlessBackend::DialogKind::OpenFile);
    EXPECT_EQ(dialog.owner, mainWindow);
    EXPECT_FALSE(dialog.multiSelect);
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
    // Nothing left in the queue proves that the file and the folder dialog were both opened before
    // they returned false.
    EXPECT_EQ(backend->pendingDialogAnswers(), 0u);
    expectCurrentDirectoryKept();
}

// The buffer is never overrun: a path that does not fit is not taken, rather than cut short.
TEST_F(FileDialogsTest, APathLongerThanTheBufferIsNotTaken) {
    // Too small on purpose: seven characters and a terminator cannot hold even the pictures/a.png
    // at the end of the path.
    wchar_t destination[8] = L"old";
    backend->answerOpenFile({Utf8ToWstring(picture)});
    EXPECT_FALSE(OpenFileDialog(destination, 8, kFilter, sizeof(kFilter)));
    EXPECT_EQ(std::wstring(destination), L"old");
}

TEST_F(FileDialogsTest, AChosenFolderFillsTheBufferFromTheOwnersDialog) {
    wchar_t destination[kDialogPathCapacity] = L"old";
    const std::wstring folder = Utf8ToWstring(programFolder()) + L"\u5BFC\u51FA";
    // The slash at the end of the answer must not reach the buffer, so a caller that appends a
    // file name has to add its own separator.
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

// The picture dialog's types by kind, from the owner it is given; a plain picture comes back as chosen.
TEST_F(FileDialogsTest, ThePictureDialogOffersTheTypesOfItsKind) {
    struct Case {
        int kind;
        std::vector<FileFilter> filters;
    };
    // The combined kind gives two separate types, not one type with two patterns, and its second
    // label is the bare (*.jpg).
    const Case cases[] = {
        {kPictureFilterPng, {{L"Picture Files(*.png)", L"*.png"}}},
        {kPictureFilterJpg, {{L"Picture Files(*.jpg)", L"*.jpg"}}},
        {kPictureFilterPngJpg, {{L"Picture Files(*.png)", L"*.png"}, {L"(*.jpg)", L"*.jpg"}}},
        {kPictureFilterNinePatch, {{L"Picture Files(*.9.png)", L"*.9.png"}}},
    };
    // A window other than the global main window, so the owner check below can tell the argument
    // from the default.
    const HWND owner = window.create(L"grid", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    for (const Case& c : cases) {
        wchar_t destination[kDialogPathCapacity] = L"old";
        // The same a.png is the answer for every kind, the JPEG and nine-patch ones included: the
        // types are offered to the user but the choice is not held to them. Its name has no .9
        // ending, so it comes back unchanged even for the nine-patch kind.
        backend->answerOpenFile({Utf8ToWstring(picture)});
        EXPECT_TRUE(OpenPictureFileDialog(destination, c.kind, owner)) << c.kind;
        EXPECT_EQ(std::wstring(destination), Utf8ToWstring(picture)) << c.kind;
        EXPECT_EQ(backend->dialogs().back().owner, owner) << c.kind;
        EXPECT_EQ(backend->dialogs().back().filters, c.filters) << c.kind;
        expectCurrentDirectoryKept();
    }
    wchar_t destination[kDialogPathCapacity] = L"old";
    backend->answerOpenFile({});
    // Unlike OpenFileDialog, which keeps the old text on a cancel, this call clears it. A caller
    // that wants to keep its previous picture has to save it before calling.
    EXPECT_FALSE(OpenPictureFileDialog(destination, kPictureFilterPng, owner));
    EXPECT_EQ(std::wstring(destination), L"") << "a cancelled picture dialog empties the buffer";
}

// The owner would otherwise get an empty choice and drop it without a word.
TEST_F(FileDialogsTest, ANinePatchPictureThatCannotBeCompiledWarns) {
    // The name marks it as a nine-patch but the content is three letters and no image, so the
    // compile step has to fail.
    const std::string ninePatch = writeProgramFile("pictures/b.9.png", "png");
    std::wstring shown;
    backend->answerOpenFile({Utf8ToWstring(ninePatch)});
    // The script is registered before the call because the warning is modal: OpenPictureFileDialog
    // cannot return until the script has pressed OK. The text is copied out while the box still
    // exists and compared after the call.
    backend->expectModal([&](HWND box) {
        zth::test::ShownMessageBox message;
        EXPECT_TRUE(zth::test::readMessageBox(box, message));
        shown = message.text;
        zth::test::pressMessageBoxOk(*backend, box);
    });
    wchar_t destination[kDialogPathCapacity] = L"old";
    EXPECT_FALSE(OpenPictureFileDialog(destination, kPictureFilterNinePatch, mainWindow));
    EXPECT_EQ(std::wstring(destination), L"");
    EXPECT_EQ(shown, GetLanguageText(L"kWarn_ninepatch_crunch_fail"));
    // Without this, a missing language text would compare equal to an empty warning and the test
    // would pass.
    EXPECT_FALSE(shown.empty());
}

TEST_F(FileDialogsTest, SeveralPicturesComeAsTheirFolderAndNames) {
    const std::string second = writeProgramFile("pictures/b.png", "png");
    // One explicit zero is enough here, since the literal's own terminator supplies the second
    // zero that ends the list.
    constexpr wchar_t filter[] = L"jpg文件(*.jpg)\0*.jpg\0";
    // The stale entry shows that the names are replaced and not appended to.
    std::vector<std::wstring> names{L"stale"};
    wchar_t folder[kDialogPathCapacity] = L"";
    backend->answerOpenFile({Utf8ToWstring(picture), Utf8ToWstring(second)});
    EXPECT_TRUE(OpenPictureFilesDialog(names, folder, filter, sizeof(filter)));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"a.png", L"b.png"}));
    // The folder keeps its trailing slash, unlike the result of BrowseFolderDialog, so folder and
    // name join directly: pictures/ and a.png give pictures/a.png.
    EXPECT_EQ(std::wstring(folder), Utf8ToWstring(programFolder() + "pictures/"));
    const HeadlessBackend::DialogRecord& dialog = backend->dialogs().back();
    EXPECT_TRUE(dialog.multiSelect);
    EXPECT_EQ(dialog.owner, mainWindow);
    EXPECT_EQ(dialog.filters, (std::vector<FileFilter>{{L"jpg文件(*.jpg)", L"*.jpg"}}));
    expectCurrentDirectoryKept();

    backend->answerOpenFile({});
    EXPECT_FALSE(OpenPictureFilesDialog(names, folder, filter, sizeof(filter)));
    // The list still held two names from the first call, so a cancel clears it and does not leave
    // the earlier choice behind.
    EXPECT_TRUE(names.empty());
}

}  // namespace
}  // namespace zth::win::test
