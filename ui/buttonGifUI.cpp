// The GIF button: loading, frame stepping, painting and the frames written as JPEG pictures.
#include "ui/buttonGifUI.h"

#include <cairo.h>

#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <system_error>

#include "model/utils/fileUtils.h"
#include "model/utils/imageEncoderLookup.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image.h"
#include "platform/sys/programFolder.h"
#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"

namespace fs = std::filesystem;

namespace {

// Plays a GIF inside a button and can write its frames out as JPEG files. Setting the image loads
// it and asks for a repaint; each paint draws the current frame and restarts a timer, and the
// timer's event moves to the next frame and asks for the next paint. The frame interval doubles as
// the sign of a running GIF: it is zeroed when the image is replaced and set again after a
// successful load. Hiding the button stops the timer.
constexpr const char* kFrameFolder = "GifToImage";
constexpr const char* kFramePrefix = "GifToPic";

// The local time as "%Y_%m_%d_%H_%M_%S": fixed widths, so a time text followed by a frame index
// never reads as another time and index.
std::string frameTimeText() {
    const zth::sys::CalendarTime now = zth::sys::timeSource().localTime();
    char text[32];
    std::snprintf(text, sizeof text, "%04d_%02d_%02d_%02d_%02d_%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    return text;
}

}  // namespace

CButtonGifUI::CButtonGifUI() = default;

CButtonGifUI::~CButtonGifUI() {
    // The timer is registered with this control as its target, so it has to be removed before the
    // object goes, or the manager would later notify a destroyed control.
    if (_frameInterval != 0 && m_pManager != nullptr)
        m_pManager->KillTimer(this, kFrameTimerId);
}

LPCTSTR CButtonGifUI::GetClass() const {
    return L"ButtonGifUI";
}

LPVOID CButtonGifUI::GetInterface(LPCTSTR pstrName) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"ButtonGif") == 0)
        return this;
    return CControlUI::GetInterface(pstrName);
}

void CButtonGifUI::SetVisible(bool bVisible) {
    if (bVisible)
        startAnimation();
    else
        stopAnimation();
    CControlUI::SetVisible(bVisible);
}

void CButtonGifUI::SetInternVisible(bool bVisible) {
    // The base class goes first so that IsVisible() below reads the new state. Nothing is started
    // when the control reappears, because the next paint sets the timer again.
    CButtonUI::SetInternVisible(bVisible);
    if (!IsVisible())
        stopAnimation();
}

void CButtonGifUI::DoEvent(TEventUI& event) {
    if (event.Type == UIEVENT_TIMER && event.wParam == kFrameTimerId) {
        if (!IsVisible()) {
            stopAnimation();
            return;
        }
        ++_currentFrame;
        // Wraps to the first frame: with 3 frames the index goes 0, 1, 2, 0. The start value -1
        // becomes 0 on the first tick.
        if (_currentFrame < 0 || static_cast<unsigned>(_currentFrame) >= _frameCount)
            _currentFrame = 0;
        Invalidate();
        return;
    }
    CButtonUI::DoEvent(event);
}

void CButtonGifUI::SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) {
    if (pstrName != nullptr && std::wcscmp(pstrName, L"gifImage") == 0)
        setGifImage(pstrValue);
    else
        CButtonUI::SetAttribute(pstrName, pstrValue);
}

void CButtonGifUI::PaintStatusImage(HDC hDC) {
    if (!_image) {
        CButtonUI::PaintStatusImage(hDC);
        return;
    }
    _image->SelectActiveFrame(_currentFrame < 0 ? 0 : static_cast<unsigned>(_currentFrame));
    const int width = static_cast<int>(_image->GetWidth());
    const int height = static_cast<int>(_image->GetHeight());
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(frame) == CAIRO_STATUS_SUCCESS) {
        {
            // The inner scope ends the Graphics object before the surface is used as a source
            // below.
            zth::gdiplus::Graphics graphics(frame);
            graphics.DrawImage(_image.get(), 0, 0);
        }
        CRenderEngine::DrawImage(hDC, frame, m_rcItem, m_rcPaint, RECT{0, 0, width, height}, RECT{0, 0, 0, 0}, true);
    }
    // Also reached when creation failed; cairo accepts its error surface here.
    cairo_surface_destroy(frame);

    if (m_pManager == nullptr)
        return;
    // Restarting the timer on each paint gives the frame just drawn a full interval, and a hidden
    // button gets no new timer.
    m_pManager->KillTimer(this, kFrameTimerId);
    if (_frameInterval > 0 && IsVisible())
        m_pManager->SetTimer(this, kFrameTimerId, _frameInterval);
}

void CButtonGifUI::setGifImage(LPCTSTR path) {
    // Null keeps the GIF that is already playing.
    if (path == nullptr)
        return;
    if (_frameInterval != 0) {
        _frameInterval = 0;
        if (m_pManager != nullptr)
            m_pManager->KillTimer(this, kFrameTimerId);
    }
    _image.reset();
    // A new GIF starts at its first frame: an index left from a longer GIF names no frame of it.
    _frameCount = 0;
    _currentFrame = -1;
    loadGif(path);
    // Needed after a failed load too, so that the old frame gives way to the ordinary button
    // image.
    Invalidate();
}

void CButtonGifUI::loadGif(const std::wstring& path) {
    _gifPath = path;
    std::string file = zth::sys::wideToUtf8(path);
    // The path is tried as given first, and then below the resource folder.
    if (!pathExists(file))
        file = zth::sys::wideToUtf8(CPaintManagerUI::GetResourcePath().str()) + file;
    // The decoder reads the file whole within its size bound and checks the header's sizes and
    // frames before it decodes anything; an empty, unreadable or cut-off file fails there.
    auto image = std::make_unique<zth::gdiplus::Image>(file);
    // A picture without frame delays is refused like a broken one. The delays themselves are not
    // used: each frame lasts kFrameIntervalMs.
    if (image->GetLastStatus() != zth::gdiplus::Ok || image->GetFrameCount() == 0 || !image->HasFrameDelay())
        return;
    _image = std::move(image);
    _frameCount = _image->GetFrameCount();
    if (_frameInterval == 0)
        _frameInterval = kFrameIntervalMs;
}

void CButtonGifUI::startAnimation() {
    if (_frameInterval > 0 && m_pManager != nullptr)
        m_pManager->SetTimer(this, kFrameTimerId, _frameInterval);
}

void CButtonGifUI::stopAnimation() {
    if (_frameInterval > 0 && m_pManager != nullptr)
        m_pManager->KillTimer(this, kFrameTimerId);
}

bool CButtonGifUI::saveFramesAsJpeg() {
    // Entry i of this list is the time in the name of frame i's file, so entries from an earlier
    // call must go first.
    _frameFileTimes.clear();
    if (!_image)
        return false;
    zth::gdiplus::ClassId jpeg;
    if (GetEncoderClsid(L"image/jpeg", &jpeg) < 0)
        return false;
    const std::string folder = zth::sys::programFolder() + kFrameFolder;
    for (unsigned index = 0; index < _frameCount && index < kMaxSavedFrames; ++index) {
        // A failure ends the export, but files and times from earlier frames remain. The selected
        // frame need not be restored, as painting selects its own.
        if (_image->SelectActiveFrame(index) != zth::gdiplus::Ok)
            return false;
        std::error_code error;
        fs::create_directories(fs::path(folder), error);
        // This check decides, not the error above, since the folder may already exist.
        if (!fs::is_directory(fs::path(folder), error))
            return false;
        // Read anew for each frame, so the times can differ within one export.
        const std::string time = frameTimeText();
        const std::string file = folder + "/" + kFramePrefix + time + std::to_string(index) + ".jpg";
        if (_image->Save(file, jpeg) != zth::gdiplus::Ok)
            return false;
        _frameFileTimes.push_back(zth::sys::utf8ToWide(time));
    }
    return true;
}
