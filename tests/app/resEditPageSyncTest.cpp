// The editing page's phone sync against a stand-in tools/adb (a script answering each command
// from files the test writes: output, errors, exit status, delay) in the test's program folder,
// with the question whether adb runs answered by the test: every way a sync ends, what adb is
// asked in which order, and the sync button idle again afterwards.
#include "app/resEditPage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "app/shellPages.h"
#include "editkit/device/consoleSession.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/focusCapture.h"
#include "platform/win/window.h"
#include "support/messageBoxScript.h"
#include "support/waitWindowScript.h"
#include "support/pageFixture.h"
#include "support/tempDir.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"
#include "ui/shellWorkers.h"
#include "ui/zMessageBoxDlg.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kEditSide =
    L"<HorizontalLayout>"
    L"<resEditPage name=\"page\" />"
    L"<Control name=\"ResEditErrorHorLayout\" width=\"10\" visible=\"false\" />"
    L"<HorizontalLayout name=\"errorHolder\" width=\"10\" />"
    L"</HorizontalLayout>";

const char* const kHeaderOnly = "List of devices attached\n\n";
const char* const kOneDevice = "List of devices attached\nR58M123\tdevice\n\n";
const char* const kVersionQuestion = "shell|getprop ro.build.version.vexo";

// One message box the sync showed: its text key (found back from its text) and whether it offered Cancel.
struct Box {
    std::wstring key;
    bool cancel;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << sys::wideToUtf8(box.key) << (box.cancel ? " (OK, Cancel)" : " (OK)");
}

const wchar_t* const kKnownKeys[] = {L"kTransformation_lock_picture_wallpapers_output",
                                     L"kWarn_export_theme_error",
                                     L"kWarn_popout_failed",
                                     L"kWarn_connect_phone",
                                     L"kWarn_diffrent_version_phone",
                                     L"kWarn_synchro_success",
                                     L"kWarn_synchro_failed",
                                     L"kWarn_synchro_cancelled",
                                     L"kWarn_adb_missing"};

// How the test answers one box: the button, and what changes while the box is shown (a phone
// plugged in).
struct Answer {
    int button = kMessageBoxOk;
    std::function<void()> meanwhile;
};

class ResEditPageSyncTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        InstallShellPages();
    }

    void TearDown() override {
        JoinShellWorkers();
        PageTest::TearDown();
    }

    // The editing side, once per test.
    void openEditSide() {
        openLayout(kEditSide, 1280, 760);
        page = dynamic_cast<CResEditPage*>(pm().FindControl(L"page"));
        ASSERT_NE(page, nullptr);
        page->setAdbRunningCheck([this] { return adbRunning; });
        g_mainWindowHandle = pm().GetPaintWindow();
        auto* errorPage = new CResEditErrorPage(&pm());
        static_cast<CContainerUI*>(pm().FindControl(L"errorHolder"))->Add(errorPage);
        g_errorPage = errorPage;
    }

    // Opens a theme of the version, named for the case, with adb running and answering every
    // command with exit 0 and no output until told otherwise.
    void startCase(int version, const std::string& name = "t") {
        themeName = name;
        theme = openTemplateTheme(version, false, true, name);
        ASSERT_NE(theme, nullptr);
        adbRunning = true;
        g_adbServerStartedHere = false;
        resetAdb();
    }

    std::string adbFolder() const { return programFolder() + "adbfake/"; }

    // The stand-in program in place of the script: it runs the script as tools/adb.sh, and can
    // hang in a command as a real adb can.
    void useProgramAdb() {
        const std::string adb = programFolder() + "tools/adb";
        fs::rename(adb, adb + ".sh");
        fs::copy_file(zth::test::FakeAdbProgram(), adb);
        chmod(adb.c_str(), 0755);
    }

    // A fresh stand-in: it notes each call's words, one line per call joined by '|', then after
    // <command>.delay seconds writes <command>.out to its output and <command>.err to its errors,
    // and ends with <command>.status.
    void resetAdb() {
        fs::remove_all(adbFolder());
        fs::create_directories(adbFolder());
        const std::string script = "#!/bin/sh\nd='" + adbFolder() +
                                   "'\nline=''\nfor a in \"$@\"; do line=\"$line|$a\"; done\n"
                                   "printf '%s\\n' \"${line#|}\" >> \"$d/calls\"\nc=\"$1\"\n"
                                   "if [ -f \"$d/$c.delay\" ]; then sleep \"$(cat \"$d/$c.delay\")\"; fi\n"
                                   "if [ -f \"$d/$c.out\" ]; then cat \"$d/$c.out\"; fi\n"
                                   "if [ -f \"$d/$c.err\" ]; then cat \"$d/$c.err\" >&2; fi\n"
                                   "if [ -f \"$d/$c.status\" ]; then exit \"$(cat \"$d/$c.status\")\"; fi\n"
                                   "exit 0\n";
        const std::string path = writeProgramFile("tools/adb", script);
        chmod(path.c_str(), 0755);
    }
    // What adb answers to `command` from now on.
    void adbAnswers(const std::string& command, const std::string& output, int status = 0,
                    const std::string& errors = "") const {
        writeProgramFile("adbfake/" + command + ".out", output);
        writeProgramFile("adbfake/" + command + ".err", errors);
        writeProgramFile("adbfake/" + command + ".status", std::to_string(status));
    }
    void adbDelays(const std::string& command, int seconds) const {
        writeProgramFile("adbfake/" + command + ".delay", std::to_string(seconds));
    }
    // The calls adb got, in order.
    std::vector<std::string> calls() const {
        std::vector<std::string> lines;
        std::istringstream in(TempDir::read(adbFolder() + "calls"));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string packagePath() const { return programFolder() + "Synczth/" + themeName + ".zth"; }
    std::string pushCall(const std::string& folder) const { return "push|" + packagePath() + "|" + folder; }

    // Clicks the sync button, answers the boxes in order and waits until the sync has ended.
    // The boxes shown go to `boxes`; whether the sync button showed busy meanwhile to `busyAtBoxes`.
    // The check and the packing show the wait window first, when the sync gets that far.
    void sync(const std::vector<Answer>& answers) {
        boxes.clear();
        busyAtBoxes.clear();
        backend->clearMessages();
        std::size_t answered = 0;
        for (std::size_t i = 0; i <= answers.size(); ++i)
            backend->expectModal([this, &answers, &answered](HWND box) {
                if (waitWindowOf(box) != nullptr) {
                    runWaitWindowOut(*backend);
                } else if (answered < answers.size()) {
                    answerBox(box, answers[answered++]);
                }
            });
        click(pm().FindControl(L"ResSyncPhoneBtn0"));
        backend->pumpUntil([] { return RunningShellWorkers() == 0; });
        waits = waitWindowsClosedByTheirWork(*backend);
        EXPECT_EQ(answered, answers.size()) << "fewer boxes than answers";
        backend->clearModalActions();
    }

    void answerBox(HWND box, const Answer& answer) {
        ShownMessageBox shown;
        ASSERT_TRUE(readMessageBox(box, shown));
        std::wstring key = shown.text;
        for (const wchar_t* known : kKnownKeys)
            if (GetLanguageText(known) == shown.text)
                key = known;
        boxes.push_back({key, shown.cancelShown});
        busyAtBoxes.push_back(syncBusy());
        if (answer.meanwhile)
            answer.meanwhile();
        CControlUI* button = messageBoxOf(box)->paintManager().FindControl(
            answer.button == kMessageBoxOk ? L"CButtonUI_OK" : L"CButtonUI_Cancel");
        ASSERT_NE(button, nullptr);
        const RECT rc = button->GetPos();
        backend->click(box, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // The busy sign shows in place of the sync button.
    bool syncBusy() {
        return !pm().FindControl(L"ResSyncPhoneBtn0")->IsVisible() && pm().FindControl(L"ResSyncPhoneBtn")->IsVisible();
    }
    bool syncIdle() {
        return pm().FindControl(L"ResSyncPhoneBtn0")->IsVisible() && !pm().FindControl(L"ResSyncPhoneBtn")->IsVisible();
    }

    ThemeResource* theme = nullptr;
    std::string themeName;
    CResEditPage* page = nullptr;
    bool adbRunning = true;
    std::vector<Box> boxes;
    std::vector<bool> busyAtBoxes;
    // How often the wait window of the check and the packing showed in the last sync.
    int waits = 0;
};

const Answer kOk{kMessageBoxOk, {}};
const Answer kCancel{kMessageBoxCancel, {}};

TEST_F(ResEditPageSyncTest, ChangingLockWallpapersWithoutTwoPicturesDoNotStartTheSync) {
    openEditSide();
    startCase(kVersionVexo91);
    AmazingLayoutAccess().setLockWallpaperEnabled(true);
    sync({kOk});
    EXPECT_EQ(boxes, (std::vector<Box>{{L"kTransformation_lock_picture_wallpapers_output", false}}));
    EXPECT_EQ(waits, 0) << "neither checked nor packed";
    EXPECT_TRUE(calls().empty());
    EXPECT_FALSE(fs::exists(packagePath()));
    EXPECT_TRUE(syncIdle());
}

TEST_F(ResEditPageSyncTest, AFailedThemeCheckShowsTheErrorsAndAsksNoPhone) {
    openEditSide();
    startCase(kVersionVexo91);
    for (const auto& file : fs::recursive_directory_iterator(programFolder() + "res/t"))
        if (file.is_regular_file() && file.path().filename() != "description.xml")
            fs::remove(file.path());
    std::vector<std::string> delivered;
    recorder.onNotify = [&](TNotifyUI& msg) {
        if (msg.sType == kNotifyErrorListMsg && msg.pSender == g_errorPage)
            delivered = *reinterpret_cast<const std::vector<std::string>*>(msg.wParam);
    };
    sync({kOk});
    EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_export_theme_error", false}}));
    EXPECT_EQ(waits, 1) << "checked under the wait window";
    std::vector<std::string> expected;
    EXPECT_FALSE(theme->checkTheme(expected));
    EXPECT_EQ(delivered, expected);
    EXPECT_TRUE(pm().FindControl(L"ResEditErrorHorLayout")->IsVisible());
    EXPECT_TRUE(g_errorPage->IsVisible());
    EXPECT_TRUE(g_errorPage->shownFlag());
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(syncIdle());
}

TEST_F(ResEditPageSyncTest, APackageThatCannotBeWrittenIsWarnedAbout) {
    openEditSide();
    startCase(kVersionVexo91);
    // The sync folder's name is taken by a file.
    writeProgramFile("Synczth", "not a folder");
    sync({kOk});
    // With the cause the packing reports.
    const std::wstring failed = GetLanguageText(L"kWarn_popout_failed") + L" " +
                                GetLanguageText(L"kFailure_cause_other") + L" (" +
                                sys::utf8ToWide(std::generic_category().message(ENOTDIR)) + L")";
    EXPECT_EQ(boxes, (std::vector<Box>{{failed, false}}));
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(syncIdle());
}

TEST_F(ResEditPageSyncTest, ThePhoneGetsThePackageInTheFolderOfItsSkinWhenTheVersionsMatch) {
    struct Case {
        int version;
        const char* phoneAnswer;
        const char* pushedTo;  // null: nothing pushed
        const wchar_t* key;
    };
    const Case cases[] = {
        {kVersionVexo50, "VexoShell_5\n", "/sdcard/ZRThemes", L"kWarn_synchro_success"},
        {kVersionVexo80, "VexoShell_8\n", "/sdcard/Quelta/Themes", L"kWarn_synchro_success"},
        {kVersionVexo91, "VexoShell_9\n", "/sdcard/Quelta/Themes", L"kWarn_synchro_success"},
        {kVersionVexo91, "VexoShell_8\n", nullptr, L"kWarn_diffrent_version_phone"},
        {kVersionVexo50, "VexoShell_9\n", nullptr, L"kWarn_diffrent_version_phone"},
        {kVersionVexo80, "", nullptr, L"kWarn_diffrent_version_phone"},
    };
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.phoneAnswer);
        startCase(c.version, "t" + std::to_string(&c - cases));
        adbAnswers("devices", kOneDevice);
        adbAnswers("shell", c.phoneAnswer);
        sync({kOk});
        EXPECT_EQ(boxes, (std::vector<Box>{{c.key, false}}));
        std::vector<std::string> expected = {"devices", kVersionQuestion};
        if (c.pushedTo != nullptr)
            expected.push_back(pushCall(c.pushedTo));
        EXPECT_EQ(calls(), expected);
        EXPECT_TRUE(fs::is_regular_file(packagePath())) << "the package stays";
        EXPECT_TRUE(syncIdle());
    }
}

TEST_F(ResEditPageSyncTest, AFailedPushIsReportedAsAFailure) {
    struct Case {
        const char* what;
        const char* themeName;
        int status;
        const char* output;
        const char* errors;
        const wchar_t* key;
    };
    const Case cases[] = {
        {"clean", "t0", 0, "t0.zth: 1 file pushed, 0 skipped.\n", "", L"kWarn_synchro_success"},
        {"exit status", "t1", 1, "", "", L"kWarn_synchro_failed"},
        {"error on standard error", "t2", 0, "", "adb: error: failed to copy 't2.zth'\n", L"kWarn_synchro_failed"},
        {"failed in the output", "t3", 0, "remote couldn't create file: failed\n", "", L"kWarn_synchro_failed"},
        // Only adb's own words count, not the package's name.
        {"a theme named so", "failederror", 0, "failederror.zth: 1 file pushed, 0 skipped.\n", "",
         L"kWarn_synchro_success"},
    };
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase(kVersionVexo91, c.themeName);
        adbAnswers("devices", kOneDevice);
        adbAnswers("shell", "VexoShell_9\n");
        adbAnswers("push", c.output, c.status, c.errors);
        sync({kOk});
        EXPECT_EQ(boxes, (std::vector<Box>{{c.key, false}}));
        EXPECT_EQ(calls().back(), pushCall("/sdcard/Quelta/Themes"));
        EXPECT_TRUE(syncIdle());
    }
}

// Without tools/adb no phone can be found: the designer is told that adb is missing instead of
// being asked to connect a phone. The package is made all the same.
TEST_F(ResEditPageSyncTest, WithoutToolsAdbTheSyncSaysAdbIsMissing) {
    openEditSide();
    startCase(kVersionVexo91);
    fs::remove(programFolder() + "tools/adb");
    sync({kOk});
    EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_adb_missing", false}}));
    EXPECT_TRUE(fs::is_regular_file(packagePath()));
    EXPECT_TRUE(syncIdle());
}

// A push that never ends shows the wait window beside the program, which stays usable; its Cancel
// ends adb and says that the theme did not reach the phone.
TEST_F(ResEditPageSyncTest, CancelInThePushsWaitWindowEndsAdbAndSaysTheThemeIsNotOnThePhone) {
    openEditSide();
    startCase(kVersionVexo91);
    useProgramAdb();
    adbAnswers("devices", kOneDevice);
    adbAnswers("shell", "VexoShell_9\n");
    writeProgramFile("tools/adb.hang", "push\n");
    const std::string pidFile = programFolder() + "tools/adb.pid";
    boxes.clear();
    backend->expectModal([this](HWND) { runWaitWindowOut(*backend); });
    click(pm().FindControl(L"ResSyncPhoneBtn0"));
    HWND wait = nullptr;
    backend->pumpUntil([&] {
        wait = win::FindWindowW(L"ApkPackLoading", nullptr);
        return wait != nullptr && fs::exists(pidFile);
    });
    const pid_t adb = std::stoi(TempDir::read(pidFile));
    EXPECT_EQ(::kill(adb, 0), 0) << "adb still pushing";
    EXPECT_TRUE(syncBusy());
    // The program goes on meanwhile: the main window takes input and its queue drains.
    EXPECT_TRUE(win::IsWindowEnabled(g_mainWindowHandle));
    backend->pumpUntilIdle();

    backend->expectModal([this](HWND box) { answerBox(box, kOk); });
    // The Cancel button sits centred under the wait window's text.
    backend->click(wait, 160, 123);
    backend->pumpUntil([] { return RunningShellWorkers() == 0; });
    EXPECT_EQ(backend->pendingModalActions(), 0u);
    EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_synchro_cancelled", false}}));
    EXPECT_EQ(::kill(adb, 0), -1) << "adb was ended";
    EXPECT_FALSE(win::IsWindow(wait));
    EXPECT_TRUE(syncIdle());
}

// Gives adb commands one second instead of their usual time while it lives.
class ShortAdbTimeout {
public:
    ShortAdbTimeout() : _usual(ConsoleSession::defaultTimeoutMs()) { ConsoleSession::setDefaultTimeoutMs(1000); }
    ~ShortAdbTimeout() { ConsoleSession::setDefaultTimeoutMs(_usual); }
    ShortAdbTimeout(const ShortAdbTimeout&) = delete;
    ShortAdbTimeout& operator=(const ShortAdbTimeout&) = delete;

private:
    int _usual;
};

TEST_F(ResEditPageSyncTest, TheDeviceCheckNeedsAUsableDeviceLine) {
    struct Case {
        const char* what;
        const char* devices;
        int delaySeconds;
        bool device;
    };
    const Case cases[] = {
        {"header only", kHeaderOnly, 0, false},
        {"unauthorized", "List of devices attached\nR58M123\tunauthorized\n\n", 0, false},
        {"offline", "List of devices attached\nR58M123\toffline\n\n", 0, false},
        {"a device", kOneDevice, 0, true},
        {"empty", "", 0, false},
        // Past the time an adb command gets (a second here): it counts as no output.
        {"time-out", kOneDevice, 2, false},
    };
    const ShortAdbTimeout shortTimeout;
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase(kVersionVexo91, "t" + std::to_string(&c - cases));
        adbAnswers("devices", c.devices);
        adbAnswers("shell", "VexoShell_9\n");
        if (c.delaySeconds > 0)
            adbDelays("devices", c.delaySeconds);
        if (c.device) {
            sync({kOk});
            EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_synchro_success", false}}));
        } else {
            sync({kCancel});
            EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_connect_phone", true}}));
            EXPECT_EQ(calls(), std::vector<std::string>{"devices"});
        }
        EXPECT_TRUE(syncIdle());
    }
}

TEST_F(ResEditPageSyncTest, WithoutAPhoneTheQuestionRepeatsAfterEachOkAndCancelKeepsThePackage) {
    openEditSide();
    startCase(kVersionVexo91);
    adbAnswers("devices", kHeaderOnly);
    sync({kOk, kOk, kCancel});
    const Box question{L"kWarn_connect_phone", true};
    EXPECT_EQ(boxes, (std::vector<Box>{question, question, question}));
    EXPECT_EQ(busyAtBoxes, (std::vector<bool>{true, true, true}));
    // A device check after each OK; no server restart, nothing pushed.
    EXPECT_EQ(calls(), (std::vector<std::string>{"devices", "devices", "devices"}));
    EXPECT_TRUE(fs::is_regular_file(packagePath()));
    EXPECT_TRUE(syncIdle());
    EXPECT_FALSE(g_adbServerStartedHere);
}

TEST_F(ResEditPageSyncTest, APhoneConnectedWhileAskedIsSyncedWithoutRestartingARunningServer) {
    openEditSide();
    startCase(kVersionVexo91);
    adbAnswers("devices", kHeaderOnly);
    adbAnswers("shell", "VexoShell_9\n");
    sync({{kMessageBoxOk, [this] { adbAnswers("devices", kOneDevice); }}, kOk});
    EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_connect_phone", true}, {L"kWarn_synchro_success", false}}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"devices", "devices", "devices", kVersionQuestion,
                                                 pushCall("/sdcard/Quelta/Themes")}));
    EXPECT_FALSE(g_adbServerStartedHere) << "the server ran before the sync";
}

TEST_F(ResEditPageSyncTest, WithoutAdbRunningTheServerIsRestartedAfterThePhoneIsConnected) {
    struct Case {
        const char* what;
        const char* startErrors;  // adb reports the server's start on standard error
        std::vector<Box> boxes;
    };
    const Box question{L"kWarn_connect_phone", true};
    const Box success{L"kWarn_synchro_success", false};
    const Case cases[] = {
        {"start confirmed", "* daemon not running; starting now at tcp:5037\n* daemon started successfully\n",
         {question, success}},
        {"start not confirmed", "", {question, {L"kWarn_connect_phone", false}, success}},
    };
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase(kVersionVexo91, "t" + std::to_string(&c - cases));
        g_adbServerStartedHere = false;
        adbRunning = false;
        adbAnswers("devices", kHeaderOnly);
        adbAnswers("start-server", "", 0, c.startErrors);
        adbAnswers("shell", "VexoShell_9\n");
        std::vector<Answer> answers{{kMessageBoxOk, [this] { adbAnswers("devices", kOneDevice); }}};
        answers.resize(c.boxes.size(), kOk);
        sync(answers);
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(calls(), (std::vector<std::string>{"devices", "devices", "kill-server", "start-server",
                                                     kVersionQuestion, pushCall("/sdcard/Quelta/Themes")}));
        EXPECT_TRUE(g_adbServerStartedHere) << "the program's end stops the server again";
        EXPECT_TRUE(syncIdle());
    }
}

TEST_F(ResEditPageSyncTest, WithoutAdbRunningAnAttachedPhoneIsSyncedAtOnce) {
    openEditSide();
    startCase(kVersionVexo80);
    adbRunning = false;
    adbAnswers("devices", kOneDevice);
    adbAnswers("shell", "VexoShell_8\n");
    sync({kOk});
    EXPECT_EQ(boxes, (std::vector<Box>{{L"kWarn_synchro_success", false}}));
    EXPECT_EQ(calls(), (std::vector<std::string>{"devices", kVersionQuestion, pushCall("/sdcard/Quelta/Themes")}));
    EXPECT_TRUE(g_adbServerStartedHere) << "its first command started the server";
}

TEST_F(ResEditPageSyncTest, TheProgramsEndStopsARunningSyncAndCountsAPendingQuestionAsCancel) {
    struct Case {
        const char* what;
        const char* devices;
        const char* slowCommand;
    };
    // A device check that is still running when the end comes leads to the question.
    const Case cases[] = {{"during the device check", kHeaderOnly, "devices"},
                          {"during the push", kOneDevice, "push"}};
    openEditSide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startCase(kVersionVexo91, "t" + std::to_string(&c - cases));
        adbAnswers("devices", c.devices);
        adbAnswers("shell", "VexoShell_9\n");
        adbDelays(c.slowCommand, 60);
        backend->expectModal([this](HWND) { runWaitWindowOut(*backend); });
        click(pm().FindControl(L"ResSyncPhoneBtn0"));
        ASSERT_EQ(RunningShellWorkers(), 1u);
        EXPECT_TRUE(syncBusy());
        // Until adb got the slow command.
        const std::string slow = c.slowCommand;
        backend->pumpUntil([&] {
            const std::vector<std::string> made = calls();
            return !made.empty() && made.back().rfind(slow, 0) == 0;
        });
        const auto started = std::chrono::steady_clock::now();
        // No box is scripted: one shown now would fail the test.
        JoinShellWorkers();
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
        EXPECT_EQ(RunningShellWorkers(), 0u);
        EXPECT_TRUE(syncIdle());
    }
}

}  // namespace
}  // namespace zth::test
