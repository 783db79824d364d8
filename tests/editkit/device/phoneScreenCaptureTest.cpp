// The phone screen capture against a stand-in tools/adb in the test's program folder: a script
// with scripted answers per command that writes the pulled screenshot, over an open theme. The
// test pumps the UI thread until the capture's worker has ended, answering its boxes.
#include "editkit/device/phoneScreenCapture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editkit/device/consoleSession.h"
#include "model/theme/themeResource.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/sys/pictureHeader.h"
#include "platform/sys/process.h"
#include "platform/sys/utf.h"
#include "support/messageBoxScript.h"
#include "support/pageFixture.h"
#include "support/pictureFixtures.h"
#include "ui/languageTables.h"
#include "ui/shellWorkers.h"
#include "support/buildFolders.h"

namespace zth::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTarget = "preview_contacts_0.jpg";
constexpr const char* kDeviceListed = "List of devices attached\\nR58M123\\tdevice\\n\\n";

// What the stand-in adb answers.
struct FakeAdb {
    std::string startServer = "* daemon started successfully\\n";
    int startServerStatus = 0;
    std::string devices = kDeviceListed;
    // The file that "pull" copies to its destination; none when empty.
    std::string screenshot;
    // The command `waitIn` ("devices" or "shell") waits until this file exists, so a test can act
    // while the capture runs.
    std::string waitFor;
    std::string waitIn = "devices";
};

// The language key whose text a box shows; the text itself for any other.
std::wstring keyOf(const std::wstring& text) {
    for (const wchar_t* key : {L"kWarn_connect_phone", L"kScreen_Capture_remind", L"kWarn_error_screencapture_pic",
                               L"kWarn_upload_lessthenoneM_pic", L"kWarn_adb_missing"})
        if (GetLanguageText(key) == text)
            return key;
    return text;
}

class PhoneCaptureTest : public PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        const std::string adb = programFolder() + "tools/adb";
        fs::create_directories(programFolder() + "tools");
        fs::copy_file(zth::test::FakeAdbProgram(), adb);
        chmod(adb.c_str(), 0755);
        theme = openTemplateTheme(kVersionVexo80);
        ASSERT_NE(theme, nullptr);
    }

    void TearDown() override {
        JoinShellWorkers();
        PageTest::TearDown();
    }

    std::string calls() const { return TempDir::read(programFolder() + "calls.txt"); }

    void writeAdb(const FakeAdb& adb) {
        const std::string log = programFolder() + "calls.txt";
        std::string script = "printf '%s\\n' \"$*\" >> '" + log + "'\ncase \"$1\" in\n";
        script += "start-server) printf '%b' '" + adb.startServer + "'; exit " + std::to_string(adb.startServerStatus) +
                  ";;\n";
        const auto wait = [&](const std::string& command) {
            return adb.waitFor.empty() || adb.waitIn != command
                       ? std::string()
                       : "while [ ! -e '" + adb.waitFor + "' ]; do sleep 0.01; done; ";
        };
        script += "devices) " + wait("devices") + "printf '%b' '" + adb.devices + "';;\n";
        script += "shell) " + wait("shell") + ";;\n";
        if (!adb.screenshot.empty())
            script += "pull) cp '" + adb.screenshot + "' \"$3\";;\n";
        script += "esac\nexit 0\n";
        writeProgramFile("tools/adb.sh", script);
        fs::remove(log);
    }

    // Every box of the capture is read into `boxes` (as language keys) and closed with OK.
    void answerBoxes(int count) {
        for (int i = 0; i < count; ++i)
            backend->expectModal([this](HWND box) {
                ShownMessageBox shown;
                EXPECT_TRUE(readMessageBox(box, shown));
                boxes.push_back(keyOf(shown.text));
                pressMessageBoxOk(*backend, box);
            });
    }

    void waitForCapture() {
        backend->pumpUntil([] { return RunningShellWorkers() == 0; });
    }

    // Runs one capture to its end, its boxes answered.
    void capture(int expectedBoxes) {
        answerBoxes(expectedBoxes);
        ASSERT_TRUE(StartPhoneScreenCapture(kTarget));
        waitForCapture();
        EXPECT_EQ(backend->pendingModalActions(), 0u);
    }

    std::string storedPath() const { return programFolder() + "res/t/preview/" + kTarget; }
    std::string captureFile() const { return programFolder() + "screencapture/" + kTarget; }

    // A picture file of the test's own folder.
    std::string picture(const std::string& name, const std::string& bytes) {
        return writeProgramFile("shots/" + name, bytes);
    }

    ThemeResource* theme = nullptr;
    std::vector<std::wstring> boxes;
};

// A 1080 x 1920 screenshot of noise (of that many levels) that a JPEG encoder cannot squeeze much.
std::string noisyScreenshot(unsigned levels) {
    unsigned state = 12345;
    auto bitmap = makeBitmap(1080, 1920, [&](int x, int y) {
        state = state * 1103515245u + 12345u;
        const unsigned noise = (state >> 16) % levels;
        return 0xFF000000u | ((x / 4 + noise) & 0xFF) << 16 | ((y / 8 + noise) & 0xFF) << 8 | (noise * 3);
    });
    return encodedBytes(*bitmap, L"image/jpeg");
}

TEST(HasAdbDevice, ADeviceCountsOnlyInTheStateDeviceAfterTheHeader) {
    struct Case {
        const char* what;
        const char* output;
        bool found;
    };
    const Case cases[] = {
        {"header only", "List of devices attached\n\n", false},
        {"unauthorized", "List of devices attached\nR58M123\tunauthorized\n\n", false},
        {"offline", "List of devices attached\nR58M123\toffline\n\n", false},
        {"a device", "List of devices attached\nR58M123\tdevice\n\n", true},
        {"daemon lines first", "* daemon started successfully\nList of devices attached\nR5\tdevice\n", true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        bool found = false;
        HasAdbDevice(found, c.output);
        EXPECT_EQ(found, c.found) << c.what;
    }
    bool kept = true;
    HasAdbDevice(kept, "List of devices attached\n");
    EXPECT_TRUE(kept) << "never cleared";
}

TEST_F(PhoneCaptureTest, WithoutAUsableDeviceTheCaptureWarnsAndTakesNothing) {
    struct Case {
        const char* what;
        FakeAdb adb;
        std::vector<std::wstring> boxes;
    };
    FakeAdb headerOnly;
    headerOnly.devices = "List of devices attached\\n\\n";
    FakeAdb unauthorized;
    unauthorized.devices = "List of devices attached\\nR58M123\\tunauthorized\\n\\n";
    FakeAdb noServer = headerOnly;
    noServer.startServer = "cannot bind\\n";
    noServer.startServerStatus = 1;
    const Case cases[] = {
        {"header only", headerOnly, {L"kWarn_connect_phone"}},
        {"unauthorized", unauthorized, {L"kWarn_connect_phone"}},
        // The failed server start is told and the device list asked all the same.
        {"server start fails", noServer, {L"kWarn_connect_phone", L"kWarn_connect_phone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeAdb(c.adb);
        boxes.clear();
        capture(static_cast<int>(c.boxes.size()));
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(calls(), "start-server\ndevices\n");
        EXPECT_FALSE(fs::exists(captureFile()));
    }
}

// Without tools/adb no phone can be found: the capture says that adb is missing instead of asking
// for a phone.
TEST_F(PhoneCaptureTest, WithoutToolsAdbTheCaptureSaysAdbIsMissing) {
    writeAdb(FakeAdb{});
    fs::remove(programFolder() + "tools/adb");
    capture(1);
    EXPECT_EQ(boxes, std::vector<std::wstring>{L"kWarn_adb_missing"});
    EXPECT_EQ(calls(), "");
    EXPECT_FALSE(fs::exists(captureFile()));
}

TEST_F(PhoneCaptureTest, ARunningAdbServerIsNotStartedAgain) {
    FakeAdb adb;
    adb.devices = "List of devices attached\\n\\n";
    writeAdb(adb);
    sys::ChildProcess server;
    ASSERT_TRUE(server.start(programFolder() + "tools/adb", {programFolder() + "tools/adb", "hold"}));
    ASSERT_TRUE(IsAdbRunning());
    capture(1);
    server.end();
    EXPECT_EQ(calls(), "devices\n");
}

TEST_F(PhoneCaptureTest, TheScreenshotIsBroughtToSizeAndLimitAndStoredAsThePreviewPicture) {
    auto twoBands = [](int width, int height) {
        // Red above, blue below: a crop would lose the blue band, a stretch keeps it at the bottom.
        auto bitmap = makeBitmap(width, height, [&](int, int y) { return y < height / 2 ? 0xFFFF0000u : 0xFF0000FFu; });
        return encodedBytes(*bitmap, L"image/png");
    };
    // About 550 KB of picture, padded to 900 KB: it shrinks within the limit at some quality.
    const std::string noisy = paddedTo(noisyScreenshot(32), 900 * 1024);
    struct Case {
        const char* what;
        std::string bytes;
        bool blueAtBottom;
    };
    const Case cases[] = {
        {"900 KB JPEG of 1080 x 1920", noisy, false},
        {"1080 x 2340 PNG", twoBands(1080, 2340), true},
        // The phone writes PNG under a ".jpg" name: the theme cannot read its size until it is a JPEG.
        {"1080 x 1920 PNG named .jpg", twoBands(1080, 1920), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeAdb adb;
        adb.screenshot = picture("shot", c.bytes);
        writeAdb(adb);
        fs::remove(storedPath());
        boxes.clear();
        capture(1);
        EXPECT_EQ(boxes, std::vector<std::wstring>{L"kScreen_Capture_remind"});
        EXPECT_EQ(calls(),
                  "start-server\ndevices\nshell /system/bin/screencap -p /sdcard/screenshot.jpg\n"
                  "pull /sdcard/screenshot.jpg " +
                      captureFile() + "\n");
        ASSERT_TRUE(fs::exists(storedPath()));
        EXPECT_LE(fs::file_size(storedPath()), 307200u);
        const sys::PixelSize size = sys::readJpegSize(storedPath());
        EXPECT_EQ(size.width, 1080u);
        EXPECT_EQ(size.height, 1920u);
        EXPECT_TRUE(fs::exists(captureFile())) << "the capture file stays";
        if (c.blueAtBottom) {
            gdiplus::Bitmap stored(storedPath());
            gdiplus::Color top;
            gdiplus::Color bottom;
            stored.GetPixel(540, 10, &top);
            stored.GetPixel(540, 1910, &bottom);
            EXPECT_GT(top.GetR(), 200);
            EXPECT_GT(bottom.GetB(), 200);
        }
        EXPECT_NE(theme->getValue({"preview"}, kTarget).find(std::string("res/t/preview/") + kTarget),
                  std::string::npos);
    }
}

TEST_F(PhoneCaptureTest, AFileThatCannotBeMadeSmallEndsTheCaptureWithTheErrorAndStoresNothing) {
    struct Case {
        const char* what;
        std::string pulled;
        std::wstring box;
    };
    const Case cases[] = {
        // Not a picture, too large to pass, and nothing can rewrite it.
        {"undecodable 400 KB", "junk", L"kWarn_error_screencapture_pic"},
        // Still above the limit after the attempt at quality 20.
        {"noise of 900 KB", "noise", L"kWarn_error_screencapture_pic"},
        {"nothing pulled", "", L"kScreen_Capture_remind"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeAdb adb;
        if (c.pulled == "junk")
            adb.screenshot = picture("junk", std::string(400 * 1024, 'x'));
        else if (c.pulled == "noise")
            adb.screenshot = picture("noise", noisyScreenshot(64));
        writeAdb(adb);
        fs::remove(captureFile());
        const std::string before = TempDir::read(storedPath());
        boxes.clear();
        capture(1);
        EXPECT_EQ(boxes, std::vector<std::wstring>{c.box});
        EXPECT_EQ(TempDir::read(storedPath()), before);
    }
}

TEST_F(PhoneCaptureTest, ACaptureStoresOnlyIntoTheThemeOpenAtItsStartAndASecondOneIsIgnoredMeanwhile) {
    const std::string release = programFolder() + "release";
    FakeAdb adb;
    adb.waitFor = release;
    adb.screenshot = picture(
        "shot.jpg", encodedBytes(*makeBitmap(1080, 1920, [](int, int) { return 0xFF336699u; }), L"image/jpeg", 90));
    writeAdb(adb);
    answerBoxes(1);
    ASSERT_TRUE(StartPhoneScreenCapture(kTarget));
    EXPECT_FALSE(StartPhoneScreenCapture(kTarget)) << "one capture at a time";
    // The designer opens another theme while the phone is asked.
    ThemeResource* other = openTemplateTheme(kVersionVexo80, false, true, "u");
    ASSERT_NE(other, nullptr);
    const std::string otherValue = other->getValue({"preview"}, kTarget);
    const std::string otherFile = programFolder() + "res/u/preview/" + kTarget;
    const std::string otherBytes = TempDir::read(otherFile);
    writeProgramFile("release", "");
    waitForCapture();
    EXPECT_EQ(boxes, std::vector<std::wstring>{L"kWarn_error_screencapture_pic"});
    EXPECT_EQ(other->getValue({"preview"}, kTarget), otherValue);
    EXPECT_EQ(TempDir::read(otherFile), otherBytes);
    EXPECT_EQ(calls(),
              "start-server\ndevices\nshell /system/bin/screencap -p /sdcard/screenshot.jpg\n"
              "pull /sdcard/screenshot.jpg " +
                  captureFile() + "\n")
        << "the second request ran nothing";
}

TEST_F(PhoneCaptureTest, TheProgramsEndWaitsForTheCaptureWithoutShowingAnything) {
    const std::string release = programFolder() + "release";
    FakeAdb adb;
    adb.waitFor = release;
    adb.waitIn = "shell";
    writeAdb(adb);
    const std::string before = TempDir::read(storedPath());
    ASSERT_TRUE(StartPhoneScreenCapture(kTarget));
    // The phone is taking the screenshot when the program ends.
    backend->pumpUntil([this] { return calls().find("shell") != std::string::npos; });
    writeProgramFile("release", "");
    // No box is scripted: one shown now would fail the test.
    JoinShellWorkers();
    EXPECT_FALSE(IsPhoneScreenCaptureRunning());
    EXPECT_EQ(calls(), "start-server\ndevices\nshell /system/bin/screencap -p /sdcard/screenshot.jpg\n")
        << "nothing fetched after the stop";
    EXPECT_EQ(TempDir::read(storedPath()), before);
}

TEST(JpegRewrites, ANewFileTakesTheOldOnesNameOnlyOnceItIsWhole) {
    TempDir folder;
    const std::string path = folder.write(
        "shot.jpg", encodedBytes(*makeBitmap(1080, 1920, [](int, int) { return 0xFF00FF00u; }), L"image/jpeg", 90));
    const std::string before = TempDir::read(path);
    // The temporary name cannot be written: the picture stays as it was.
    fs::create_directories(folder.path() + "shot0jpg");
    EXPECT_FALSE(ReencodeJpeg(sys::utf8ToWide(path), 50));
    EXPECT_FALSE(ScaleToJpeg(sys::utf8ToWide(path), 1080, 2000));
    EXPECT_EQ(TempDir::read(path), before);
    fs::remove(folder.path() + "shot0jpg");

    struct Case {
        int width;
        int height;
        bool done;
    };
    const Case cases[] = {{1079, 1920, false}, {1080, 1919, false}, {1080, 2160, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ScaleToJpeg(sys::utf8ToWide(path), c.width, c.height), c.done) << c.width << " x " << c.height;
        EXPECT_FALSE(fs::exists(folder.path() + "shot0jpg"));
    }
    EXPECT_EQ(sys::readJpegSize(path).height, 2160u);
    EXPECT_TRUE(ReencodeJpeg(sys::utf8ToWide(path), 10));
    EXPECT_EQ(sys::readJpegSize(path).height, 2160u);
    EXPECT_FALSE(fs::exists(folder.path() + "shot0jpg"));
}

}  // namespace
}  // namespace zth::test
