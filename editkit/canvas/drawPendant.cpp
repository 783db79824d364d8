// Stepping, ordering and the animated paint of a pendant.
#include "editkit/canvas/drawPendant.h"

#include <algorithm>
#include <utility>

#include "model/utils/pathUtils.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "ui/pictureDrawing.h"

using zth::gdiplus::Graphics;

namespace {

enum AnimationKind { kScale = 1, kTranslate = 2, kAlpha = 3, kRotate = 4, kFrame = 5 };

float between(float from, float to, float progress) { return from + (to - from) * progress; }

// Advances the record by `step` ms; true when its transform applies now. A first run waits
// `startDelay`, a repetition `repeatInterval` (-1: the record ends after its first run); frames
// repeat without a wait and count a frame each time one's display time is over.
bool stepAnimation(PendantAnimation& a, int step, int startDelay, int repeatInterval) {
    if (a.duration < 0 || step < 0 || repeatInterval < -1)
        return false;
    int wait = startDelay;
    if (a.hasRun) {
        if (a.type == kFrame) {
            wait = 0;
        } else if (repeatInterval < 0) {
            a.elapsed = 0;
            a.matrixReady = false;
            a.hasRun = false;
            a.finished = true;
            return false;
        } else {
            wait = repeatInterval;
        }
    }
    const int end = a.duration + wait;
    a.elapsed += step;
    if (a.type == kFrame) {
        if (a.elapsed < end)
            return false;
        ++a.frameIndex;
        return true;
    }
    if (a.elapsed >= end)
        a.finished = true;
    if (a.elapsed < wait)
        return a.hasRun;
    if (a.elapsed > end || a.duration < 1)
        return true;
    a.progress = static_cast<float>(static_cast<double>(a.elapsed - wait) / a.duration);
    return true;
}

// Index of the last record of the kind; -1 for none.
int lastOf(const std::vector<PendantAnimation>& animations, int kind) {
    for (int i = static_cast<int>(animations.size()) - 1; i >= 0; --i)
        if (animations[static_cast<std::size_t>(i)].type == kind)
            return i;
    return -1;
}

}  // namespace

CDrawPendant::CDrawPendant(int animationType, int left, int top, int right, int bottom)
    : CDrawItem(left, top, right, bottom, false), _animationType(animationType) {
    setKind(kKindPendant);
}

void CDrawPendant::setGeometry(int x, int y, int w, int h) {
    _baseX = x;
    _baseY = y;
    _pictureWidth = w;
    _pictureHeight = h;
    setBounds(x, y, x + w, y + h);
}

void CDrawPendant::getGeometry(int& x, int& y, int& w, int& h) const {
    x = _baseX;
    y = _baseY;
    w = _pictureWidth;
    h = _pictureHeight;
}

void CDrawPendant::setPictureSize(int w, int h) {
    _pictureWidth = w;
    _pictureHeight = h;
}

void CDrawPendant::setTransformValues1to4(float v1, float v2, float v3, float v4) {
    _transformValues[0] = v1;
    _transformValues[1] = v2;
    _transformValues[2] = v3;
    _transformValues[3] = v4;
}

void CDrawPendant::setTransformValues5to6(float v5, float v6) {
    _transformValues[4] = v5;
    _transformValues[5] = v6;
}

void CDrawPendant::setTransformValues7to8(float v7, float v8) {
    _transformValues[6] = v7;
    _transformValues[7] = v8;
}

void CDrawPendant::getTransformValues1to4(float& v1, float& v2, float& v3, float& v4) const {
    v1 = _transformValues[0];
    v2 = _transformValues[1];
    v3 = _transformValues[2];
    v4 = _transformValues[3];
}

void CDrawPendant::getTransformValues5to6(float& v5, float& v6) const {
    v5 = _transformValues[4];
    v6 = _transformValues[5];
}

void CDrawPendant::getTransformValues7to8(float& v7, float& v8) const {
    v7 = _transformValues[6];
    v8 = _transformValues[7];
}

void CDrawPendant::setTiming(int repeatInterval, int startDelay, int last) {
    _repeatInterval = repeatInterval;
    _startDelay = startDelay;
    _timingValue3 = last;
}

void CDrawPendant::setAllTiming(int first, int repeatInterval, int startDelay, int last) {
    _timingValue0 = first;
    setTiming(repeatInterval, startDelay, last);
}

void CDrawPendant::getAllTiming(int& first, int& repeatInterval, int& startDelay, int& last) const {
    first = _timingValue0;
    repeatInterval = _repeatInterval;
    startDelay = _startDelay;
    last = _timingValue3;
}

void CDrawPendant::setPlaybackOptions(bool loop, int startDelay) {
    _loop = loop;
    _startDelay = startDelay;
}

bool CDrawPendant::allAnimationsFinished() const {
    return std::all_of(_animations.begin(), _animations.end(), [](const PendantAnimation& a) { return a.finished; });
}

void CDrawPendant::restartAnimations() {
    for (PendantAnimation& a : _animations) {
        if (a.type >= kScale && a.type <= kRotate) {
            a.matrixReady = false;
            a.hasRun = true;
            a.elapsed = 0;
            a.finished = false;
        } else if (a.type == kFrame) {
            a.duration = 0;
            a.elapsed = 0;
            a.frameIndex = 0;
            a.finished = false;
        }
    }
}

void CDrawPendant::orderAnimations() {
    const int translate = lastOf(_animations, kTranslate);
    int rotate = lastOf(_animations, kRotate);
    if (translate != -1) {
        std::swap(_animations[0], _animations[static_cast<std::size_t>(translate)]);
        // The rotation that sat first has moved to the translation's place.
        if (rotate == 0)
            rotate = translate;
    }
    if (rotate != -1)
        std::swap(_animations[translate != -1 ? 1 : 0], _animations[static_cast<std::size_t>(rotate)]);
}

void CDrawPendant::stepFrames(PendantAnimation& a) {
    const int count = static_cast<int>(_frames.size());
    if (count == 0)
        return;
    if (a.frameIndex >= count) {
        a.duration = 0;
        a.elapsed = 0;
        a.frameIndex = 0;
        a.hasRun = true;
    }
    if (!a.frameLoaded) {
        const PictureItemInfo& frame = _frames[static_cast<std::size_t>(a.frameIndex)];
        a.duration += static_cast<int>(frame.value);
        setImagePath(frame.filePath);
        a.frameLoaded = true;
    }
    if (!stepAnimation(a, kPaintStepMs, _startDelay, _repeatInterval))
        return;
    a.frameLoaded = false;
    // Finished once the last frame has shown for its time; the item keeps it as its picture.
    if (a.frameIndex >= count) {
        a.elapsed = 0;
        a.duration = 0;
        a.frameIndex = 0;
        a.finished = true;
        a.hasRun = true;
    }
}

void CDrawPendant::paint(Graphics& graphics) {
    if (!_playing) {
        CDrawItem::paint(graphics);
        return;
    }
    orderAnimations();
    int dx = 0;
    int dy = 0;
    bool transformed = false;
    for (PendantAnimation& a : _animations) {
        if (a.type == kFrame) {
            stepFrames(a);
            continue;
        }
        if (!stepAnimation(a, kPaintStepMs, _startDelay, _repeatInterval))
            continue;
        const float p = a.progress;
        if (a.type == kScale) {
            const float cx = _baseX + _pictureWidth / 2.0f;
            const float cy = _baseY + _pictureHeight / 2.0f;
            graphics.TranslateTransform(cx, cy);
            graphics.ScaleTransform(between(a.fromX, a.toX, p), between(a.fromY, a.toY, p));
            graphics.TranslateTransform(-cx, -cy);
            graphics.SetInterpolationMode(zth::gdiplus::InterpolationModeHighQualityBilinear);
            transformed = true;
        } else if (a.type == kTranslate) {
            dx = static_cast<int>(between(a.fromX, a.toX, p));
            dy = static_cast<int>(between(a.fromY, a.toY, p));
        } else if (a.type == kAlpha) {
            const float alpha = between(a.fromValue, a.toValue, p);
            if (!a.matrixReady) {
                for (auto& row : a.colorMatrix)
                    std::fill(std::begin(row), std::end(row), 0.0f);
                a.colorMatrix[3][3] = 1;
                a.colorMatrix[4][4] = 1;
                a.matrixReady = true;
            }
            zth::gdiplus::ColorMatrix matrix;
            for (int i = 0; i < 5; ++i)
                for (int j = 0; j < 5; ++j)
                    matrix.m[i][j] = a.colorMatrix[i][j];
            for (int i = 0; i < 4; ++i)
                a.colorMatrix[i][i] = matrix.m[i][i] = alpha;
            _imageAttributes.SetColorMatrix(&matrix);
        } else if (a.type == kRotate) {
            const float px = static_cast<float>(_baseX + dx) + a.pivotX;
            const float py = static_cast<float>(_baseY + dy) + a.pivotY;
            graphics.ResetTransform();
            graphics.TranslateTransform(px, py);
            graphics.RotateTransform(between(a.fromValue, a.toValue, p));
            graphics.TranslateTransform(-px, -py);
            transformed = true;
        }
    }

    const std::string path = zth::sys::wideToUtf8(ResolveModulePath(getImagePath()));
    const zth::sys::PixelSize size = zth::gdiplus::PictureCache::instance().pictureSize(path);
    if (size.width > 0 && size.height > 0) {
        const RECT bounds = getBounds();
        const int boundsWidth = bounds.right - bounds.left;
        const int boundsHeight = bounds.bottom - bounds.top;
        const bool framesLast = !_animations.empty() && _animations.back().type == kFrame;
        _pictureWidth = framesLast ? boundsWidth : static_cast<int>(size.width);
        _pictureHeight = framesLast ? boundsHeight : static_cast<int>(size.height);
        // Drawn from a copy at the size the canvas shows; an animation's scale and rotation apply
        // to that copy.
        DrawImageFilePart(graphics, path, zth::gdiplus::Rect{_baseX + dx, _baseY + dy, boundsWidth, boundsHeight}, 0,
                          0, _pictureWidth, _pictureHeight, pixelScaleX(), pixelScaleY(), &_imageAttributes);
    }
    if (transformed)
        graphics.ResetTransform();
}
