// What the main window does on the editing side, in the started program on the headless backend:
// the lock-screen style switches, and pictures dropped on the upload areas of test pages that take
// the places of the lock-screen and wallpaper module pages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editkit/canvas/drawPreview.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/containerUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "startedProgram.h"
#include "support/messageBoxScript.h"
#include "support/pictureFixtures.h"
#include "support/pictureHeaderBytes.h"
#include "support/savedPicture.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/previewCanvas.h"
#include "ui/themePicturePaths.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

// A preview control that keeps every background it is given.
class RecordingCanvasUI : public CControlUI, public PreviewCanvas {
public:
    explicit RecordingCanvasUI(const wchar_t* name) { SetName(name); }
    void setBackgroundPicture(const std::wstring& path) override { backgrounds.push_back(path); }
    void removeItem(const std::string&) override {}
    void addFixedPicture(const std::string&, const RECT&, const std::wstring&) override {}
    std::vector<std::wstring> backgrounds;
};

class MainFrameWndEditingTest : public StartedProgramTest {
protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        writeLanguageChoice("1");
    }

    // The program on its editing side with the recorder listening.
    void startOnEditingSide() {
        ASSERT_NE(start(), nullptr);
        mainManager().AddNotifier(&recorder);
        static_cast<CTabLayoutUI*>(named(L"MainFrameTab"))->SelectItem(1);
        backend->pumpUntilIdle();
    }

    // The next message box: its text recorded in `boxes`, closed with OK.
    void expectBox() {
        backend->expectModal([this](HWND box) {
            ShownMessageBox shown;
            ASSERT_TRUE(readMessageBox(box, shown));
            boxes.push_back(shown.text);
            pressMessageBoxOk(*backend, box);
        });
    }

    // The notifications of these types, in order, as "type:wParam".
    std::vector<std::string> sent(std::initializer_list<const char*> types) const {
        std::vector<std::string> result;
        for (const auto& seen : recorder.seen)
            for (const char* type : types)
                if (seen.type == type)
                    result.push_back(seen.type + ":" + std::to_string(seen.wParam));
        return result;
    }

    duilib::test::Recorder recorder;
    std::vector<std::wstring> boxes;
};

// --- Lock-screen styles ---

class UnlockStyleTest : public MainFrameWndEditingTest {
protected:
    COptionUI* box(const wchar_t* name) { return static_cast<COptionUI*>(named(name)); }

    // As the designer does it: the style's tab of the lock-screen module first, for its page
    // holds the box, then the box.
    void clickBox(const wchar_t* name) {
        for (int i = 0; i < 4; ++i)
            if (std::wstring(name) == kBoxes[i])
                clickNamed(kStyleTabs[i]);
        backend->pumpUntilIdle();
        recorder.seen.clear();
        clickNamed(name);
        backend->pumpUntilIdle();
    }

    // The style the theme's lock-screen configuration holds on disk.
    static std::string storedStyle() {
        auto theme = ThemeResource::open("Ocean", true, "");
        return theme != nullptr ? theme->getValue({}, "unlock") : "(no theme)";
    }

    // The theme gets a lock-screen video, which the video style page finds at its next refresh.
    void storeVideo() {
        std::string mp4(4, '\0');
        mp4[3] = 24;
        mp4 += "ftypmp42" + std::string(12, '\0');
        ASSERT_EQ(g_currentTheme->setValue({"unlock", "video", "image_set"}, "unlock.mp4",
                                           writeProgramFile("designer/clip.mp4", mp4)),
                  0);
    }

    static constexpr const wchar_t* kBoxes[] = {L"UserItSelfUnlockSlide_Check", L"UserItSelfUnlockMagazine_Check",
                                                L"UserItSelfUnlockChangeCheck", L"UserItSelfUnlockVideo_Check"};
    static constexpr const wchar_t* kStyleTabs[] = {L"ResEditUnlockSlideBtn", L"ResEditUnlockMagazineBtn",
                                                    L"ResEditUnlockChangeBtn", L"ResEditUnlockVideoBtn"};
    static constexpr const wchar_t* kOn = L"file='png\\sysp-on.png' dest='0,0,34,19'";
    static constexpr const wchar_t* kOff = L"file='png\\sysp-off.png' dest='0,0,34,19'";
};

TEST_F(UnlockStyleTest, EachBoxWritesItsStyleShowsItselfOnAndTellsTheLockScreenPages) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    storeVideo();
    startOnEditingSide();
    struct Case {
        const wchar_t* box;
        const char* style;
        std::vector<std::string> notifications;
    };
    const Case cases[] = {
        {kBoxes[1], "magazine", {"Notify_Select_ChangeUnlock_Button:0", "Notify_unlock_to_wallpaper_sec_Msg:0"}},
        {kBoxes[2], "amazing", {"Notify_Select_ChangeUnlock_Button:1", "Notify_unlock_to_wallpaper_sec_Msg:0"}},
        {kBoxes[3], "video", {"Notify_Select_ChangeUnlock_Button:0", "Notify_unlock_to_wallpaper_Msg:0"}},
        {kBoxes[0], "slide", {"Notify_Select_ChangeUnlock_Button:0", "Notify_unlock_to_wallpaper_sec_Msg:0"}},
    };
    for (const Case& c : cases) {
        clickBox(c.box);
        EXPECT_EQ(sent({"Notify_Select_ChangeUnlock_Button", "Notify_unlock_to_wallpaper_sec_Msg",
                        "Notify_unlock_to_wallpaper_Msg"}),
                  c.notifications)
            << c.style;
        EXPECT_EQ(g_currentTheme->getValue({}, "unlock"), c.style);
        EXPECT_EQ(storedStyle(), c.style) << "the configuration file was rewritten";
        for (const wchar_t* other : kBoxes) {
            const bool chosen = std::wstring(other) == c.box;
            EXPECT_EQ(box(other)->IsSelected(), chosen) << c.style << " " << sys::wideToUtf8(other);
            EXPECT_EQ(std::wstring(box(other)->GetBkImage()), chosen ? kOn : kOff)
                << c.style << " " << sys::wideToUtf8(other);
        }
    }
}

// Screenshots unlockStyles_[n].png: each style's page with its switch, the magazine one drawn on,
// blue with its knob at the right, the others grey with the knob at the left.
TEST_F(UnlockStyleTest, TheChosenSwitchIsDrawnOnAndTheOthersOff) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    startOnEditingSide();
    mainManager().SendNotify(nullptr, kNotifyVideoToMainframeMsg);
    clickBox(kBoxes[1]);
    for (int i = 0; i < 4; ++i) {
        const wchar_t* name = kBoxes[i];
        clickNamed(kStyleTabs[i]);
        backend->pumpUntilIdle();
        const SavedPicture shot(savePicture(mainHwnd(), "unlockStyles_" + std::to_string(i) + ".png"));
        const bool on = i == 1;
        const RECT rc = named(name)->GetPos();
        const int middle = (rc.top + rc.bottom) / 2;
        EXPECT_EQ(shot.color(on ? rc.left + 4 : rc.right - 4, middle), on ? 0xFF007DFFu : 0xFFC7CBD3u)
            << sys::wideToUtf8(name) << ": the track";
        EXPECT_EQ(shot.color(on ? rc.right - 10 : rc.left + 10, middle), 0xFFFFFFFFu)
            << sys::wideToUtf8(name) << ": the knob";
    }
}

TEST_F(UnlockStyleTest, TheAmazingBoxClickedAgainNoticesAndStillWritesAndTells) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    startOnEditingSide();
    clickBox(kBoxes[2]);
    EXPECT_TRUE(boxes.empty());
    g_currentTheme->setValue({}, "unlock", "slide");
    recorder.seen.clear();
    expectBox();
    clickBox(kBoxes[2]);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_ways_last_notice")});
    EXPECT_EQ(storedStyle(), "amazing");
    EXPECT_EQ(
        sent({"Notify_Select_ChangeUnlock_Button", "Notify_unlock_to_wallpaper_sec_Msg"}),
        (std::vector<std::string>{"Notify_Select_ChangeUnlock_Button:1", "Notify_unlock_to_wallpaper_sec_Msg:0"}));
    EXPECT_TRUE(box(kBoxes[2])->IsSelected());
}

TEST_F(UnlockStyleTest, TheVideoBoxOnlyWarnsUntilTheVideoPageReportsAValidVideo) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    startOnEditingSide();
    clickBox(kBoxes[1]);
    const std::string before = storedStyle();
    for (const char* report : {"", "Notify_video_to_mainframe_without_Msg"}) {
        if (*report != '\0') {
            mainManager().SendNotify(nullptr, kNotifyVideoToMainframeMsg);
            mainManager().SendNotify(nullptr, sys::utf8ToWide(report).c_str());
        }
        recorder.seen.clear();
        boxes.clear();
        expectBox();
        clickBox(kBoxes[3]);
        EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_must_correct_unlock_video_first")});
        EXPECT_TRUE(sent({"Notify_Select_ChangeUnlock_Button", "Notify_unlock_to_wallpaper_Msg"}).empty());
        EXPECT_EQ(storedStyle(), before);
        EXPECT_EQ(std::wstring(box(kBoxes[3])->GetBkImage()), kOff);
        EXPECT_EQ(std::wstring(box(kBoxes[1])->GetBkImage()), kOn);
        // The boxes keep the stored style although the box toggles itself after a click, so
        // that the icon previews do not take the video wallpaper.
        EXPECT_FALSE(box(kBoxes[3])->IsSelected());
        EXPECT_TRUE(box(kBoxes[1])->IsSelected());
        EXPECT_FALSE(IsVideoUnlockChecked(&mainManager()));
    }
    // The amazing style was not the active one: its first click switches without the notice, a
    // second one notices.
    boxes.clear();
    clickBox(kBoxes[2]);
    EXPECT_TRUE(boxes.empty());
    expectBox();
    clickBox(kBoxes[2]);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_unlock_ways_last_notice")});
}

// The video style page tells the main window whether the theme has a lock-screen video when its
// tab shows it; the main window refuses the video style without one and takes it with one.
TEST_F(UnlockStyleTest, TheVideoStyleIsTakenOnlyOnceTheVideoPageFoundTheThemesVideo) {
    ASSERT_NE(openTemplateTheme(kVersionVexo91, false, true, "Ocean"), nullptr);
    startOnEditingSide();
    clickBox(kBoxes[1]);
    expectBox();
    clickBox(kBoxes[3]);
    EXPECT_EQ(boxes, std::vector<std::wstring>{GetLanguageText(L"kWarn_upload_must_correct_unlock_video_first")});
    EXPECT_EQ(storedStyle(), "magazine");
    storeVideo();
    boxes.clear();
    clickBox(kBoxes[3]);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(storedStyle(), "video");
    EXPECT_TRUE(IsVideoUnlockChecked(&mainManager()));
}

TEST_F(UnlockStyleTest, WithoutTheVideoBoxOrWithoutAThemeTheOtherStylesStillSwitch) {
    for (const bool themeOpen : {true, false}) {
        const std::string what = themeOpen ? "no video box" : "no theme";
        if (themeOpen) {
            ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
        }
        startOnEditingSide();
        if (themeOpen) {
            CControlUI* video = named(kBoxes[3]);
            static_cast<CContainerUI*>(video->GetParent())->Remove(video);
        }
        for (const wchar_t* chosen : {kBoxes[1], kBoxes[0], kBoxes[2]}) {
            // Without a theme the slide page has no style to mirror: its own style counts as
            // active, and a click on its box gets the page's notice.
            if (!themeOpen && chosen == kBoxes[0])
                expectBox();
            clickBox(chosen);
            EXPECT_EQ(sent({"Notify_Select_ChangeUnlock_Button"}).size(), 1u) << what;
            for (int i = 0; i < (themeOpen ? 3 : 4); ++i)
                EXPECT_EQ(std::wstring(box(kBoxes[i])->GetBkImage()), kBoxes[i] == chosen ? kOn : kOff) << what;
        }
        if (themeOpen) {
            EXPECT_EQ(storedStyle(), "amazing") << what;
        }
        mainManager().RemoveNotifier(&recorder);
        run.reset();
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }
}

// --- Dropped pictures ---

class DroppedPictureTest : public MainFrameWndEditingTest {
protected:
    void SetUp() override {
        MainFrameWndEditingTest::SetUp();
        // The module pages of the lock screen and the wallpaper, each with its upload areas.
        writeProgramFile("skin/ZRThemeDesign/res_edit_unlock_page.xml",
                         "<VerticalLayout name=\"unlockAreas\">"
                         "<Label name=\"ResEditUnlockSlideUploadPicLab\" height=\"120\" />"
                         "<Label name=\"ResEditUnlockMagazineUploadPicLab\" height=\"120\" />"
                         "<Label name=\"unlockOther\" height=\"120\" /></VerticalLayout>");
        writeProgramFile("skin/ZRThemeDesign/res_edit_wallpaper_page.xml",
                         "<VerticalLayout name=\"wallpaperAreas\">"
                         "<Label name=\"ResEditWallpaperPictureUploadPicLab\" height=\"120\" /></VerticalLayout>");
    }

    // The editing side with the previews beside the areas.
    void startWithPreviews() {
        startOnEditingSide();
        for (const wchar_t* name : {L"SlideUnlockDrawPreview", L"MagazineDrawPreview"})
            static_cast<CContainerUI*>(named(L"unlockAreas"))->Add(new RecordingCanvasUI(name));
        static_cast<CContainerUI*>(named(L"wallpaperAreas"))->Add(new RecordingCanvasUI(L"WallPaperDrawPreview"));
        backend->pumpUntilIdle();
    }

    RecordingCanvasUI* canvas(const wchar_t* name) { return static_cast<RecordingCanvasUI*>(named(name)); }

    // Drops the files on the middle of the control (or that far from its left edge), its module
    // shown.
    void dropOn(const wchar_t* target, const std::vector<std::string>& files, int fromLeft = -1) {
        const bool wallpaper = std::wstring(target).find(L"Wallpaper") != std::wstring::npos;
        static_cast<CTabLayoutUI*>(named(L"TabLayoutModule"))->SelectItem(wallpaper ? 1 : 0);
        backend->pumpUntilIdle();
        const RECT rc = named(target)->GetPos();
        std::vector<std::wstring> paths;
        for (const std::string& file : files)
            paths.push_back(sys::utf8ToWide(file));
        recorder.seen.clear();
        const int x = fromLeft < 0 ? (rc.left + rc.right) / 2 : rc.left + fromLeft;
        ASSERT_TRUE(backend->dropFiles(mainHwnd(), paths, x, (rc.top + rc.bottom) / 2));
        backend->pumpUntilIdle();
        EXPECT_EQ(backend->pendingModalActions(), 0u) << "every box expected was shown";
    }

    std::string picture(const std::string& name, const std::string& bytes) {
        return writeProgramFile("drops/" + name, bytes);
    }

    static std::string readFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

// The lock-screen module of the skin itself, whose slide page holds the area and the canvas.
class RealUnlockPageDropTest : public DroppedPictureTest {
protected:
    void SetUp() override { MainFrameWndEditingTest::SetUp(); }
};

// The area holds the wallpaper's thumbnail in its middle and room on either side: a drop on
// either is a drop on the area.
TEST_F(RealUnlockPageDropTest, APictureDroppedOnTheSlideAreaShowsOnItsCanvas) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    startOnEditingSide();
    const struct {
        const char* what;
        int fromLeft;
    } drops[] = {{"on the thumbnail", -1}, {"beside it", 8}};
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.what);
        // A file of its own name each time: the canvas shows which one it took.
        const std::string file = picture("lock" + std::to_string(drop.fromLeft) + ".jpg", wholeJpeg(1080, 1920));
        dropOn(L"ResEditUnlockSlideUploadPicLab", {file}, drop.fromLeft);
        auto* canvas = dynamic_cast<CDrawPreview*>(named(L"SlideUnlockDrawPreview"));
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(sys::wideToUtf8(canvas->backgroundPicture()), file);
        EXPECT_EQ(readFile(g_currentTheme->getValue({"wallpaper", "image"}, "unlock_wallpaper_1.jpg")), readFile(file));
    }
}

TEST_F(DroppedPictureTest, APictureOfTheRightSizeAndTypeBecomesTheWallpaperAndOthersAreWarnedAbout) {
    const std::string jpeg1920 = wholeJpeg(1080, 1920);
    const std::string png1920 = wholePng(1080, 1920);
    struct Case {
        const char* what;
        int version;
        const wchar_t* target;
        std::vector<std::string> files;  // written under drops/ with their contents below
        std::vector<std::string> contents;
        const wchar_t* warning;  // null: taken
        const wchar_t* preview;
        const char* resource;
    };
    const Case cases[] = {
        {"two files",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"a.jpg", "b.jpg"},
         {jpeg1920, jpeg1920},
         L"kWarn_upload_only_one_file",
         nullptr,
         nullptr},
        {"a PNG",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"a.png"},
         {png1920},
         L"kWarn_upload_jpgorpng_pic",
         nullptr,
         nullptr},
        {"a JPEG",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"a.jpg"},
         {jpeg1920},
         nullptr,
         L"SlideUnlockDrawPreview",
         "wallpaper/unlock_wallpaper_1.jpg"},
        {"a JPEG on the magazine area",
         kVersionVexo50,
         L"ResEditUnlockMagazineUploadPicLab",
         {"m.jpg"},
         {jpeg1920},
         nullptr,
         L"MagazineDrawPreview",
         "wallpaper/unlock_wallpaper_1.jpg"},
        {"a 1920 JPEG, VEXO9.1",
         kVersionVexo91,
         L"ResEditUnlockSlideUploadPicLab",
         {"a.jpg"},
         {jpeg1920},
         L"kWarn_upload_correct_unlock_pic_nine",
         nullptr,
         nullptr},
        {"a 2160 JPEG, VEXO9.1",
         kVersionVexo91,
         L"ResEditUnlockSlideUploadPicLab",
         {"t.jpg"},
         {wholeJpeg(1080, 2160)},
         nullptr,
         L"SlideUnlockDrawPreview",
         "wallpaper/unlock_wallpaper_1.jpg"},
        {"home wallpaper 1080 x 1920, VEXO5.0",
         kVersionVexo50,
         L"ResEditWallpaperPictureUploadPicLab",
         {"h.jpg"},
         {jpeg1920},
         L"kWarn_upload_correct_wallpaper_pic_2160",
         nullptr,
         nullptr},
        {"home wallpaper 2160 x 1920, VEXO5.0",
         kVersionVexo50,
         L"ResEditWallpaperPictureUploadPicLab",
         {"w.jpg"},
         {wholeJpeg(2160, 1920)},
         nullptr,
         L"WallPaperDrawPreview",
         "wallpaper/home_wallpaper_0.jpg"},
        {"home wallpaper 2160 x 1920, VEXO9.1",
         kVersionVexo91,
         L"ResEditWallpaperPictureUploadPicLab",
         {"w.jpg"},
         {wholeJpeg(2160, 1920)},
         L"kWarn_upload_correct_wallpaper_pic_nine",
         nullptr,
         nullptr},
        // The jpg test looks at the whole path; without a theme nothing else refuses the PNG.
        {"\".jpg\" only in a folder name",
         kVersionNone,
         L"ResEditUnlockSlideUploadPicLab",
         {"x.jpg.d/a.png"},
         {png1920},
         nullptr,
         L"SlideUnlockDrawPreview",
         nullptr},
        // Deliberately unlike the old rule, which showed whatever the model refused: the theme takes
        // JPEG wallpapers only, and a refused picture is warned about and not shown.
        {"\".jpg\" only in a folder name, theme open",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"x.jpg.d/a.png"},
         {png1920},
         L"kWarn_upload_correct_unlock_pic",
         nullptr,
         nullptr},
        // The header the size check reads is a PNG's, which the model does not take as a JPEG.
        {"the model answers -23",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"p.jpg"},
         {png1920},
         L"KWarn_upload_JPGPNG",
         nullptr,
         nullptr},
        {"larger than 1 MB",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"big.jpg"},
         {paddedTo(jpeg1920, 1025 * 1024)},
         L"kWarn_upload_lessthenoneM_pic",
         nullptr,
         nullptr},
        // Told about, where it used to be ignored without a word (and the size check would blame its
        // pixel size).
        {"an empty file",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"empty.jpg"},
         {""},
         L"kWarn_upload_empty_file",
         nullptr,
         nullptr},
        {"an empty file on the home wallpaper area",
         kVersionVexo91,
         L"ResEditWallpaperPictureUploadPicLab",
         {"empty.jpg"},
         {""},
         L"kWarn_upload_empty_file",
         nullptr,
         nullptr},
        // Its header and end marker are whole; the model finds the scan cut short and keeps the theme's file.
        {"a JPEG cut short, end marker appended",
         kVersionVexo80,
         L"ResEditUnlockSlideUploadPicLab",
         {"cut.jpg"},
         {damagedPicture(Damage::JpegCutWithEndMarker, 1080, 1920)},
         L"kWarn_upload_damaged_pic",
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(programFolder() + "drops");
        if (c.version == kVersionNone) {
            delete g_currentTheme;
            g_currentTheme = nullptr;
        } else {
            ASSERT_NE(openTemplateTheme(c.version, false, true, "Ocean"), nullptr);
        }
        const std::string unlockBefore = readFile(programFolder() + "res/Ocean/wallpaper/unlock_wallpaper_1.jpg");
        startWithPreviews();
        std::vector<std::string> files;
        for (std::size_t i = 0; i < c.files.size(); ++i)
            files.push_back(picture(c.files[i], c.contents[i]));
        if (c.warning != nullptr)
            expectBox();
        dropOn(c.target, files);
        EXPECT_EQ(boxes, c.warning != nullptr ? std::vector<std::wstring>{GetLanguageText(c.warning)}
                                              : std::vector<std::wstring>{});
        for (const wchar_t* preview : {L"SlideUnlockDrawPreview", L"MagazineDrawPreview", L"WallPaperDrawPreview"}) {
            const bool shown = c.preview != nullptr && std::wstring(preview) == c.preview;
            EXPECT_EQ(canvas(preview)->backgrounds,
                      shown ? std::vector<std::wstring>{sys::utf8ToWide(files[0])} : std::vector<std::wstring>{})
                << sys::wideToUtf8(preview);
        }
        const bool lockScreen = c.preview != nullptr && std::wstring(c.target).find(L"Unlock") != std::wstring::npos;
        EXPECT_EQ(recorder.of("Notify_deep_tint_Msg").size(), lockScreen ? 1u : 0u);
        EXPECT_EQ(recorder.of("Notify_Drag_File").size(), 1u);
        if (c.resource != nullptr)
            EXPECT_EQ(readFile(programFolder() + "res/Ocean/" + c.resource), c.contents[0]);
        else
            EXPECT_EQ(readFile(programFolder() + "res/Ocean/wallpaper/unlock_wallpaper_1.jpg"), unlockBefore);
        boxes.clear();
        mainManager().RemoveNotifier(&recorder);
        run.reset();
    }
}

TEST_F(DroppedPictureTest, FoldersMissingFilesAndOtherControlsGetNothingButTheBroadcast) {
    ASSERT_NE(openTemplateTheme(kVersionVexo80, false, true, "Ocean"), nullptr);
    startWithPreviews();
    const std::string good = picture("a.jpg", wholeJpeg(1080, 1920));
    fs::create_directories(programFolder() + "drops/folder.jpg");
    struct Case {
        const char* what;
        const wchar_t* target;
        std::string file;
    };
    const Case cases[] = {
        {"a folder", L"ResEditUnlockSlideUploadPicLab", programFolder() + "drops/folder.jpg"},
        {"another control", L"unlockOther", good},
        {"an empty file on another control", L"unlockOther", picture("empty.jpg", "")},
        {"a missing file", L"ResEditUnlockSlideUploadPicLab", programFolder() + "drops/none.jpg"},
    };
    for (const Case& c : cases) {
        dropOn(c.target, {c.file});
        EXPECT_EQ(recorder.log(), (std::vector<std::string>{"Notify_Drag_File:-"})) << c.what;
        EXPECT_TRUE(canvas(L"SlideUnlockDrawPreview")->backgrounds.empty()) << c.what;
    }
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
}  // namespace zth::test
