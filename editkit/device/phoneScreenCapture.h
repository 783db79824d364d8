// The phone screen capture of the module pages: a screenshot of the phone connected by USB, taken
// and fetched through tools/adb, brought to 1080 x 1920 and within 300 KB, and stored as a module's
// preview picture in the theme that was open when the capture started. The worker runs adb and the
// file work; its message boxes and the store run on the UI thread.
#pragma once

#include <stop_token>
#include <string>

class ConsoleSession;
class ThemeResource;

// The picture every capture is brought to, and its file limit in KB.
inline constexpr int kCaptureWidth = 1080;
inline constexpr int kCaptureHeight = 1920;
inline constexpr int kCaptureLimitKB = 300;

// What a capture answers to: the theme it stores into (the one open when it started, known by its
// object and its name) and the program's end, which asks it to stop showing and storing anything.
struct CaptureOwner {
    const ThemeResource* theme = nullptr;
    std::string name;
    std::stop_token stop;
};

// Starts the capture of the target preview picture ("preview_contacts_0.jpg" ...) on a shell
// worker. True when it started; false, and nothing done, when no theme is open or a capture runs
// already. UI thread only.
bool StartPhoneScreenCapture(const std::string& target);
// Whether a capture's worker has not ended yet.
bool IsPhoneScreenCaptureRunning();

// The worker's body: starts the adb server unless it runs, looks for a device, then takes the
// screenshot into the capture folder ("screencapture" in the program folder). Ends with one box,
// "kWarn_adb_missing" at once when there is no tools/adb.
void CapturePhoneScreen(const std::string& target, const CaptureOwner& owner);

// Sets `found` when the output of "adb devices" lists a device after its header ("device" stands
// after the header's own "devices"); never clears it.
void HasAdbDevice(bool& found, const std::string& output);

// Takes the screenshot on the phone, pulls it to the capture folder under the target name, brings
// it to 1080 x 1920, compresses it within 300 KB and hands it to StoreScreenCapture.
void CaptureScreenshotToFolder(const ConsoleSession& session, std::string& output, const std::string& folder,
                               const std::string& target, const CaptureOwner& owner);

// Redraws the picture stretched to the size (at least 1080 x 1920) and writes it as JPEG in its
// place; the new file is renamed over the old one. True on success.
bool ScaleToJpeg(const std::wstring& path, int width, int height);
// Writes the picture again as JPEG of the quality (0 to 100) in its place, renamed over the old
// file. True on success.
bool ReencodeJpeg(const std::wstring& path, int quality);

// Offers the capture file of that size to the capture's theme as the target preview picture,
// once more after a JPEG re-encode at quality 100 when the theme cannot read its pixel size, and
// tells the designer how it went.
void StoreScreenCapture(int width, int height, const std::string& target, const std::string& captureFile,
                        const CaptureOwner& owner);
