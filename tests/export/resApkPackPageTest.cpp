// The video-wallpaper packing window on the headless backend, in the test's own program folder
// with a fake tools/java that records its arguments and folder and then writes the package,
// nothing, fails or waits: the field checks, the picks and their copies, the argument vector,
// the wait and its time-out, the copy of the package and the worker at the program's end.
#include "export/resApkPackPage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "editkit/device/resApkPackLoading.h"
#include "editkit/pictures/labelButtonUI.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/richEditUI.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "platform/win/windowPlacement.h"
#include "support/messageBoxScript.h"
#include "support/mp4Boxes.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "ui/checkUploadImage.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

constexpr std::initializer_list<const wchar_t*> kBoxKeys = {
    L"kWarn_parameter_cannot_empty",
    L"kWarn_apkputput_title_less_twenty",
    L"kWarn_apktitle_include_ch",
    L"kWarn_apkname_include_ch",
    L"kWarn_apkdesc_include_ch",
    L"kWarn_upload_correct_unlock_video_nine_files",
    L"kWarn_upload_correct_unlock_video_wallpaper_format",
    L"kWarn_upload_correct_unlock_video_nine_size",
    L"kWarn_upload_lessthenoneM_pic",
    L"kWarn_upload_static_icon_9",
    L"kWarn_upload_correct_unlock_pic",
    L"kWarn_start_up_jar_procedure_fail",
    L"kWarn_apkout_similar",
    L"kWarn_apkoutput_success",
    L"kWarn_apkoutput_fail",
};

// What the fake java does after recording its folder and arguments in java.log of the program
// folder. $9 is the app name.
constexpr const char* kWritesPackage = "printf 'PK-new' > \"$9.apk\"\n";
constexpr const char* kWritesNothing = "exit 0\n";
constexpr const char* kFails = "exit 3\n";
// Waits until the test writes "go" into the work folder, then writes. The wait must outlast the
// wait window's start on a loaded machine; a minute bounds it when a test fails, and the join of
// the workers at the test's end ends it sooner.
constexpr const char* kWaitsForGo =
    "i=0; while [ ! -f go ] && [ $i -lt 3000 ]; do sleep 0.02; i=$((i+1)); done\nprintf 'PK-late' > \"$9.apk\"\n";

class ApkPackPageTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        openLayout(L"<VerticalLayout bkcolor=\"#FFEEEEEE\" />", 1000, 800);
        g_mainWindowHandle = pm().GetPaintWindow();
        // Let the wait window's loop wait for the worker's post.
        backend->setWaitWhenIdle(true);
    }

    void TearDown() override {
        JoinShellWorkers();
        PageTest::TearDown();
    }

    std::string work(const std::string& file = "") const { return programFolder() + "zth_apk_tools/" + file; }

    void writeJava(const std::string& behaviour) {
        const std::string path =
            writeProgramFile("tools/java", "#!/bin/sh\n{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"" +
                                               programFolder() + "java.log\"\n" + behaviour);
        chmod(path.c_str(), 0755);
    }

    // The picked files, made in the program folder's in/.
    std::wstring inputFile(const std::string& name, const std::string& bytes) {
        return sys::utf8ToWide(writeProgramFile("in/" + name, bytes));
    }
    std::wstring goodVideo() { return inputFile("sea.mp4", mp4::video(1080, 2340)); }
    std::wstring goodIcon() { return inputFile("icon.png", wholePng(192, 192)); }
    std::wstring goodPreview() { return inputFile("preview.jpg", wholeJpeg(1080, 1920)); }

    // Opens the window modally over the main window and runs `script` in its loop; the script
    // need not close it.
    UINT open(const std::function<void(CResApkPackPage&)>& script) {
        pageScript = script;
        // One handler serves every modal loop: which window comes, and whether a wait ends before
        // its loop goes idle, is up to the run. Handlers left over serve the next opening.
        for (int i = 0; i < 12; ++i)
            backend->expectModal([this](HWND modal) { onModal(modal); });
        const UINT result = OpenApkPackPage(g_mainWindowHandle);
        page = nullptr;
        return result;
    }

    // The packing window runs the test's script; a message box is recorded by its key and
    // answered (OK, or Cancel when cancelNextBox is set); the wait window waits for its end, or
    // lets its time-out pass when expireWait is set.
    void onModal(HWND hwnd) {
        auto* window = reinterpret_cast<duilib::CWindowWnd*>(win::GetWindowLongPtrW(hwnd, win::GWLP_USERDATA));
        if (auto* packing = dynamic_cast<CResApkPackPage*>(window)) {
            page = packing;
            pageScript(*packing);
            if (win::IsWindow(hwnd))
                click(L"ApkpackClose_Button");
            return;
        }
        if (ZMessageBoxDlg* box = messageBoxOf(hwnd)) {
            ShownMessageBox shown;
            ASSERT_TRUE(readMessageBox(hwnd, shown));
            std::wstring key = shown.text;
            for (const wchar_t* k : kBoxKeys)
                if (GetLanguageText(k) == shown.text)
                    key = k;
            boxes.push_back(sys::wideToUtf8(key));
            boxOverWait = boxOverWait || win::FindWindowW(nullptr, L"ApkPackLoading") != nullptr;
            EXPECT_EQ(shown.cancelShown, key == L"kWarn_apkout_similar") << boxes.back();
            const wchar_t* button = cancelNextBox ? L"CButtonUI_Cancel" : L"CButtonUI_OK";
            cancelNextBox = false;
            const RECT rc = box->paintManager().FindControl(button)->GetPos();
            backend->click(hwnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            return;
        }
        ASSERT_NE(dynamic_cast<CResApkPackLoading*>(window), nullptr) << "an unexpected modal window";
        ++waits;
        if (expireWait)
            backend->advanceClock(120000);
        else
            backend->pumpUntil([] { return false; });
    }

    CControlUI* control(const wchar_t* name) {
        CControlUI* found = page->paintManager().FindControl(name);
        EXPECT_NE(found, nullptr) << sys::wideToUtf8(name);
        return found;
    }

    void click(const wchar_t* name) {
        CControlUI* target = control(name);
        if (target == nullptr)
            return;
        const RECT rc = target->GetPos();
        backend->click(page->GetHWND(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    void fill(const std::wstring& name, const std::wstring& packageName, const std::wstring& description) {
        control(L"ApkpackTitle_Edit")->SetText(name.c_str());
        control(L"ApkpackName_Edit_2")->SetText(packageName.c_str());
        control(L"ApkpackDescribe_RichEdit")->SetText(description.c_str());
    }

    void pick(const wchar_t* button, const std::wstring& file) {
        backend->answerOpenFile({file});
        click(button);
    }

    void pickAll() {
        pick(L"ApkpackVideoFile_Button", goodVideo());
        pick(L"ApkpackIcon_Button", goodIcon());
        pick(L"ApkpackPreview_Button", goodPreview());
    }

    // A whole run to the folder question: fields, picks and the button of the build kind.
    void pack(const std::wstring& name, bool test, const std::wstring& folder) {
        fill(name, L"sea", L"Waves");
        pickAll();
        backend->answerFolder(folder);
        click(test ? L"ApkpackOutPutTest_Button" : L"ApkpackOutPutFormal_Button");
    }

    std::vector<std::string> javaLog() const {
        std::vector<std::string> lines;
        std::string text = TempDir::read(programFolder() + "java.log");
        for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(text.substr(start, end - start));
        return lines;
    }

    std::size_t folderQuestions() const {
        std::size_t n = 0;
        for (const auto& dialog : backend->dialogs())
            n += dialog.kind == win::HeadlessBackend::DialogKind::Folder ? 1 : 0;
        return n;
    }

    CResApkPackPage* page = nullptr;
    std::function<void(CResApkPackPage&)> pageScript;
    std::vector<std::string> boxes;
    bool cancelNextBox = false;
    // Whether a message box was shown while a wait window was still there.
    bool boxOverWait = false;
    bool expireWait = false;
    int waits = 0;
};

TEST_F(ApkPackPageTest, ChecksTheFieldsInOrderBeforeRunningJava) {
    struct Case {
        const char* what;
        int language;
        std::wstring name;
        std::wstring packageName;
        std::wstring description;
        bool icon;
        const char* expected;  // empty: java runs
    };
    const std::wstring twenty = L"abcdefghijklmnopqrst";
    const Case cases[] = {
        {"empty name", 0, L"", L"sea", L"Waves", true, "kWarn_parameter_cannot_empty"},
        // The placeholders come from the language table, which holds the interface's language only.
        {"Chinese placeholder, Chinese interface", 0, L"20个字符以内", L"sea", L"Waves", true,
         "kWarn_parameter_cannot_empty"},
        {"English placeholder, English interface", 1, L"20 Words or less", L"sea", L"Waves", true,
         "kWarn_parameter_cannot_empty"},
        {"21 characters", 0, twenty + L"u", L"sea", L"Waves", true, "kWarn_apkputput_title_less_twenty"},
        {"20 characters", 0, twenty, L"sea", L"Waves", true, ""},
        {"a blank, but no package name yet", 0, L"Sea wave", L"", L"Waves", true, "kWarn_parameter_cannot_empty"},
        {"description placeholder", 0, L"Sea", L"sea", L"描述不能为空，且小于100字", true,
         "kWarn_parameter_cannot_empty"},
        {"English description placeholder", 1, L"Sea", L"sea", L"Within 100 characters", true,
         "kWarn_parameter_cannot_empty"},
        {"no icon chosen", 0, L"Sea", L"sea", L"Waves", false, "kWarn_parameter_cannot_empty"},
        {"a blank", 0, L"Sea wave", L"sea", L"Waves", true, "kWarn_apktitle_include_ch"},
        {"a slash", 0, L"../x", L"sea", L"Waves", true, "kWarn_apktitle_include_ch"},
        {"a backslash", 0, L"a\\b", L"sea", L"Waves", true, "kWarn_apktitle_include_ch"},
        {"a tab", 0, L"a\tb", L"sea", L"Waves", true, "kWarn_apktitle_include_ch"},
        {"dot dot", 0, L"..", L"sea", L"Waves", true, "kWarn_apktitle_include_ch"},
        {"package name with a digit first", 0, L"Sea", L"1sea", L"Waves", true, "kWarn_apkname_include_ch"},
        {"package name with two dots", 0, L"Sea", L"sea..wave", L"Waves", true, "kWarn_apkname_include_ch"},
        {"package name in Chinese", 0, L"Sea", L"海", L"Waves", true, "kWarn_apkname_include_ch"},
        {"\"<\" in the description", 0, L"Sea", L"sea.wave2", L"a <b> c", true, "kWarn_apkdesc_include_ch"},
        {"all well, in English", 1, L"Sea", L"sea.Wave2", L"Calm \"waves\" $(id)", true, ""},
    };
    writeJava(kWritesPackage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        useLanguage(c.language);
        boxes.clear();
        fs::remove(programFolder() + "java.log");
        open([&](CResApkPackPage&) {
            pick(L"ApkpackVideoFile_Button", goodVideo());
            if (c.icon)
                pick(L"ApkpackIcon_Button", goodIcon());
            pick(L"ApkpackPreview_Button", goodPreview());
            fill(c.name, c.packageName, c.description);
            if (c.expected[0] == '\0')
                backend->answerFolder(L"");  // java has run: cancel the folder question
            click(L"ApkpackOutPutTest_Button");
        });
        const std::vector<std::string> expected =
            c.expected[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.expected};
        EXPECT_EQ(boxes, expected);
        EXPECT_EQ(fs::exists(programFolder() + "java.log"), c.expected[0] == '\0');
    }
}

TEST_F(ApkPackPageTest, JavaGetsItsArgumentVectorInTheWorkFolder) {
    writeJava(kWritesPackage);
    open([&](CResApkPackPage&) {
        fill(L"Sea", L"sea.wave", L"Calm \"waves\" ; $(id)");
        pickAll();
        backend->answerFolder(L"");
        click(L"ApkpackOutPutFormal_Button");
        fill(L"Sea", L"sea.wave", L"Calm \"waves\" ; $(id)");
        backend->answerFolder(L"");
        const std::vector<std::string> formal = javaLog();
        click(L"ApkpackOutPutTest_Button");
        const std::string tools = programFolder() + "tools/";
        std::vector<std::string> expected = {
            fs::path(work()).parent_path().string(),
            "-jar",
            tools + "videoTool.jar",
            "false",
            "./apkvideo.mp4",
            "./apkpreview.jpg",
            "./apkicon.png",
            "com.quelta.livewallpaper.sea.wave",
            "false",
            "Sea",
            "Calm \"waves\" ; $(id)",
            "Calm \"waves\" ; $(id)",
            "true",
        };
        EXPECT_EQ(formal, expected);
        expected[3] = "true";
        expected[9] = "Sea_Test";
        EXPECT_EQ(javaLog(), expected);
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(TempDir::read(work("Sea.apk")), "PK-new");
    EXPECT_EQ(TempDir::read(work("Sea_Test.apk")), "PK-new");
}

TEST_F(ApkPackPageTest, ThePackageOfTheRunIsCopiedToTheChosenFolder) {
    struct Case {
        const char* what;
        const char* java;
        bool test;
        bool targetExists;
        bool cancelReplace;
        const char* folder;  // "": the question is cancelled
        std::vector<std::string> boxes;
        const char* copied;  // what the target holds afterwards; null: no target
    };
    const Case cases[] = {
        {"test package", kWritesPackage, true, false, false, "out", {"kWarn_apkoutput_success"}, "PK-new"},
        {"formal package", kWritesPackage, false, false, false, "out", {"kWarn_apkoutput_success"}, "PK-new"},
        {"replace on OK", kWritesPackage, true, true, false, "out", {"kWarn_apkout_similar", "kWarn_apkoutput_success"},
         "PK-new"},
        {"keep on Cancel", kWritesPackage, true, true, true, "out", {"kWarn_apkout_similar"}, "PK-old"},
        {"folder question cancelled", kWritesPackage, true, false, false, "", {}, nullptr},
        // The stale package of an earlier run is removed first, so it is not taken for this one's.
        {"java writes nothing", kWritesNothing, true, false, false, "out", {"kWarn_apkoutput_fail"}, nullptr},
        {"java fails", kFails, false, false, false, "out", {"kWarn_apkoutput_fail"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeJava(c.java);
        const std::string fileName = c.test ? "Sea_Test.apk" : "Sea.apk";
        const std::string outFolder = programFolder() + "out " + std::to_string(&c - cases);
        writeProgramFile("zth_apk_tools/" + fileName, "PK-stale");
        fs::create_directories(outFolder);
        if (c.targetExists)
            writeProgramFile(fs::relative(outFolder, programFolder()).string() + "/" + fileName, "PK-old");
        boxes.clear();
        cancelNextBox = c.cancelReplace;
        open([&](CResApkPackPage&) {
            pack(L"Sea", c.test, c.folder[0] == '\0' ? L"" : sys::utf8ToWide(outFolder));
        });
        EXPECT_EQ(boxes, c.boxes);
        const std::string target = outFolder + "/" + fileName;
        if (c.copied != nullptr)
            EXPECT_EQ(TempDir::read(target), c.copied);
        else
            EXPECT_FALSE(fs::exists(target));
        EXPECT_EQ(fs::exists(work(fileName)), c.java == kWritesPackage) << "left in the work folder";
    }
}

TEST_F(ApkPackPageTest, AJavaThatCannotStartWarnsAfterTheWaitHasEnded) {
    for (const bool present : {false, true}) {
        SCOPED_TRACE(present ? "tools/java not executable" : "no tools/java");
        if (present)
            writeProgramFile("tools/java", "#!/bin/sh\nexit 0\n");
        boxes.clear();
        // No folder answer is scripted: a folder question would fail the test.
        open([&](CResApkPackPage&) {
            fill(L"Sea", L"sea", L"Waves");
            pickAll();
            click(L"ApkpackOutPutTest_Button");
        });
        EXPECT_EQ(boxes, std::vector<std::string>{"kWarn_start_up_jar_procedure_fail"});
        EXPECT_FALSE(boxOverWait) << "the wait window is gone before the warning";
        EXPECT_EQ(folderQuestions(), 0u);
    }
}

TEST_F(ApkPackPageTest, PickedFilesAreCheckedAndAFailedPickKeepsTheEarlierOne) {
    struct Case {
        const char* what;
        const wchar_t* button;
        std::string name;
        std::string bytes;
        const char* box;  // null: accepted
        const char* copy;
    };
    const Case cases[] = {
        {"video of 15,728,639 bytes", L"ApkpackVideoFile_Button", "limit.mp4", mp4::video(1080, 2340, 10, 15728639),
         nullptr, "apkvideo.mp4"},
        {"video of 15,728,640 bytes", L"ApkpackVideoFile_Button", "over.mp4", mp4::video(1080, 2340, 10, 15728640),
         "kWarn_upload_correct_unlock_video_nine_size", "apkvideo.mp4"},
        // The lock-screen pages take this size; the wallpaper package does not.
        {"1080 x 1920 video", L"ApkpackVideoFile_Button", "low.mp4", mp4::video(1080, 1920),
         "kWarn_upload_correct_unlock_video_wallpaper_format", "apkvideo.mp4"},
        {"no MP4", L"ApkpackVideoFile_Button", "text.mp4", "no video", "kWarn_upload_correct_unlock_video_nine_files",
         "apkvideo.mp4"},
        {"icon of 192 x 192", L"ApkpackIcon_Button", "icon.png", wholePng(192, 192), nullptr, "apkicon.png"},
        {"icon of 191 x 192", L"ApkpackIcon_Button", "small.png", wholePng(191, 192), "kWarn_upload_static_icon_9",
         "apkicon.png"},
        {"icon above 1 MB", L"ApkpackIcon_Button", "big.png", paddedTo(pngHeaderOnly(192, 192), 1025 * 1024),
         "kWarn_upload_lessthenoneM_pic", "apkicon.png"},
        // A picture whose header alone is whole is refused for its missing data, not taken.
        {"icon of 192 x 192 with no picture data", L"ApkpackIcon_Button", "header.png", pngHeaderOnly(192, 192),
         "kWarn_upload_damaged_pic", "apkicon.png"},
        {"preview of 1080 x 1920", L"ApkpackPreview_Button", "p.jpg", wholeJpeg(1080, 1920), nullptr, "apkpreview.jpg"},
        {"preview of 1080 x 2160", L"ApkpackPreview_Button", "tall.jpg", wholeJpeg(1080, 2160),
         "kWarn_upload_correct_unlock_pic", "apkpreview.jpg"},
        {"empty preview", L"ApkpackPreview_Button", "empty.jpg", "", "kWarn_upload_empty_cause", "apkpreview.jpg"},
    };
    open([&](CResApkPackPage&) {
        std::string accepted;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            boxes.clear();
            const std::wstring path = inputFile(c.name, c.bytes);
            pick(c.button, path);
            std::vector<std::string> expected;
            if (c.box != nullptr) {
                // The cause of what a file holds follows the file's name.
                const std::wstring key = sys::utf8ToWide(c.box);
                const bool content = key == L"kWarn_upload_damaged_pic" || key == L"kWarn_upload_empty_cause";
                expected.push_back(content ? sys::wideToUtf8(FileRefusalText(path, GetLanguageText(key))) : c.box);
            }
            EXPECT_EQ(boxes, expected);
            if (c.box == nullptr)
                accepted = c.bytes;
            EXPECT_EQ(TempDir::read(work(c.copy)), accepted) << "the copy of the last accepted file";
        }
        // Each kind keeps what it accepted: the video's name, the icon and the preview pictures.
        EXPECT_EQ(control(L"ApkpackVideoFile_Edit")->GetText().str(), L"limit.mp4");
        EXPECT_EQ(std::wstring(control(L"ApkpackIcon_Button")->GetBkImage()), sys::utf8ToWide(programFolder() + "in/icon.png"));
        EXPECT_EQ(static_cast<CLabelButtonUI*>(control(L"ApkpackPreview_Button"))->picture(),
                  sys::utf8ToWide(programFolder() + "in/p.jpg"));
        // A cancelled dialog changes nothing.
        backend->answerOpenFile({});
        click(L"ApkpackIcon_Button");
        EXPECT_TRUE(control(L"ApkpackIcon_Button")->IsEnabled());
        EXPECT_EQ(std::wstring(control(L"ApkpackIcon_Button")->GetBkImage()), sys::utf8ToWide(programFolder() + "in/icon.png"));
    });
}

// The wait times out: the run is reported failed, and the same run's late end still asks for the
// folder. A later run's end is that run's; the end of the run before it is ignored.
TEST_F(ApkPackPageTest, ATimedOutRunStillEndsLaterAndOnlyTheLatestRunCounts) {
    writeJava("if [ ! -f first.done ]; then touch first.done\n" + std::string(kWaitsForGo) +
              "touch first.ended; exit 0; fi\n" + kWritesPackage);
    const std::string out = programFolder() + "out";
    fs::create_directories(out);
    open([&](CResApkPackPage&) {
        expireWait = true;
        pack(L"Sea", false, L"");
        EXPECT_EQ(boxes, std::vector<std::string>{"kWarn_apkoutput_fail"});
        EXPECT_EQ(folderQuestions(), 0u);

        // The late end of that run, while no other run has started.
        writeProgramFile("zth_apk_tools/go", "");
        backend->pumpUntil([&] { return folderQuestions() == 1; });
        EXPECT_EQ(TempDir::read(work("Sea.apk")), "PK-late");
        fs::remove(work("go"));
        fs::remove(work("first.done"));
        fs::remove(work("first.ended"));

        // Run 2 times out and run 3 finishes; then run 2's end comes and is ignored.
        boxes.clear();
        click(L"ApkpackOutPutFormal_Button");
        expireWait = false;
        backend->answerFolder(sys::utf8ToWide(out));
        click(L"ApkpackOutPutTest_Button");
        EXPECT_EQ(boxes, (std::vector<std::string>{"kWarn_apkoutput_fail", "kWarn_apkoutput_success"}));
        EXPECT_EQ(TempDir::read(out + "/Sea_Test.apk"), "PK-new");
        const std::size_t asked = folderQuestions();
        writeProgramFile("zth_apk_tools/go", "");
        for (int i = 0; i < 3000 && !fs::exists(work("first.ended")); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        backend->pumpUntil([&] { return backend->messages(win::WM_PACKING_FINISHED).size() == 3; });
        backend->pumpUntilIdle();
        EXPECT_EQ(folderQuestions(), asked) << "run 2's end is not run 3's";
    });
    EXPECT_EQ(boxes, (std::vector<std::string>{"kWarn_apkoutput_fail", "kWarn_apkoutput_success"}));
}

// A java still running when the program ends is ended by the shutdown's join of the workers.
TEST_F(ApkPackPageTest, TheProgramsEndEndsARunningJava) {
    writeJava("echo $$ > java.pid\nexec sleep 60\n");
    open([&](CResApkPackPage&) {
        expireWait = true;
        pack(L"Sea", true, L"");
    });
    EXPECT_EQ(boxes, std::vector<std::string>{"kWarn_apkoutput_fail"});
    EXPECT_EQ(RunningShellWorkers(), 1u);
    for (int i = 0; i < 3000 && TempDir::read(work("java.pid")).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::string pidText = TempDir::read(work("java.pid"));
    ASSERT_FALSE(pidText.empty());
    JoinShellWorkers();
    EXPECT_EQ(RunningShellWorkers(), 0u);
    EXPECT_NE(kill(std::stoi(pidText), 0), 0) << "java was ended";
}

TEST_F(ApkPackPageTest, ThePicksFiltersAreCaptionedInTheProgramsLanguage) {
    struct Case {
        int language;
        std::vector<win::FileFilter> expected;
    };
    const Case cases[] = {
        {0, {{L"mp4文件(*.mp4)", L"*.mp4"}, {L"png文件(*.png)", L"*.png"}, {L"jpg文件(*.jpg)", L"*.jpg"}}},
        {1,
         {{L"MP4 files (*.mp4)", L"*.mp4"}, {L"PNG pictures (*.png)", L"*.png"}, {L"JPEG pictures (*.jpg)", L"*.jpg"}}},
    };
    for (const Case& c : cases) {
        useLanguage(c.language);
        open([&](CResApkPackPage&) { pickAll(); });
        std::vector<win::FileFilter> shown;
        for (const auto& dialog : backend->dialogs())
            if (dialog.kind == win::HeadlessBackend::DialogKind::OpenFile)
                shown.insert(shown.end(), dialog.filters.begin(), dialog.filters.end());
        const std::vector<win::FileFilter> last(shown.end() - std::min<std::ptrdiff_t>(3, shown.size()), shown.end());
        EXPECT_EQ(last, c.expected) << c.language;
    }
}

TEST_F(ApkPackPageTest, PlaceholdersLeaveOnFocusAndComeBackWhenTheFieldIsLeftEmpty) {
    for (const int language : {0, 1}) {
        useLanguage(language);
        open([&](CResApkPackPage&) {
            const std::wstring placeholder = language == 0 ? L"20个字符以内" : L"20 Words or less";
            auto* name = static_cast<CEditUI*>(control(L"ApkpackTitle_Edit"));
            EXPECT_EQ(name->GetText().str(), placeholder);
            click(L"ApkpackTitle_Edit");
            EXPECT_EQ(name->GetText().str(), L"");
            EXPECT_EQ(name->GetTextColor(), 0xFF000000u);
            click(L"ApkpackName_Edit_2");
            EXPECT_EQ(name->GetText().str(), placeholder);
            EXPECT_EQ(name->GetTextColor(), 0xFFA4A4A4u);
        });
    }
}

TEST_F(ApkPackPageTest, WindowInBothLanguages) {
    struct Case {
        int language;
        const wchar_t* heading;
        const wchar_t* testButton;
        const char* picture;
    };
    const Case cases[] = {
        {0, L"新建视频壁纸", L"打包（测试包）", "apkPackPageChinese.png"},
        {1, L"New video wallpaper", L"Packaging (Test Package)", "apkPackPageEnglish.png"},
    };
    const std::wstring icon = sys::utf8ToWide(
        writeProgramFile("in/real.png", [] {
            auto bitmap = makeBitmap(192, 192, [](int x, int y) { return 0xFF000000u | (x * 255 / 192) << 16 | (y * 255 / 192) << 8 | 0xC0; });
            return encodedBytes(*bitmap, L"image/png");
        }()));
    for (const Case& c : cases) {
        useLanguage(c.language);
        open([&](CResApkPackPage& window) {
            EXPECT_EQ(control(L"ApkpackTotalTitle_Label")->GetText().str(), c.heading);
            // Every caption comes from the language table; the English ones use ASCII colons.
            for (const wchar_t* name : {L"ApkpackTitle_Label", L"ApkpackName_Label", L"ApkpackDescribe_Label",
                                        L"ApkpackVideoFile_Label", L"ApkpackVideoFile_Text", L"ApkpackIcon_Label",
                                        L"ApkpackPreview_Label", L"ApkpackIcon_Text", L"ApkpackPreview_Text",
                                        L"ApkpackVideoFile_Button", L"ApkpackOutPutFormal_Button"}) {
                const std::wstring caption = control(name)->GetText().str();
                EXPECT_FALSE(caption.empty()) << sys::wideToUtf8(name);
                if (c.language == 1) {
                    EXPECT_TRUE(std::all_of(caption.begin(), caption.end(), [](wchar_t ch) { return ch < 0x2E80; }))
                        << sys::wideToUtf8(caption);
                }
            }
            EXPECT_EQ(control(L"ApkpackOutPutTest_Button")->GetText().str(), c.testButton);
            RECT rc;
            win::GetWindowRect(window.GetHWND(), &rc);
            EXPECT_EQ(rc.right - rc.left, 600);
            EXPECT_EQ(win::GetWindow(window.GetHWND(), win::GW_OWNER), g_mainWindowHandle);
            if (c.language == 1) {
                // Typed as a user types, so the placeholders' grey goes.
                for (const auto& [name, text] : {std::pair{L"ApkpackTitle_Edit", L"Sea"},
                                                 std::pair{L"ApkpackName_Edit_2", L"sea.wave"},
                                                 std::pair{L"ApkpackDescribe_RichEdit", L"Calm waves at dawn"}}) {
                    click(name);
                    backend->typeText(window.GetHWND(), text);
                }
                pick(L"ApkpackVideoFile_Button", goodVideo());
                pick(L"ApkpackIcon_Button", icon);
            }
            savePicture(window.GetHWND(), c.picture);
        });
    }
}

}  // namespace
}  // namespace zth::test
