// The capture's worker, the adb answers it reads, the picture rewrites and the store on the UI thread.
#include "editkit/device/phoneScreenCapture.h"

#include <atomic>
#include <filesystem>
#include <stop_token>

#include "editkit/device/consoleSession.h"
#include "editkit/pictures/fileChecks.h"
#include "editkit/pictures/pathTexts.h"
#include "model/theme/themeResource.h"
#include "model/utils/imageEncoderLookup.h"
#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "platform/sys/utf.h"
#include "platform/win/messages.h"
#include "ui/checkUploadImage.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellWorkers.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaptureFolderName = "screencapture";
// Overwritten by every capture; the phone writes PNG whatever the name says.
constexpr const char* kPhoneFile = "/sdcard/screenshot.jpg";
// A capture file path must fit the fixed buffers of the checks.
constexpr int kPathLimit = 260;
// The JPEG qualities of the compression: from the first down to the last, one step at a time.
constexpr int kFirstQuality = 80;
constexpr int kQualityStep = 20;
constexpr int kLastQuality = 20;
constexpr int kReencodeQuality = 100;
// The pulled file's size is read only when it is within the limit, as the upload check would.
constexpr std::uintmax_t kSizeReadLimitBytes = static_cast<std::uintmax_t>(kCaptureLimitKB) * 1024 + 1023;

constexpr const wchar_t* kConnectPhoneKey = L"kWarn_connect_phone";
constexpr const wchar_t* kAdbMissingKey = L"kWarn_adb_missing";
constexpr const wchar_t* kCaptureRemindKey = L"kScreen_Capture_remind";
constexpr const wchar_t* kCaptureErrorKey = L"kWarn_error_screencapture_pic";

std::atomic<bool> g_captureRunning{false};

// The warning box on the UI thread; the worker waits until it is closed. Nothing once the
// program is ending.
void warnOnUiThread(const wchar_t* key, const CaptureOwner& owner) {
    if (!owner.stop.stop_requested())
        zth::win::RunOnUiThread([key] { WarnByKey(key); });
}

bool endsWith(const std::string& text, const char* ending) {
    const std::string tail(ending);
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The size of the pulled file as the capture reads it: 0 x 0 for a file over the limit or with
// an ending other than "jpg" or "png".
void readCaptureSize(const std::string& path, int& width, int& height) {
    width = 0;
    height = 0;
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(path, error);
    if (error || bytes > kSizeReadLimitBytes || !(endsWith(path, "jpg") || endsWith(path, "png")))
        return;
    ReadPictureFileSize(zth::sys::pathToWide(path), width, height);
}

// The name a rewrite is saved under first: the path with the dot of its three-letter ending
// replaced by '0'; empty for a path too short to have one.
std::wstring temporaryNameOf(const std::wstring& path) {
    if (path.size() < 4)
        return {};
    std::wstring temporary = path;
    temporary[temporary.size() - 4] = L'0';
    return temporary;
}

// Saves the picture as JPEG under the temporary name, then renames it over the path; the old file
// stays whole until the rename.
bool saveJpegInPlace(zth::gdiplus::Image& picture, const std::wstring& path, int quality) {
    zth::gdiplus::ClassId jpeg;
    const std::wstring temporary = temporaryNameOf(path);
    if (temporary.empty() || GetEncoderClsid(L"image/jpeg", &jpeg) < 0 ||
        picture.Save(temporary, jpeg, quality) != zth::gdiplus::Ok)
        return false;
    std::error_code error;
    fs::rename(fs::path(WstringToUtf8(temporary)), fs::path(WstringToUtf8(path)), error);
    return !error;
}

// setValue of the target on the UI thread, into the capture's own theme only.
int32_t storeOnUiThread(const std::string& target, const std::string& captureFile, const CaptureOwner& owner) {
    int32_t result = kResultNotDone;
    if (owner.stop.stop_requested())
        return result;
    zth::win::RunOnUiThread([&] {
        if (g_currentTheme != nullptr && g_currentTheme == owner.theme && g_currentTheme->getName() == owner.name)
            result = g_currentTheme->setValue({"preview"}, target, captureFile);
    });
    return result;
}

}  // namespace

bool StartPhoneScreenCapture(const std::string& target) {
    if (g_currentTheme == nullptr)
        return false;
    bool idle = false;
    if (!g_captureRunning.compare_exchange_strong(idle, true))
        return false;
    const ThemeResource* theme = g_currentTheme;
    StartShellWorker([target, theme, name = theme->getName()](std::stop_token stop) {
        CapturePhoneScreen(target, CaptureOwner{theme, name, stop});
        g_captureRunning = false;
    });
    return true;
}

bool IsPhoneScreenCaptureRunning() {
    return g_captureRunning.load();
}

void CapturePhoneScreen(const std::string& target, const CaptureOwner& owner) {
    if (owner.theme == nullptr)
        return;
    const std::string folder = GetModuleFilePathAnsi() + kCaptureFolderName;
    std::error_code error;
    if (!fs::is_directory(folder, error))
        fs::create_directories(folder, error);

    // Without adb no phone can be found: the designer is told what is missing, not to connect one.
    if (!IsAdbInstalled()) {
        warnOnUiThread(kAdbMissingKey, owner);
        return;
    }
    const ConsoleSession session{};
    std::string output;
    if (AdbServerStartsHere()) {
        // adb tells of the started server on its error stream, which is not read: its exit status counts too.
        const int status = session.runAdb({"start-server"}, output);
        if (status != 0 && output.find("daemon started successfully") == std::string::npos)
            warnOnUiThread(kConnectPhoneKey, owner);
    }
    if (owner.stop.stop_requested())
        return;
    output.clear();
    session.runAdb({"devices"}, output);
    bool found = false;
    HasAdbDevice(found, output);
    if (!found) {
        warnOnUiThread(kConnectPhoneKey, owner);
        return;
    }
    CaptureScreenshotToFolder(session, output, folder, target, owner);
}

void HasAdbDevice(bool& found, const std::string& output) {
    if (output.empty())
        return;
    const std::size_t header = output.find("List of devices attached");
    const std::size_t device = output.rfind("device");
    const long long p = header == std::string::npos ? -1 : static_cast<long long>(header);
    const long long q = device == std::string::npos ? -1 : static_cast<long long>(device);
    // The header's own word "devices" starts eight characters in.
    if (q > p + 8)
        found = true;
}

void CaptureScreenshotToFolder(const ConsoleSession& session, std::string& output, const std::string& folder,
                               const std::string& target, const CaptureOwner& owner) {
    const std::string captureFile = folder + "/" + target;
    if (captureFile.size() >= static_cast<std::size_t>(kPathLimit)) {
        warnOnUiThread(kCaptureErrorKey, owner);
        return;
    }
    output.clear();
    session.runAdb({"shell", "/system/bin/screencap", "-p", kPhoneFile}, output);
    if (owner.stop.stop_requested())
        return;
    output.clear();
    session.runAdb({"pull", kPhoneFile, captureFile}, output);

    const std::wstring widePath = zth::sys::pathToWide(captureFile);
    int width = 0;
    int height = 0;
    readCaptureSize(captureFile, width, height);
    if (width != kCaptureWidth || height != kCaptureHeight)
        ScaleToJpeg(widePath, kCaptureWidth, kCaptureHeight);

    for (int quality = kFirstQuality;; quality -= kQualityStep) {
        const int fits = CheckFileSizeKB(widePath.c_str(), kCaptureLimitKB);
        if (fits == 1)
            break;
        if (fits == -1) {
            warnOnUiThread(kCaptureRemindKey, owner);
            return;
        }
        // Still too large after the last quality, or the picture cannot be written again.
        if (quality < kLastQuality || !ReencodeJpeg(widePath, quality)) {
            warnOnUiThread(kCaptureErrorKey, owner);
            return;
        }
    }

    bool accepted = false;
    if (owner.stop.stop_requested())
        return;
    zth::win::RunOnUiThread(
        [&] { accepted = CheckUploadImage(widePath, width, height, false, 1024, L"kWarn_upload_lessthenoneM_pic"); });
    if (accepted)
        StoreScreenCapture(width, height, target, captureFile, owner);
}

bool ScaleToJpeg(const std::wstring& path, int width, int height) {
    if (path.empty() || width < kCaptureWidth || height < kCaptureHeight)
        return false;
    zth::gdiplus::Bitmap scaled(width, height);
    {
        zth::gdiplus::Image source(path);
        if (source.GetLastStatus() != zth::gdiplus::Ok || scaled.GetLastStatus() != zth::gdiplus::Ok)
            return false;
        zth::gdiplus::Graphics graphics(&scaled);
        graphics.DrawImage(&source, zth::gdiplus::Rect{0, 0, width, height}, 0, 0, static_cast<int>(source.GetWidth()),
                           static_cast<int>(source.GetHeight()));
    }
    return saveJpegInPlace(scaled, path, zth::gdiplus::kDefaultQuality);
}

bool ReencodeJpeg(const std::wstring& path, int quality) {
    zth::gdiplus::Bitmap picture(path);
    if (picture.GetLastStatus() != zth::gdiplus::Ok)
        return false;
    return saveJpegInPlace(picture, path, quality);
}

void StoreScreenCapture(int width, int height, const std::string& target, const std::string& captureFile,
                        const CaptureOwner& owner) {
    int32_t result = kResultNotDone;
    if (width == kCaptureWidth && height == kCaptureHeight) {
        result = storeOnUiThread(target, captureFile, owner);
        if (result == kResultPixelSizeUnreadable && ReencodeJpeg(zth::sys::pathToWide(captureFile), kReencodeQuality))
            result = storeOnUiThread(target, captureFile, owner);
    }
    // The capture file stays in the capture folder either way.
    warnOnUiThread(result == 0 ? kCaptureRemindKey : kCaptureErrorKey, owner);
}
