// The common dialogs answered from a script: results, cancels, the layer's own rules around them.
#include "platform/win/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/toolTip.h"
#include "platform/win/windowPlacement.h"
#include "support/expectAssert.h"
#include "support/headlessFixture.h"
#include "support/scopedEnv.h"
#include "support/tempDir.h"

namespace zth::win::test {
namespace {

using DialogsTest = HeadlessTest;
using Kind = HeadlessBackend::DialogKind;

std::wstring wide(const std::string& text) { return sys::utf8ToWide(text); }

// Answers are queued on the backend first, and each ShowOpenFileDialog call takes the next one.
// The files really exist in the temp directory, because a scripted answer naming a missing file is
// rejected, as the next test shows.
TEST_F(DialogsTest, AScriptedOpenDialogReturnsItsFilesAndACancelledOneNothing) {
    zth::test::TempDir dir;
    const std::wstring first = wide(dir.write("pictures/壁纸 1.png", "x"));
    const std::wstring second = wide(dir.write("pictures/b.jpg", "x"));
    // The trailing slash matters: the folder of a multiple selection is reported with it, and the
    // names are reported without any folder part.
    const std::wstring folder = wide(dir / "pictures/");
    TestWindow windows(journal);
    const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    // Taken before the first dialog, so the comparison at the end shows that choosing files
    // elsewhere left the process's working directory alone.
    const std::string currentBefore = std::filesystem::current_path().string();

    OpenFileRequest request;
    request.owner = main;
    request.filters = {{L"png文件(*.png)", L"*.png"}, {L"图片(*.png;*.jpg)", L"*.png;*.jpg"}};

    backend->answerOpenFile({first});
    const auto single = ShowOpenFileDialog(request);
    ASSERT_TRUE(single.has_value());
    EXPECT_EQ(single->paths(), std::vector<std::wstring>{first});

    request.multiSelect = true;
    backend->answerOpenFile({first, second});
    const auto several = ShowOpenFileDialog(request);
    ASSERT_TRUE(several.has_value());
    EXPECT_EQ(several->folder, folder);
    EXPECT_EQ(several->names, (std::vector<std::wstring>{L"壁纸 1.png", L"b.jpg"}));

    // An empty list of files is how the script says "cancelled"; the dialog still opens and is
    // recorded, which is why three records are expected below.
    backend->answerOpenFile({});
    EXPECT_FALSE(ShowOpenFileDialog(request).has_value());

    // A fatal check, since the lines after it index the records.
    ASSERT_EQ(backend->dialogs().size(), 3u);
    EXPECT_EQ(backend->dialogs()[0].kind, Kind::OpenFile);
    EXPECT_EQ(backend->dialogs()[0].owner, main);
    EXPECT_EQ(backend->dialogs()[0].filters, request.filters);
    EXPECT_TRUE(backend->dialogs()[1].multiSelect);
    EXPECT_EQ(std::filesystem::current_path().string(), currentBefore);
    // The owner was disabled while the dialog was up and enabled again after.
    std::vector<WPARAM> enables;
    // Three dialogs, the cancelled one included, each send the owner a 0 and then a 1, hence six
    // entries. A cancel that skipped the second half would leave the owner disabled.
    for (const JournalEntry& e : entries(WM_ENABLE))
        enables.push_back(e.wParam);
    EXPECT_EQ(enables, (std::vector<WPARAM>{0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(backend->pendingDialogAnswers(), 0u);
}

TEST_F(DialogsTest, UnexpectedOrImpossibleAnswersAreReportedAndCancel) {
    zth::test::TempDir dir;
    const std::wstring a = wide(dir.write("one/a.png", "x"));
    const std::wstring b = wide(dir.write("two/b.png", "x"));
    // The script queues what the dialog will find, and multi sets the request's multiSelect. Two
    // files from one folder would be fine with multi set, so the last case fails for its two
    // folders and not for its count.
    struct Case {
        const char* name;
        std::function<void(HeadlessBackend&)> script;
        bool multi;
    };
    const Case cases[] = {
        {"no answer", [](HeadlessBackend&) {}, false},
        {"answer of another dialog", [](HeadlessBackend& h) { h.answerFolder(L"/tmp"); }, false},
        {"missing file", [&](HeadlessBackend& h) { h.answerOpenFile({a + L".gone"}); }, false},
        {"two files for a single-file dialog", [&](HeadlessBackend& h) { h.answerOpenFile({a, a}); }, false},
        {"files of two folders", [&](HeadlessBackend& h) { h.answerOpenFile({a, b}); }, true},
    };
    for (const Case& c : cases) {
        c.script(*backend);
        OpenFileRequest request;
        request.multiSelect = c.multi;
        // Made anew in every round, so the expected count of one belongs to this case alone.
        zth::test::AssertCollector collector;
        EXPECT_FALSE(ShowOpenFileDialog(request).has_value()) << c.name;
        EXPECT_EQ(collector.expressions().size(), 1u) << c.name;
        // A rejected answer can still be in the queue, such as the folder answer that an open
        // dialog has no use for. Folder dialogs are run until the queue is empty, or the next case
        // would start with this one's leftovers. The report count has been checked by then, so
        // reports made while draining do not disturb it.
        while (backend->pendingDialogAnswers() > 0)
            ShowFolderDialog({});
    }
}

TEST_F(DialogsTest, SaveAddsTheDefaultExtensionAndAsksBeforeReplacing) {
    zth::test::TempDir dir;
    const std::wstring existing = wide(dir.write("picture.png", "old"));
    struct Case {
        const char* name;
        std::wstring chosen;
        std::wstring extension;
        std::wstring expected;
    };
    // The extension is joined with exactly one dot: "new" with "9.png" becomes "new.9.png", and
    // "new" with ".png" becomes "new.png". A name that has an extension keeps it, so "new.jpg"
    // ignores "png". Only the last path component is looked at, so the dot in "a.b/new" does not
    // count as an extension.
    const Case cases[] = {
        {"no extension", wide(dir / "new"), L"9.png", wide(dir / "new.9.png")},
        {"extension given", wide(dir / "new.jpg"), L"png", wide(dir / "new.jpg")},
        {"dot in the folder only", wide(dir / "a.b/new"), L".png", wide(dir / "a.b/new.png")},
        {"no default", wide(dir / "new"), L"", wide(dir / "new")},
    };
    // None of the expected files exist, so no overwrite question comes up and one answer per case
    // is enough.
    for (const Case& c : cases) {
        SaveFileRequest request;
        request.defaultExtension = c.extension;
        backend->answerSaveFile(c.chosen);
        EXPECT_EQ(ShowSaveFileDialog(request), std::optional<std::wstring>(c.expected)) << c.name;
    }

    // An existing file: "no" lets the user choose again, "yes" takes it.
    SaveFileRequest request;
    request.title = L"下载";
    request.defaultExtension = L"png";
    // The name is chosen without an extension, yet the question must come up: "picture" becomes
    // "picture.png" first, and only that completed path is looked up on disk. Checking before
    // completing it would replace the file unasked.
    backend->answerSaveFile(wide(dir / "picture"));
    backend->answerOverwrite(false);
    backend->answerSaveFile(existing);
    backend->answerOverwrite(true);
    EXPECT_EQ(ShowSaveFileDialog(request), std::optional<std::wstring>(existing));
    std::vector<Kind> kinds;
    for (const auto& d : backend->dialogs())
        kinds.push_back(d.kind);
    // The records of the four cases above are still in the list, so only the last four entries
    // belong to this exchange: choose, refuse, choose again, accept.
    EXPECT_EQ(std::vector<Kind>(kinds.end() - 4, kinds.end()),
              (std::vector<Kind>{Kind::SaveFile, Kind::Overwrite, Kind::SaveFile, Kind::Overwrite}));
    // The question's record carries the full path that would be replaced.
    EXPECT_EQ(backend->dialogs().back().text, existing);

    // An empty path is the cancel of a save dialog, and no overwrite question may follow it.
    backend->answerSaveFile(L"");
    EXPECT_FALSE(ShowSaveFileDialog(request).has_value());
}

TEST_F(DialogsTest, FolderAndMessageBoxAnswers) {
    // The two folder answers are taken in the order queued: a path, then a cancel. The chosen
    // folder comes back without its trailing slash, unlike the folder of an open dialog's result.
    backend->answerFolder(L"/home/designer/themes/");
    backend->answerFolder(L"");
    backend->answerMessageBox(IDOK);
    EXPECT_EQ(ShowFolderDialog({nullptr, L"选择一个文件夹"}), std::optional<std::wstring>(L"/home/designer/themes"));
    EXPECT_FALSE(ShowFolderDialog({}).has_value());
    EXPECT_EQ(MessageBoxW(nullptr, L"text", L"caption", MB_OK), IDOK);
    EXPECT_EQ(backend->dialogs()[0].title, L"选择一个文件夹");
    // Index 2, because the cancelled folder dialog has a record of its own at index 1.
    EXPECT_EQ(backend->dialogs()[2].text, L"text");
    EXPECT_EQ(backend->dialogs()[2].title, L"caption");
}

// A dialog never opens on a list of recent files, where a typed path leads nowhere: it starts in
// the folder chosen last for its purpose, or at home.
TEST_F(DialogsTest, ADialogStartsInTheFolderChosenLastForItsPurposeElseAtHome) {
    zth::test::TempDir dir;
    const std::wstring home = wide(dir / "home");
    std::filesystem::create_directories(dir / "home");
    // The fallback folder is read from HOME, so it is pointed into the temp directory for the
    // whole test; the real home would make the expected paths depend on the machine.
    const zth::test::ScopedEnv homeVariable("HOME", (dir / "home").c_str());
    const std::wstring picture = wide(dir.write("pictures/a.png", "x"));
    const std::wstring pictures = wide(dir / "pictures/");
    std::filesystem::create_directories(dir / "exports");
    std::filesystem::create_directories(dir / "gone");
    // The temp directory's path is part of both purpose names, so a folder remembered under a
    // plain name by some other test cannot be picked up by the first step, which expects home.
    const std::string purpose = "pictures " + dir.path();
    const std::string other = "packages " + dir.path();

    // The expected folder is where the step's dialog starts, not what it returns; a choice made in
    // one step therefore shows only in a later one.
    struct Step {
        const char* name;
        std::function<void()> show;
        std::wstring expected;
    };
    // Builds a step without running it. The strings are captured by value because the returned
    // function outlives this call's reference parameters, some of which are bound to temporaries.
    // An empty answer becomes an empty list, which is a cancel.
    const auto open = [&](const std::string& forPurpose, const std::wstring& initial, const std::wstring& answer) {
        return [&, forPurpose, initial, answer] {
            backend->answerOpenFile(answer.empty() ? std::vector<std::wstring>{} : std::vector<std::wstring>{answer});
            OpenFileRequest request;
            request.purpose = forPurpose;
            request.initialFolder = initial;
            ShowOpenFileDialog(request);
        };
    };
    const auto folder = [&](const std::string& forPurpose, const std::wstring& answer) {
        return [&, forPurpose, answer] {
            backend->answerFolder(answer);
            ShowFolderDialog({nullptr, L"", forPurpose});
        };
    };
    const auto save = [&](const std::string& forPurpose, const std::wstring& answer) {
        return [&, forPurpose, answer] {
            backend->answerSaveFile(answer);
            SaveFileRequest request;
            request.purpose = forPurpose;
            // With the prompt off no overwrite answer has to be queued, so each step uses exactly
            // one answer.
            request.overwritePrompt = false;
            ShowSaveFileDialog(request);
        };
    };
    // The order is part of the test, since each step builds on what earlier ones left behind. The
    // first open starts at home and picks pictures/a.png, so the next starts in pictures/, and its
    // cancel keeps that. A folder given by the caller wins over the remembered one without
    // replacing it: the later save still starts in pictures/. That save uses the same purpose as
    // the opens, so its exports/ folder is where the last open starts.
    const Step steps[] = {
        {"first open", open(purpose, L"", picture), home},
        {"after a choice", open(purpose, L"", L""), pictures},
        {"a cancel changes nothing", open(purpose, L"", L""), pictures},
        {"another purpose", open(other, L"", L""), home},
        {"a folder given by the caller", open(purpose, home, L""), home},
        {"first folder dialog", folder(other + " out", wide(dir / "gone")), home},
        {"a chosen folder that is gone again",
         [&] {
             // The removal has to happen inside the step: the list is built completely before any
             // step runs, and the step before this one still chooses the folder.
             std::filesystem::remove(dir / "gone");
             folder(other + " out", L"")();
         },
         home},
        {"a saved file's folder", save(purpose, wide(dir / "exports/report.txt")), pictures},
        {"after saving", open(purpose, L"", L""), wide(dir / "exports/")},
    };
    for (const Step& step : steps) {
        step.show();
        // Fatal, because back() on an empty list is undefined.
        ASSERT_FALSE(backend->dialogs().empty()) << step.name;
        EXPECT_EQ(backend->dialogs().back().initialFolder, step.expected) << step.name;
    }
    EXPECT_EQ(backend->pendingDialogAnswers(), 0u);
}

// A tooltip shown over the owner would lie over the desktop's chooser, and one whose hover came
// due while the chooser runs would come up over it: every common dialog hides the first and drops
// the second.
TEST_F(DialogsTest, NoTooltipStaysOrComesUpOverACommonDialog) {
    zth::test::TempDir dir;
    const std::wstring file = wide(dir.write("a.png", "x"));
    struct Case {
        const char* name;
        std::function<void(HeadlessBackend&, HWND)> show;
    };
    // The open dialog returns a file and the save and folder dialogs are cancelled, so the tooltip
    // rule is checked for both outcomes.
    const Case cases[] = {
        {"open",
         [&](HeadlessBackend& b, HWND owner) {
             b.answerOpenFile({file});
             OpenFileRequest request;
             request.owner = owner;
             ShowOpenFileDialog(request);
         }},
        {"save",
         [&](HeadlessBackend& b, HWND owner) {
             b.answerSaveFile(L"");
             SaveFileRequest request;
             request.owner = owner;
             ShowSaveFileDialog(request);
         }},
        {"folder",
         [](HeadlessBackend& b, HWND owner) {
             b.answerFolder(L"");
             ShowFolderDialog({owner, L""});
         }},
        {"message box",
         [](HeadlessBackend& b, HWND owner) {
             b.answerMessageBox(IDOK);
             MessageBoxW(owner, L"text", L"caption", MB_OK);
         }},
    };
    for (const Case& c : cases) {
        TestWindow windows(journal);
        const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
        const HWND tip = CreateWindowExW(TOOLTIP_EX_STYLE, TOOLTIPS_CLASS, L"", TOOLTIP_STYLE, 0, 0, 0, 0, main,
                                         nullptr, nullptr, nullptr);
        ASSERT_NE(tip, nullptr) << c.name;
        SetWindowTextW(tip, L"cell");
        // Shown by hand, so the tooltip is up before the dialog without any hover having led to
        // it.
        SetWindowPos(tip, HWND_TOPMOST, 120, 130, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        ASSERT_TRUE(IsWindowVisible(tip)) << c.name;
        // The pointer is put over the window first, since hover tracking applies to the window
        // under the pointer.
        backend->mouseMove(main, 10, 10);
        TRACKMOUSEEVENT track;
        track.dwFlags = TME_HOVER;
        track.hwndTrack = main;
        // From here a hover is pending but not due, as the backend's clock has not moved; it is
        // the second thing the dialog has to deal with.
        ASSERT_TRUE(TrackMouseEvent(&track)) << c.name;
        journal.clear();

        c.show(*backend, main);
        EXPECT_FALSE(IsWindowVisible(tip)) << c.name;
        // Twice the default hover time on the backend's clock, so a request that survived the
        // dialog would be due by now and leave a WM_MOUSEHOVER in the journal.
        backend->advanceClock(2 * MOUSE_HOVER_TIME);
        EXPECT_TRUE(entries(WM_MOUSEHOVER).empty()) << c.name;
        DestroyWindow(tip);
    }
    EXPECT_EQ(backend->pendingDialogAnswers(), 0u);
}

// A window that takes no input below its owner (a dialog's shadow) would lie over the desktop's
// chooser where the desktop draws the windows it does not manage above the others: it steps aside
// while a common dialog is up and comes back after it, unless its owner went meanwhile.
TEST_F(DialogsTest, AShadowStepsAsideWhileACommonDialogIsUp) {
    struct Case {
        const char* name;
        std::function<void(HWND)> show;
    };
    const Case cases[] = {
        {"open", [](HWND owner) { ShowOpenFileDialog(OpenFileRequest{.owner = owner}); }},
        {"save", [](HWND owner) { ShowSaveFileDialog(SaveFileRequest{.owner = owner}); }},
        {"folder", [](HWND owner) { ShowFolderDialog({owner, L""}); }},
        {"message box", [](HWND owner) { MessageBoxW(owner, L"text", L"caption", MB_OK); }},
    };
    // Every dialog runs twice: once with the owner staying visible, and once with the owner hidden
    // while the dialog is up.
    for (const bool ownerStays : {true, false})
        for (const Case& c : cases) {
            const std::string label = std::string(c.name) + (ownerStays ? "" : ", the owner hidden meanwhile");
            TestWindow windows(journal);
            const HWND main = windows.create(L"main", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
            const HWND dialog = windows.create(L"dialog", WS_POPUP | WS_VISIBLE, {150, 150, 300, 200}, main);
            // Owned by the dialog window, and WS_EX_TRANSPARENT marks it as taking no input. The
            // main window has no such style and must stay visible throughout.
            const HWND shadow = windows.create(L"shadow", WS_POPUP | WS_VISIBLE, {140, 140, 320, 220}, dialog,
                                               WS_EX_LAYERED | WS_EX_TRANSPARENT);
            ASSERT_TRUE(IsWindowVisible(shadow)) << label;
            // Empty until the callback runs, so a dialog that never asked for an answer is told
            // apart from one that left the shadow showing.
            std::optional<bool> shadowShownDuring;
            // The callback runs while the common dialog is up, the only moment at which the hidden
            // shadow can be observed; after the call it may already be back.
            backend->setUnscriptedAnswers(nullptr, [&](const HeadlessBackend::DialogRecord&) {
                shadowShownDuring = IsWindowVisible(shadow) != 0;
                if (!ownerStays)
                    ShowWindow(dialog, SW_HIDE);
                // One answer serves all four kinds: no files cancels the choosers, and IDOK is the
                // button of the message box.
                return HeadlessBackend::DialogAnswer{{}, IDOK};
            });
            c.show(dialog);
            // The callback refers to this round's local variables and must be taken out before
            // they go.
            backend->setUnscriptedAnswers(nullptr, nullptr);
            ASSERT_TRUE(shadowShownDuring.has_value()) << label;
            EXPECT_FALSE(*shadowShownDuring) << label;
            // The shadow returns only with its owner: when the owner was hidden in the callback,
            // restoring the shadow would leave it on screen alone.
            EXPECT_EQ(IsWindowVisible(shadow) != 0, ownerStays) << label;
            EXPECT_TRUE(IsWindowVisible(main)) << label;
        }
}

TEST(FileFilters, ReadsCaptionAndPatternPairs) {
    struct Case {
        std::wstring text;
        std::vector<FileFilter> expected;
    };
    using namespace std::string_literals;
    // The s suffix keeps the embedded NULs; a plain literal would end at the first one. An empty
    // caption ends the list, so in the third case the pair after the double NUL is not read, and a
    // caption with no pattern after it yields no filter.
    const Case cases[] = {
        {L"png文件(*.png)\0*.png\0\0"s, {{L"png文件(*.png)", L"*.png"}}},
        {L"a\0*.png\0b\0*.jpg;*.png\0"s, {{L"a", L"*.png"}, {L"b", L"*.jpg;*.png"}}},
        {L"a\0*.png\0\0b\0*.jpg\0"s, {{L"a", L"*.png"}}},
        {L"caption without patterns\0"s, {}},
        {L""s, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileFiltersFromText(c.text), c.expected) << sys::wideToUtf8(c.text);
}

TEST_F(DialogsTest, ShellOpenHandsOnlyPlainOpensToTheDesktop) {
    zth::test::TempDir dir;
    const std::wstring tutorial = sys::utf8ToWide(dir.write("教程.pdf", "%PDF"));
    const std::wstring text = sys::utf8ToWide(dir.write("a.txt", "a"));
    const std::wstring missing = sys::utf8ToWide(dir / "missing.pdf");
    struct Case {
        const wchar_t* verb;
        std::wstring file;
        const wchar_t* parameters;
        INT_PTR expected;  // 0: any success above 32
    };
    // A missing verb counts as "open", case is ignored, and empty parameters count as none.
    // Another verb or real parameters give 5 (access denied) even though the file exists; an empty
    // target gives 2 (not found), like a missing file.
    const Case cases[] = {
        {L"open", L"https://example.com/help", nullptr, 0},
        {L"open", L"mailto:team@example.com", nullptr, 0},
        {nullptr, tutorial, L"", 0},
        {L"OPEN", text, nullptr, 0},
        {L"open", sys::utf8ToWide(dir.path()), nullptr, 0},
        // A local file that is not there never reaches the desktop: "not found", so callers can warn.
        {L"open", missing, nullptr, 2},
        {L"open", L"no-such-file.pdf", nullptr, 2},
        {L"print", text, nullptr, 5},
        {L"open", text, L"--flag", 5},
        {L"open", L"", nullptr, 2},
    };
    for (const Case& c : cases) {
        // The list of opens keeps growing over the cases, so each one is measured against its own
        // starting size.
        const std::size_t before = backend->shellOpens().size();
        const INT_PTR result = ShellExecuteW(nullptr, c.verb, c.file.c_str(), c.parameters, nullptr, SW_SHOWNORMAL);
        if (c.expected == 0)
            EXPECT_GT(result, 32) << sys::wideToUtf8(c.file);
        else
            EXPECT_EQ(result, c.expected) << sys::wideToUtf8(c.file);
        // Exactly one new entry for a success and none for a refusal: a refused call must not
        // reach the desktop at all, whatever code it returns.
        EXPECT_EQ(backend->shellOpens().size(), before + (c.expected == 0 ? 1 : 0)) << sys::wideToUtf8(c.file);
    }
    // No opener on the desktop is told apart from a missing file, so callers can name the opener.
    backend->setShellOpenResult(false);
    // The file exists, so the failure can only come from the opener. The code is below 32 and
    // therefore still reads as a failure to callers that only test for success.
    EXPECT_EQ(ShellExecuteW(nullptr, L"open", text.c_str(), nullptr, nullptr, SW_SHOWNORMAL), SE_ERR_NOASSOC);
}

TEST(DesktopOpenCommand, PassesTheTargetAsOneArgumentThatIsNeverAnOption) {
    struct Case {
        std::wstring target;
        std::vector<std::string> expected;
    };
    // The command is a list of arguments and not a shell line, so spaces, ";" and "$(...)" stay
    // literal inside one element. A target with a leading dash would be read as an option, so
    // "-help.pdf" becomes "./-help.pdf", which names the same file; the absolute path and the web
    // address pass unchanged.
    const Case cases[] = {
        {L"https://example.com/a b?x=1;rm -rf /", {"xdg-open", "https://example.com/a b?x=1;rm -rf /"}},
        {L"-help.pdf", {"xdg-open", "./-help.pdf"}},
        {L"/tmp/$(reboot).txt", {"xdg-open", "/tmp/$(reboot).txt"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopOpenCommand(c.target), c.expected);
}

}  // namespace
}  // namespace zth::win::test
