// Random input on every page of the editing side of the started program, on three themes: a new
// VEXO9.1 theme with pendants (one still, one animated, one of frames), one whose lock layout lies
// one byte under the 4 MiB it is read with and is grown by any rewrite (so every write of it is
// refused), and one whose check fails with thousands of errors, shown on the error page. Each
// page's run starts the program afresh on a fresh copy of its theme (beside a second, plain theme),
// opens the theme from its card and the page by its buttons, then takes random steps
// (randomInputRun.h), and now and then a step of the shell: My themes, the other theme opened,
// back to the run's theme, another module. A crash, a sanitizer report, memory leaked by the run,
// a failed assertion of the program, a step that does not end in time or a pendant playback left
// running on a preview that no longer shows (whose ticks would repaint without end) fails the run;
// so does what the checks between the steps find (randomRunOracles.h): a step that only looked
// and rewrote the lock layout; on the refusing layout, a program's layout that is not the file's,
// or a position panel that shows the selected element elsewhere than the file places it; and, at
// the end of the run, a program that paints or keeps a timer at rest with no playback showing.
// The seed and the steps are printed, and the line printed before every run says how to replay it:
//   ZTH_RANDOM_SEED=<seed> ZTH_RANDOM_STEPS=<steps> test_randomInput --gtest_filter='*/<theme>_<page>'
// A hunt runs more seeds a page: ZTH_RANDOM_SEEDS=<count> (from ZTH_RANDOM_SEED, 1 by default).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/startedProgram.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/amazing/resEditPendantShowItem.h"
#include "model/amazing/amazingChild.h"
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "randomInput/randomInputRun.h"
#include "randomInput/randomRunOracles.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"
#include "ui/shellState.h"

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define ZTH_SANITIZER_DEATH_CALLBACK 1
#endif

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// Steps on each page in the run of the test suite, and how long one step may take (the
// sanitized build on a loaded machine is many times slower than a designer's).
constexpr int kDefaultSteps = 100;
constexpr double kDefaultStepSeconds = 10;
// The start of the program and the opening of its theme and page, which read whole themes.
constexpr double kOpenSeconds = 120;

enum class Theme { Pendants, NearBound, FailingCheck };
const char* const kThemeNames[] = {"pendants", "nearBound", "failingCheck"};

// A page of the editing side: the buttons clicked, in order, to show it. "" stands for the
// modify button of the pendant list's first row.
struct Page {
    const char* name;
    std::vector<const wchar_t*> clicks;
};

constexpr const wchar_t* kUnlock = L"ResEditUnlockBtn";
constexpr const wchar_t* kAmazing = L"ResEditUnlockChangeBtn";
constexpr const wchar_t* kPictures = L"ResEditUnlockChangePictureBtn";
constexpr const wchar_t* kActions = L"ResEditUnlockChangeActionBtn";

const Page kPages[] = {
    {"unlock", {kUnlock}},
    {"wallpaper", {L"ResEditWallpaperBtn"}},
    {"icons", {L"ResEditIconBtn"}},
    {"launcher", {L"ResEditLauncherBtn"}},
    {"global", {L"ResEditGobleSetBtn"}},
    {"contacts", {L"ResEditContactsBtn"}},
    {"mms", {L"ResEditMmsBtn"}},
    {"systemui", {L"ResEditSystemuiBtn"}},
    {"styleSlide", {kUnlock, L"ResEditUnlockSlideBtn"}},
    {"styleMagazine", {kUnlock, L"ResEditUnlockMagazineBtn"}},
    {"styleVideo", {kUnlock, L"ResEditUnlockVideoBtn"}},
    {"amazingPictures", {kUnlock, kAmazing, kPictures}},
    {"amazingTexts", {kUnlock, kAmazing, L"ResEditUnlockChangeTimeBtn"}},
    {"amazingReminders", {kUnlock, kAmazing, L"ResEditUnlockChangeChargeBtn"}},
    {"amazingActions", {kUnlock, kAmazing, kActions}},
    {"amazingMusic", {kUnlock, kAmazing, L"ResEditUnlockChangeAudioBtn"}},
    {"pendantAdd", {kUnlock, kAmazing, kPictures, L"ResEditUnlockChangePendantPic_AddBTN"}},
    {"pendantEdit", {kUnlock, kAmazing, kPictures, L""}},
    {"actionSlide", {kUnlock, kAmazing, kActions, L"ResEditUnlockAction_SlideBtn"}},
    {"actionSlideEnd", {kUnlock, kAmazing, kActions, L"ResEditUnlockAction_SlideBtn", L"ResEditUnlock_SlideToApp_StopBtn"}},
    {"actionClick", {kUnlock, kAmazing, kActions, L"ResEditUnlockAction_ClickBtn"}},
    {"actionFree", {kUnlock, kAmazing, kActions, L"ResEditUnlockAction_FreeDomBtn"}},
    {"actionFreeSlide", {kUnlock, kAmazing, kActions, L"ResEditUnlockAction_FreeDomBtn", L"ResEditUnlock_Slide_Btn"}},
    {"actionFreeSlideEnd",
     {kUnlock, kAmazing, kActions, L"ResEditUnlockAction_FreeDomBtn", L"ResEditUnlock_Slide_Btn",
      L"ResEditUnlock_FreeOfSlideToApp_StopBtn"}},
    {"errorPage", {L"ResGlobleErrorBtn"}},
};
constexpr int kErrorPage = static_cast<int>(std::size(kPages)) - 1;

// The buttons that lead off the page: taken only now and then.
const std::set<std::wstring> kNavigation = {
    L"ResEditUnlockBtn",     L"ResEditWallpaperBtn",          L"ResEditIconBtn",
    L"ResEditLauncherBtn",   L"ResEditGobleSetBtn",           L"ResEditContactsBtn",
    L"ResEditMmsBtn",        L"ResEditSystemuiBtn",           L"ResEditUnlockSlideBtn",
    L"ResEditUnlockMagazineBtn", L"ResEditUnlockChangeBtn",   L"ResEditUnlockVideoBtn",
    L"ResEditUnlockChangePictureBtn", L"ResEditUnlockChangeTimeBtn", L"ResEditUnlockChangeChargeBtn",
    L"ResEditUnlockChangeActionBtn", L"ResEditUnlockChangeAudioBtn", L"ThemesBtn"};
// The window's own buttons: closing the program ends the run, not a fault.
const std::set<std::wstring> kAvoided = {L"closebtn", L"minbtn", L"maxbtn"};

// The module buttons that a step of the shell shows.
const wchar_t* const kModules[] = {L"ResEditUnlockBtn",   L"ResEditWallpaperBtn", L"ResEditIconBtn",
                                   L"ResEditLauncherBtn", L"ResEditGobleSetBtn",  L"ResEditContactsBtn",
                                   L"ResEditMmsBtn",      L"ResEditSystemuiBtn"};
// How often a step is one of the shell's, in percent.
constexpr int kShellStepPercent = 4;

constexpr const char* kThemeName = "Random";
// A plain theme of the template beside it, opened by steps of the shell: what one theme leaves
// behind shows on the other.
constexpr const char* kOtherThemeName = "Other";
constexpr const char* kLayout = "res/Random/unlock/layout-hdpi/layout1.xml";

// How long the program is left alone at the end of a run: first for what is pending to end, then
// while its paints are counted.
constexpr std::uint64_t kRestSettleMs = 2000;
constexpr std::uint64_t kRestWatchMs = 1000;

// The position fields beside each style's preview canvas, by the canvas's name.
struct PanelFields {
    const wchar_t* canvas;
    std::array<const wchar_t*, 4> fields;
};
const PanelFields kPanels[] = {
    {L"ChangeUnlockDrawPreview", {L"positionx", L"positiony", L"positionw", L"positionh"}},
    {L"VideoUnlockDrawPreview", {L"videopositionx", L"videopositiony", L"videopositionw", L"videopositionh"}},
};

// A pendant of the layout, hidden as the template's own are until the designer shows it.
std::string pendant(const std::string& name, int x, const std::string& inner = "") {
    const std::string head = "<image name=\"" + name + "\" src=\"" + name + ".png\" x=\"" + std::to_string(x) +
                             "\" y=\"600\" w=\"160\" h=\"160\" visible=\"false\"";
    return (inner.empty() ? head + "/>" : head + ">" + inner + "</image>") + "\n";
}

const char* const kAnimated =
    R"(<animationset interval="-1" delay="0"><animation type="scale" fromX="1" toX="2" fromY="1" toY="2" )"
    R"(pivotX="80" pivotY="80" duration="1000"/><animation type="rotate" fromDegrees="0" toDegrees="90" )"
    R"(duration="1000"/></animationset>)";
const char* const kFrames = R"(<frameAnimation oneShot="false" delay="0"><frame src="A.png" duration="100"/>)"
                            R"(<frame src="B.png" duration="100"/></frameAnimation>)";

using RunParam = std::tuple<int, int>;

std::string RunName(const ::testing::TestParamInfo<RunParam>& info) {
    return std::string(kThemeNames[std::get<0>(info.param)]) + "_" + kPages[std::get<1>(info.param)].name;
}

// The error page only shows with a list of errors: on the theme whose check fails.
std::vector<RunParam> Runs() {
    std::vector<RunParam> runs;
    for (int theme = 0; theme < 3; ++theme)
        for (int page = 0; page < static_cast<int>(std::size(kPages)); ++page)
            if (page != kErrorPage || theme == static_cast<int>(Theme::FailingCheck))
                runs.emplace_back(theme, page);
    return runs;
}

StepWatchdog* g_watchdog = nullptr;

#ifdef ZTH_SANITIZER_DEATH_CALLBACK
// A sanitizer's report ends the process: the run's seed and steps go with it.
void printRunOnDeath() {
    if (g_watchdog != nullptr) {
        const std::string report = g_watchdog->report();
        std::fprintf(stderr, "the run that ended in the report above:\n%s", report.c_str());
        std::fflush(stderr);
    }
}
#endif

class RandomInputTest : public StartedProgramTest, public ::testing::WithParamInterface<RunParam> {
protected:
    static void SetUpTestSuite() {
        g_watchdog = new StepWatchdog();
#ifdef ZTH_SANITIZER_DEATH_CALLBACK
        __sanitizer_set_death_callback(&printRunOnDeath);
#endif
    }
    static void TearDownTestSuite() {
        delete g_watchdog;
        g_watchdog = nullptr;
    }

    void SetUp() override {
        StartedProgramTest::SetUp();
        // A small screen with a panel, where the pages are tightest.
        backend->setMonitors({{{0, 0, 1366, 768}, {0, 0, 1366, 728}, true}});
        backend->setFullScreenClientSize({1366, 728});
        writeLanguageChoice("2");
        useLanguage(1);
        // What the dialogs offer to open: pictures whole, damaged and empty, a text, a video.
        for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
                 {"whole.png", wholePng(64, 64)},
                 {"big.png", wholePng(1080, 2340)},
                 {"header.png", pngHeaderOnly(64, 64)},
                 {"empty.png", ""},
                 {"words.jpg", "not a picture"},
                 {"clip.mp4", std::string("\0\0\0\x18" "ftypmp42", 12) + std::string(12, '\0')}})
            files.push_back(sys::utf8ToWide(writeProgramFile("designer/" + name, bytes)));
        fs::create_directories(programFolder() + "out");
    }

    Theme theme() const { return static_cast<Theme>(std::get<0>(GetParam())); }
    const Page& page() const { return kPages[std::get<1>(GetParam())]; }

    // The theme of the run on disk, made anew.
    void makeTheme() {
        fs::remove_all(programFolder() + "res/" + kOtherThemeName);
        ASSERT_NE(openTemplateTheme(kVersionVexo91, false, false, kOtherThemeName), nullptr);
        fs::remove_all(programFolder() + "res/" + kThemeName);
        ASSERT_NE(openTemplateTheme(kVersionVexo91, false, false, kThemeName), nullptr);
        std::string layout = TempDir::read(programFolder() + kLayout);
        const std::size_t end = layout.rfind("</layout>");
        ASSERT_NE(end, std::string::npos);
        std::string added = pendant("Star", 40) + pendant("Moon", 240, kAnimated) + pendant("Sun", 440, kFrames);
        for (const char* name : {"Star", "Moon", "Sun", "A", "B"})
            writeProgramFile(std::string("res/") + kThemeName + "/unlock/drawable-hdpi/" + name + ".png", wholePng(16, 16));
        if (theme() == Theme::FailingCheck) {
            // The amazing style, whose layout the check reads, with thousands of pendants of no
            // picture and no place: errors of the check, each of them.
            ASSERT_EQ(g_currentTheme->setValue({}, "unlock", "amazing"), 0);
            ASSERT_TRUE(g_currentTheme->commit({"unlock", "config"}));
            for (int i = 0; i < 3000; ++i)
                added += "<image name=\"Lost" + std::to_string(i) + "\" src=\"lost" + std::to_string(i) +
                         ".png\" x=\"bad" + std::to_string(i) + "\" y=\"10\" w=\"8\" h=\"8\" visible=\"false\"/>\n";
        }
        layout.insert(end, added);
        if (theme() == Theme::NearBound) {
            // Filled to one byte under the bound, with nothing between the elements: any rewrite
            // puts line breaks and indents there and passes the bound.
            const std::string head = "<g pad=\"";
            const std::string tail = "\"/>";
            const std::size_t fill = kMaxLayoutFileBytes - 1 - layout.size() - head.size() - tail.size();
            layout.insert(layout.rfind("</layout>"), head + std::string(fill, 'p') + tail);
            ASSERT_EQ(layout.size(), kMaxLayoutFileBytes - 1);
        }
        writeProgramFile(kLayout, layout);
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }

    // The program started, the theme opened from its card and the page shown.
    void openPage(RandomInput& input) {
        input.scripted("start the program", [this] { ASSERT_NE(start(), nullptr); });
        ASSERT_NE(run->mainWindow(), nullptr);
        input.scripted("open the theme from its card", [this] {
            EXPECT_TRUE(openFromItsCard(kThemeName)) << "no card of the theme";
        });
        ASSERT_NE(g_currentTheme, nullptr);
        if (theme() == Theme::FailingCheck) {
            input.scripted("check the theme and show its errors", [this] {
                std::vector<std::string> errors;
                ASSERT_FALSE(g_currentTheme->checkTheme(errors));
                ASSERT_GE(errors.size(), 1000u);
                const std::wstring title = L"Random";
                mainManager().SendNotify(g_errorPage, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                                         reinterpret_cast<LPARAM>(&title));
                named(L"ResEditErrorHorLayout")->SetVisible(true);
            });
        }
        for (const wchar_t* name : page().clicks) {
            input.scripted("open the page: " + (*name == L'\0' ? std::string("first pendant's modify button")
                                                                : sys::wideToUtf8(name)),
                           [&] {
                               CControlUI* control = *name == L'\0' ? firstPendantModifyButton() : named(name);
                               ASSERT_NE(control, nullptr);
                               ASSERT_TRUE(control->IsVisible() && control->IsEnabled())
                                   << "the page's button " << sys::wideToUtf8(name) << " does not show";
                               const RECT& rc = control->GetPos();
                               backend->click(mainHwnd(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
                           });
        }
    }

    // A click on the button of that name where it shows; false where it does not.
    bool clickIfShown(const wchar_t* name) {
        CControlUI* control = mainManager().FindControl(name);
        for (CControlUI* same : mainManager().FindControls(name))
            if (same->IsVisible())
                control = same;
        if (control == nullptr || !control->IsVisible() || !control->IsEnabled())
            return false;
        const RECT& rc = control->GetPos();
        backend->click(mainHwnd(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        return true;
    }

    // My themes shown, and the theme of the name opened from its card: false without its card.
    bool openFromItsCard(const char* themeName) {
        if (!clickIfShown(L"ThemesBtn"))
            return false;
        backend->pumpUntilIdle();
        auto* row = dynamic_cast<duilib::CContainerUI*>(mainManager().FindControl(L"history_theme_list_horizontalwhole"));
        if (row == nullptr || !row->IsVisible())
            return false;
        for (int slot = 0; slot < row->GetCount(); ++slot) {
            auto* card = static_cast<duilib::CContainerUI*>(row->GetItemAt(slot));
            // Below the cover, the line of the name and the version.
            auto* nameLine = static_cast<duilib::CContainerUI*>(card->GetItemAt(1));
            if (nameLine->GetItemAt(0)->GetText() != sys::utf8ToWide(themeName).c_str())
                continue;
            const RECT& rc = static_cast<duilib::CContainerUI*>(card->GetItemAt(0))->GetItemAt(0)->GetPos();
            backend->click(mainHwnd(), (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
            return true;
        }
        return false;
    }

    // A step of the shell: My themes, the other theme opened, back to the run's theme, or another
    // module shown.
    void shellStep(RandomInput& input, double stepSeconds) {
        // A theme or a module opened reads as much as the opening of the run's page.
        input.setStepSeconds(kOpenSeconds);
        switch (std::uniform_int_distribution<int>(0, 3)(input.random())) {
            case 0:
                input.scripted("shell: My themes", [this] { clickIfShown(L"ThemesBtn"); });
                break;
            case 1:
                input.scripted(std::string("shell: open the theme ") + kOtherThemeName + " from My themes",
                               [this] { openFromItsCard(kOtherThemeName); });
                break;
            case 2:
                input.scripted(std::string("shell: back to the theme ") + kThemeName + " from My themes",
                               [this] { openFromItsCard(kThemeName); });
                break;
            default: {
                const wchar_t* module =
                    kModules[std::uniform_int_distribution<int>(0, std::size(kModules) - 1)(input.random())];
                input.scripted("shell: the module " + sys::wideToUtf8(module), [this, module] { clickIfShown(module); });
                break;
            }
        }
        input.setStepSeconds(stepSeconds);
    }

    // The run's theme is the one open: its layout node, else null.
    AmazingUnlockNode* runLayout() const {
        ThemeResource* const theme = g_currentTheme;
        if (theme == nullptr || theme->getName() != kThemeName)
            return nullptr;
        return theme->amazing();
    }

    // The checks after a step (randomRunOracles.h): the lock layout's file rewritten by a step
    // that only looked; on the refusing layout, the program's layout against the file's, and the
    // position panels against the file.
    void checkStep(const RandomInput& input, FileBytesWatch& layoutFile, std::unique_ptr<FileLayout>& refusing) {
        if (layoutFile.changed() && input.lastStepOnlyLooked())
            ADD_FAILURE() << "after " << g_watchdog->lastStep()
                          << ": a step that only selected, hovered, scrolled or opened a page rewrote " << kLayout;
        AmazingUnlockNode* program = theme() == Theme::NearBound ? runLayout() : nullptr;
        if (program == nullptr)
            return;
        if (refusing == nullptr)
            refusing = std::make_unique<FileLayout>(program->root()->path(), program->root()->flags(),
                                                    program->layoutName());
        if (const std::string mismatch = LayoutMismatch(*program, *refusing); !mismatch.empty())
            ADD_FAILURE() << "after " << g_watchdog->lastStep() << ", on the layout that refuses every write, "
                          << mismatch;
        for (const PanelFields& panel : kPanels) {
            auto* canvas = dynamic_cast<CDrawPreview*>(mainManager().FindControl(panel.canvas));
            if (canvas == nullptr || !canvas->IsVisible())
                continue;
            std::array<const CControlUI*, 4> fields{};
            for (std::size_t i = 0; i < fields.size(); ++i)
                fields[i] = mainManager().FindControl(panel.fields[i]);
            if (const std::string mismatch = PanelMismatch(*canvas, fields, refusing->node()); !mismatch.empty())
                ADD_FAILURE() << "after " << g_watchdog->lastStep() << ", on the layout that refuses every write, "
                              << mismatch;
        }
    }

    // The program left alone at the end of the run.
    void checkAtRest() {
        if (run == nullptr || !win::IsWindow(mainHwnd()))
            return;
        const RestingActivity rest = WatchAtRest(*backend, mainManager().GetRoot(), kRestSettleMs, kRestWatchMs);
        if (const std::string fault = RestingFault(rest); !fault.empty())
            ADD_FAILURE() << "after the last step, " << fault;
    }

    // A pendant playback lives as long as the preview it plays on shows: one still running on a
    // preview that a step hid (another module, style or page shown), after the clock moved past a
    // few of its ticks, fails the run.
    void expectNoPlaybackOffScreen() {
        const auto offScreen = [this] {
            int found = 0;
            std::function<void(CControlUI*)> walk = [&](CControlUI* control) {
                if (auto* preview = dynamic_cast<CDrawPreview*>(control))
                    found += preview->isPlaybackRunning() && !preview->IsVisible() ? 1 : 0;
                if (auto* container = dynamic_cast<duilib::CContainerUI*>(control))
                    for (int i = 0; i < container->GetCount(); ++i)
                        walk(container->GetItemAt(i));
            };
            walk(mainManager().GetRoot());
            return found;
        };
        if (offScreen() == 0)
            return;
        // Five ticks of the playback timer (20 ms each).
        backend->advanceClock(100);
        EXPECT_EQ(offScreen(), 0) << "after " << g_watchdog->lastStep()
                                  << ": pendant playbacks run on previews that do not show";
    }

    CControlUI* firstPendantModifyButton() {
        CControlUI* found = nullptr;
        std::function<void(CControlUI*)> walk = [&](CControlUI* control) {
            if (found != nullptr || control == nullptr || !control->IsVisible())
                return;
            if (auto* row = dynamic_cast<CResEditPendantShowItem*>(control)) {
                found = row->modifyButton();
                return;
            }
            if (auto* container = dynamic_cast<duilib::CContainerUI*>(control))
                for (int i = 0; i < container->GetCount(); ++i)
                    walk(container->GetItemAt(i));
        };
        walk(mainManager().GetRoot());
        return found;
    }

    // The failures the test has recorded so far.
    static int failureCount() {
        const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int i = 0; i < result->total_part_count(); ++i)
            failed += result->GetTestPartResult(i).failed() ? 1 : 0;
        return failed;
    }

    std::string runName() const { return RunName(::testing::TestParamInfo<RunParam>(GetParam(), 0)); }

    // One run: a fresh program on a fresh theme, the page, the steps.
    void runSeed(std::uint32_t seed, const RandomRunSettings& settings) {
        // A hunt runs several seeds in one test: each run ends at its own first fault.
        const int failuresBefore = failureCount();
        const auto runFailed = [&] { return failureCount() > failuresBefore; };
        const std::string title = "random input: seed " + std::to_string(seed) + ", " +
                                  std::to_string(settings.steps) + " steps, on " + runName() +
                                  "; replay: ZTH_RANDOM_SEED=" + std::to_string(seed) +
                                  " ZTH_RANDOM_STEPS=" + std::to_string(settings.steps) +
                                  " test_randomInput --gtest_filter='*/" + runName() + "'";
        g_watchdog->beginRun(title);
        {
            RandomInput input(*backend, *g_watchdog, seed, files, sys::utf8ToWide(programFolder() + "out/"));
            input.avoid(kAvoided);
            input.navigateRarely(kNavigation);
            input.setStepSeconds(kOpenSeconds);
            makeTheme();
            if (!runFailed())
                openPage(input);
            input.setStepSeconds(settings.stepSeconds);
            FileBytesWatch layoutFile(programFolder() + kLayout);
            std::unique_ptr<FileLayout> refusing;
            for (int i = 0; i < settings.steps && !runFailed() && run != nullptr && win::IsWindow(mainHwnd()); ++i) {
                if (std::uniform_int_distribution<int>(0, 99)(input.random()) < kShellStepPercent)
                    shellStep(input, settings.stepSeconds);
                else
                    input.step(mainHwnd(), &mainManager());
                expectNoPlaybackOffScreen();
                checkStep(input, layoutFile, refusing);
            }
            if (!runFailed())
                checkAtRest();
        }
        backend->clearModalActions();
        // The program ends with its run: what it leaked is the run's.
        if (run != nullptr)
            run->shutDown();
        run.reset();
        ResetShellState();
#ifdef ZTH_SANITIZER_DEATH_CALLBACK
        EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the run leaked memory (the report above)";
#endif
        if (runFailed())
            ADD_FAILURE() << "the run that failed:\n" << g_watchdog->report();
    }

    std::vector<std::wstring> files;
};

TEST_P(RandomInputTest, EndsEveryStepWithoutFault) {
    const RandomRunSettings settings = RandomRunSettings::fromEnvironment(kDefaultSteps, kDefaultStepSeconds);
    g_watchdog->setEcho(settings.echo);
    for (int k = 0; k < settings.seeds; ++k)
        runSeed(settings.firstSeed + static_cast<std::uint32_t>(k), settings);
}

INSTANTIATE_TEST_SUITE_P(Pages, RandomInputTest, ::testing::ValuesIn(Runs()), RunName);

}  // namespace
}  // namespace zth::test
