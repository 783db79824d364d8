// The capture of a preview canvas into the theme's preview pictures and the cover's render.
#include "editkit/canvas/previewCapture.h"

#include <filesystem>
#include <system_error>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/lockElementRecord.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "ui/messageBoxByKeys.h"
#include "ui/shellState.h"
#include "ui/themePicturePaths.h"
#include "ui/zBaseDialog.h"
#include "ui/zMessageBoxDlg.h"

namespace win = zth::win;

namespace {

// Counting down 80, 70 and so on to 0 allows at most nine offers.
constexpr int kFirstQuality = 80;
constexpr int kQualityStep = 10;
constexpr const char* kCaptureFolder = "screencapture";

// The error_code overload makes a failed lookup return false instead of throwing.
bool exists(const std::wstring& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::exists(std::filesystem::u8path(zth::sys::wideToUtf8(path)), error);
}

}  // namespace

bool CapturePreviewToTheme(CDrawPreview& canvas, const std::string& fileName, const std::string& workFile,
                           std::int32_t* lastAnswer) {
    if (lastAnswer != nullptr)
        *lastAnswer = kResultOk;
    if (g_currentTheme == nullptr)
        return false;
    // workFile changes only the name on disk; the theme entry is still called fileName.
    const std::string path =
        zth::sys::programFolder() + kCaptureFolder + "/" + (workFile.empty() ? fileName : workFile);
    const std::filesystem::path file = std::filesystem::u8path(path);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::filesystem::remove(file, error);
    for (int quality = kFirstQuality; quality >= 0; quality -= kQualityStep) {
        if (!canvas.captureToJpeg(zth::sys::pathToWide(path), quality))
            return false;
        const int32_t result = g_currentTheme->setValue({"preview"}, fileName, path);
        if (lastAnswer != nullptr)
            *lastAnswer = result;
        if (result == kResultOk)
            return true;
        // Any other refusal, whatever its reason, goes on to the next lower quality.
        if (result == kResultPixelSize)
            return false;
    }
    return false;
}

bool CaptureCoverPicture(const std::wstring& picture, const LockElementRecord& record, CDrawPreview& canvas,
                         const RECT& area) {
    // Without an item the canvas is rendered with what it already holds.
    if (record.item != nullptr) {
        record.item->setImagePath(exists(picture) ? picture : GetMissingPicturePath());
        // A record the canvas refuses leaves the item with this function, which deletes it; the
        // caller's record still holds the old pointer, so it must not use the item after the call.
        if (!canvas.addItem(record))
            delete record.item;
    }
    // The window serves only to supply a device context to paint into.
    ZBaseDialog window;
    const HWND handle = window.createWindow(nullptr, nullptr);
    window.hideWindowHandle(handle);
    // Without a window handle or device context the painting is skipped, and the capture below has
    // only an earlier render to work with, if there is one.
    if (const HDC dc = handle != nullptr ? win::GetWindowDC(handle) : nullptr) {
        canvas.paintBuffer(dc, area);
        win::ReleaseDC(handle, dc);
    }
    // Must follow the painting, because the capture writes the canvas's last render; with no work
    // file named, it goes to screencapture/cover.jpg.
    const bool stored = CapturePreviewToTheme(canvas, "cover.jpg");
    ShowMessageBoxByKeys(stored ? L"capture_cover_success" : L"kWarn_error_screencapture_pic",
                         L"kDialog_Title_Waning_Info", g_mainWindowHandle, kMessageBoxOk, 0, L"", L"");
    return stored;
}
