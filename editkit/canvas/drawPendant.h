// A pendant on the preview canvas: an item that plays its animations (scale, translate, alpha,
// rotate, frames) while the canvas's playback runs, advancing them by a fixed 50 ms of animation
// time at every paint, and paints as a plain item otherwise.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/pendantAnimation.h"
#include "editkit/pictures/pictureItemInfo.h"
#include "platform/gdiplus/geometry.h"
#include "platform/gdiplus/imageAttributes.h"

class CDrawPendant : public CDrawItem {
public:
    // Animation time that one animated paint adds, in milliseconds.
    static constexpr int kPaintStepMs = 50;

    // `animationType` is kept for the pages: each animation record carries its own type.
    CDrawPendant(PendantEffect animationType, int left, int top, int right, int bottom);

    // Plain item painting, or the animated picture while playing: the pose advance() kept, or,
    // with none kept, the next one (each paint advances the animations), or, while the canvas
    // repaints part of its picture, the one drawn last.
    void paint(zth::gdiplus::Graphics& graphics) override;
    // One animated paint's step of the animations (kPaintStepMs), its pose kept for the paint
    // that draws it. The canvas's playback advances its pendants before it asks for a repaint,
    // so that it knows where they go.
    void advance();
    bool hasKeptPose() const { return _poseKept; }
    // The kept pose draws what the last paint drew: it is taken as drawn.
    void dropKeptPose() { _poseKept = false; }
    // Whether the pose to draw differs from the one drawn last (or none was drawn).
    bool poseChanged() const;
    // The box of render pixels the pose to draw reaches, for a render that maps design pixels by
    // `designToRender`; empty when it draws nothing.
    zth::gdiplus::Rect poseExtent(const cairo_matrix_t& designToRender);

    // The picture's position and size; the bounds follow without repaint.
    void setGeometry(int x, int y, int w, int h);
    void getGeometry(int& x, int& y, int& w, int& h) const;
    // The picture's size alone, as a page learns it from the picture file; the item stays where it is.
    void setPictureSize(int w, int h);
    // Eight values the pendant pages keep here in pairs; the canvas does not read them.
    void setTransformValues1to4(float v1, float v2, float v3, float v4);
    void setTransformValues5to6(float v5, float v6);
    void setTransformValues7to8(float v7, float v8);
    void getTransformValues1to4(float& v1, float& v2, float& v3, float& v4) const;
    void getTransformValues5to6(float& v5, float& v6) const;
    void getTransformValues7to8(float& v7, float& v8) const;
    // Repeat interval (ms before each repetition; -1 none), start delay (ms before the first run)
    // and the last timing value; `setAllTiming` takes the first one too.
    void setTiming(int repeatInterval, int startDelay, int last);
    void setAllTiming(int first, int repeatInterval, int startDelay, int last);
    void getAllTiming(int& first, int& repeatInterval, int& startDelay, int& last) const;
    void setPlaybackOptions(bool loop, int startDelay);
    int getRepeatInterval() const { return _repeatInterval; }
    bool isLooping() const { return _loop; }

    void addAnimation(const PendantAnimation& animation) { _animations.push_back(animation); }
    void clearAnimations() { _animations.clear(); }
    const std::vector<PendantAnimation>& getAnimations() const { return _animations; }
    // A picture of the frame animation; its `value` is the display time in milliseconds.
    void addFramePicture(const PictureItemInfo& frame) { _frames.push_back(frame); }
    // The frames become these; pages set them again before every play.
    void setFramePictures(const std::vector<PictureItemInfo>& frames) { _frames = frames; }
    const std::vector<PictureItemInfo>& framePictures() const { return _frames; }

    PendantEffect getAnimationType() const { return _animationType; }
    // A pendant starting or ending to play has no pose kept nor drawn.
    void setPlaying(bool on) {
        _playing = on;
        _poseKept = false;
        _drawn.valid = false;
    }
    bool isPlaying() const { return _playing; }
    // True without animations or when every one has finished.
    bool allAnimationsFinished() const;
    // Every animation starts again from its beginning.
    void restartAnimations();

    // The last translation first and the last rotation next, so that they are applied before
    // any other animation.
    void orderAnimations();

private:
    // Where and how an animated paint draws the picture.
    struct Pose {
        // The translation's offset.
        int dx = 0;
        int dy = 0;
        // The scale and rotation, from design pixels to those before the canvas's transform.
        cairo_matrix_t transform{1, 0, 0, 1, 0, 0};
        bool transformed = false;
        // A scale draws with high-quality smoothing.
        bool smooth = false;
    };
    // What the last animated paint drew.
    struct Drawn {
        bool valid = false;
        Pose pose;
        bool faded = false;
        zth::gdiplus::ColorMatrix colours;
        std::wstring path;
        RECT bounds{0, 0, 0, 0};
    };

    // One animated paint's step of a frame animation.
    void stepFrames(PendantAnimation& animation);
    void drawPose(zth::gdiplus::Graphics& graphics);

    std::vector<PictureItemInfo> _frames;
    PendantEffect _animationType;
    int _pictureWidth = 0;
    int _pictureHeight = 0;
    float _transformValues[8] = {};
    int _timingValue0 = 0;
    int _repeatInterval = -1;
    int _startDelay = 0;
    int _timingValue3 = 0;
    int _baseX = 0;
    int _baseY = 0;
    bool _loop = false;
    bool _playing = false;
    zth::gdiplus::ImageAttributes _imageAttributes;
    std::vector<PendantAnimation> _animations;
    Pose _pose;
    bool _poseKept = false;
    Drawn _drawn;
};
