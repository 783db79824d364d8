// A button that plays an animated GIF in place of its state pictures (the tag "ButtonGif" with the
// attribute "gifImage"), and that splits the GIF into JPEG pictures, one per frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/buttonUI.h"
#include "ui/duiNames.h"

namespace zth::gdiplus {
class Image;
}

class CButtonGifUI : public CButtonUI {
public:
    // The paint-manager timer that steps the frames.
    static constexpr UINT kFrameTimerId = 15;
    // Every GIF plays at this pace; the delays stored in the file are not used.
    static constexpr UINT kFrameIntervalMs = 20;
    // saveFramesAsJpeg writes at most this many frames (indices 0 to 99).
    static constexpr unsigned kMaxSavedFrames = 100;

    CButtonGifUI();
    ~CButtonGifUI() override;

    // "ButtonGifUI".
    LPCTSTR GetClass() const override;
    // The button for "ButtonGif"; any other name as a plain control answers it.
    LPVOID GetInterface(LPCTSTR pstrName) override;
    // Starts (shown) or stops (hidden) the animation of a loaded GIF.
    void SetVisible(bool bVisible = true) override;
    // Hiding what holds the button (its page) stops the animation; the next paint starts it again.
    void SetInternVisible(bool bVisible = true) override;
    // The frame timer shows the next frame, after the last one the first again; it stops while
    // the button is hidden.
    void DoEvent(TEventUI& event) override;
    // "gifImage" loads the GIF; every attribute, that one included, then goes to the button.
    void SetAttribute(LPCTSTR pstrName, LPCTSTR pstrValue) override;
    // The current frame over the whole control, or the button's own pictures without a GIF.
    // Painting (re)starts the frame timer while the control is visible, so the animation runs
    // only while it is painted.
    void PaintStatusImage(HDC hDC) override;

    // Loads the GIF at `path`, or, when no file is there, at the resource path followed by
    // `path`. Only a picture that decodes with at least one frame and frame delays is kept; the
    // button then plays it from the first frame on its next paint. Nothing for a null path.
    void setGifImage(LPCTSTR path);
    const std::wstring& gifImage() const { return _gifPath; }
    // The frames of the last loaded GIF; 0 without one.
    unsigned frameCount() const { return _frameCount; }
    void startAnimation();
    void stopAnimation();

    // Writes the frames (the first kMaxSavedFrames of them) as JPEG pictures named
    // "GifToImage/GifToPic" + time text + frame index + ".jpg" in the program folder, the time
    // text being the local time "%Y_%m_%d_%H_%M_%S" taken anew for each frame. frameFileTimes()
    // then holds the time text of each frame saved, in frame order. False without a GIF, or when
    // the folder cannot be made or a frame cannot be written; the list then ends before it.
    bool saveFramesAsJpeg();
    const std::vector<std::wstring>& frameFileTimes() const { return _frameFileTimes; }

private:
    void loadGif(const std::wstring& path);

    std::wstring _gifPath;
    std::unique_ptr<zth::gdiplus::Image> _image;
    // Milliseconds between frames; 0 while no GIF plays.
    UINT _frameInterval = 0;
    unsigned _frameCount = 0;
    // Painted as frame 0 until the first timer tick.
    int _currentFrame = -1;
    std::vector<std::wstring> _frameFileTimes;
};
