// Stepping, ordering and the animated paint of a pendant.
#include "editkit/canvas/drawPendant.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>
#include <utility>

#include "editkit/canvas/canvasGeometry.h"
#include "editkit/canvas/drawPreview.h"
#include "platform/gdiplus/graphics.h"

using zth::gdiplus::Graphics;

namespace {

// Progress 0 gives `from` and 1 gives `to`, and `to` may be the smaller: from 1 to 0.2 at progress
// 0.25 gives 0.8.
float between(float from, float to, float progress) { return from + (to - from) * progress; }

// Durations, delays and intervals come from the layout as any int: sums of them saturate.
std::int32_t saturated(std::int64_t value) {
    // Callers add in 64 bits first, so INT32_MAX plus a 50 ms step stays INT32_MAX instead of
    // overflowing a signed int.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Advances the record by `step` ms; true when its transform applies now. A first run waits
// `startDelay`, a repetition `repeatInterval` (-1: the record ends after its first run); frames
// repeat without a wait and count a frame each time one's display time is over.
bool stepAnimation(PendantAnimation& a, int step, int startDelay, int repeatInterval) {
    // A negative duration or step, or an interval below -1, leaves the record untouched: its time
    // does not move and its `finished` flag stays as it was.
    if (a.duration < 0 || step < 0 || repeatInterval < -1)
        return false;
    std::int64_t wait = startDelay;
    // `hasRun` chooses the wait: it is set by restartAnimations() for a repetition, and by
    // stepFrames() after a full pass of the frames.
    if (a.hasRun) {
        if (a.type == PendantEffect::Frames) {
            wait = 0;
        } else if (repeatInterval < 0) {
            // A repetition was started but none is wanted: the record reports itself finished at
            // once, without applying. Clearing `hasRun` makes a later step count as a first run
            // again, with the start delay.
            a.elapsed = 0;
            a.matrixReady = false;
            a.hasRun = false;
            a.finished = true;
            return false;
        } else {
            wait = repeatInterval;
        }
    }
    // The wait and the run share one clock, `elapsed`, so the run ends at duration plus wait. The
    // sum is made in 64 bits because both parts can be any int.
    const std::int64_t end = std::int64_t{a.duration} + wait;
    a.elapsed = saturated(std::int64_t{a.elapsed} + step);
    if (a.type == PendantEffect::Frames) {
        if (a.elapsed < end)
            return false;
        ++a.frameIndex;
        return true;
    }
    // The end only sets the flag. The step still goes on to return true below, so a finished
    // animation keeps applying its pose while others are still running.
    if (a.elapsed >= end)
        a.finished = true;
    // During the wait a first run does not apply, so the picture shows unanimated. A repetition
    // does apply, with the progress its previous run left, so the picture holds that pose until
    // the interval is over.
    if (a.elapsed < wait)
        return a.hasRun;
    // Past the end the progress of the last step inside the run stays. A duration of 0 also leaves
    // here, before the division below.
    if (a.elapsed > end || a.duration < 1)
        return true;
    // With a wait of 100 and a duration of 1000, an elapsed time of 350 gives (350 - 100) / 1000 =
    // 0.25.
    a.progress = static_cast<float>(static_cast<double>(a.elapsed - wait) / a.duration);
    return true;
}

// Index of the last record of the kind; -1 for none.
int lastOf(const std::vector<PendantAnimation>& animations, PendantEffect kind) {
    // The index is a signed int so that the countdown can pass 0 and end; an empty list starts at
    // -1 and skips the loop.
    for (int i = static_cast<int>(animations.size()) - 1; i >= 0; --i)
        if (animations[static_cast<std::size_t>(i)].type == kind)
            return i;
    return -1;
}

cairo_matrix_t translation(double dx, double dy) {
    cairo_matrix_t matrix;
    cairo_matrix_init_translate(&matrix, dx, dy);
    return matrix;
}

// Applies `change` before the transform, as Graphics does with a new transform: a change that is
// not finite or that cannot be inverted is left out.
void prependTransform(cairo_matrix_t& transform, const cairo_matrix_t& change) {
    const double values[] = {change.xx, change.yx, change.xy, change.yy, change.x0, change.y0};
    if (!std::all_of(std::begin(values), std::end(values), [](double v) { return std::isfinite(v); }))
        return;
    cairo_matrix_t result;
    // Cairo applies the first factor to a point first, so `change` acts before everything already
    // in the transform.
    cairo_matrix_multiply(&result, &change, &transform);
    // The inversion overwrites its argument, so it is tried on a copy. A scale of 0 fails here and
    // leaves the transform as it was.
    cairo_matrix_t inverse = result;
    if (cairo_matrix_invert(&inverse) == CAIRO_STATUS_SUCCESS)
        transform = result;
}

}  // namespace

CDrawPendant::CDrawPendant(PendantEffect animationType, int left, int top, int right, int bottom)
    : CDrawItem(left, top, right, bottom, false), _animationType(animationType) {
    setKind(kKindPendant);
}

void CDrawPendant::setGeometry(int x, int y, int w, int h) {
    const RECT bounds = CanvasRectOfSize(x, y, w, h);
    // The base comes from the computed rectangle, not from x and y, so that it agrees with the
    // bounds set below. The animations move the picture relative to this base.
    _baseX = bounds.left;
    _baseY = bounds.top;
    _pictureWidth = ClampCanvasCoordinate(std::int64_t{w});
    _pictureHeight = ClampCanvasCoordinate(std::int64_t{h});
    setBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
}

// The size returned is not always the one given to setGeometry(): drawPose() rewrites it at an
// animated paint that has a picture to draw.
void CDrawPendant::getGeometry(int& x, int& y, int& w, int& h) const {
    x = _baseX;
    y = _baseY;
    w = _pictureWidth;
    h = _pictureHeight;
}

// The bounds keep their size, and an animated paint takes its target size from them. This size
// sets the centre of a scale until drawPose() replaces it.
void CDrawPendant::setPictureSize(int w, int h) {
    _pictureWidth = ClampCanvasCoordinate(std::int64_t{w});
    _pictureHeight = ClampCanvasCoordinate(std::int64_t{h});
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

// The first value is stored here because setTiming() leaves it alone; a later setTiming()
// therefore keeps it.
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

// The start delay is the same field that setTiming() writes, so the later of the two calls decides
// it.
void CDrawPendant::setPlaybackOptions(bool loop, int startDelay) {
    _loop = loop;
    _startDelay = startDelay;
}

bool CDrawPendant::allAnimationsFinished() const {
    return std::all_of(_animations.begin(), _animations.end(), [](const PendantAnimation& a) { return a.finished; });
}

void CDrawPendant::restartAnimations() {
    for (PendantAnimation& a : _animations) {
        // The run is marked as a repetition, so the next step waits for the repeat interval
        // instead of the start delay. Progress is kept, which lets the last pose stand during that
        // wait.
        if (IsAnimationSetEffect(a.type)) {
            a.matrixReady = false;
            a.hasRun = true;
            a.elapsed = 0;
            a.finished = false;
        } else if (a.type == PendantEffect::Frames) {
            // The duration of a frame record is a running total built by stepFrames(), so it has
            // to go back to 0 together with the elapsed time and the index.
            a.duration = 0;
            a.elapsed = 0;
            a.frameIndex = 0;
            a.finished = false;
        }
    }
}

// advance() depends on this order: a rotation takes its pivot from the translation's offset and
// discards the transform built before it. For example, rotate, scale, translate becomes translate,
// scale, rotate after the first swap, and translate, rotate, scale after the second.
void CDrawPendant::orderAnimations() {
    const int translate = lastOf(_animations, PendantEffect::Translate);
    int rotate = lastOf(_animations, PendantEffect::Rotate);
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
    // Without frames the record is not stepped, so its `finished` flag does not change.
    if (count == 0)
        return;
    // The index can lie past the end when setFramePictures() has put in a shorter list; the pass
    // then starts over at the first frame.
    if (a.frameIndex >= count) {
        a.duration = 0;
        a.elapsed = 0;
        a.frameIndex = 0;
        a.hasRun = true;
    }
    if (!a.frameLoaded) {
        const PictureItemInfo& frame = _frames[static_cast<std::size_t>(a.frameIndex)];
        // Display times add up while `elapsed` runs on, so rounding to 50 ms steps does not build
        // up: frames of 120 ms end at totals of 120, 240 and 360 and change at 150, 250 and 400.
        // In a first pass the start delay is added to each total, so it lengthens just the first
        // frame.
        a.duration = saturated(std::int64_t{a.duration} + frame.value);
        setImagePath(frame.filePath);
        a.frameLoaded = true;
    }
    if (!stepAnimation(a, kPaintStepMs, _startDelay, _repeatInterval))
        return;
    // The next step loads the picture at the new index and adds its display time.
    a.frameLoaded = false;
    // Finished once the last frame has shown for its time; the item keeps it as its picture.
    if (a.frameIndex >= count) {
        // The counters start from zero for another pass; if the pendant is advanced again, that
        // step loads the first frame.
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
    // A canvas repainting part of its picture shows the other pendants as they were.
    if (!_poseKept && (getOwner() == nullptr || !getOwner()->isRepaintingPart()))
        advance();
    // A kept pose serves one paint. If it stayed marked, later paints would draw it again without
    // advancing. `_pose` itself remains for partial repaints.
    _poseKept = false;
    drawPose(graphics);
}

void CDrawPendant::advance() {
    orderAnimations();
    // Each step builds its pose from nothing, so a record that does not apply now, such as one in
    // its start delay, adds no movement.
    Pose pose;
    cairo_matrix_init_identity(&pose.transform);
    for (PendantAnimation& a : _animations) {
        if (a.type == PendantEffect::Frames) {
            stepFrames(a);
            continue;
        }
        if (!stepAnimation(a, kPaintStepMs, _startDelay, _repeatInterval))
            continue;
        const float p = a.progress;
        if (a.type == PendantEffect::Scale) {
            // The centre is that of the picture at its base place. With base 100 and width 200 it
            // is 200, and a scale of 0.5 moves the left edge from 100 to 150.
            const float cx = _baseX + _pictureWidth / 2.0f;
            const float cy = _baseY + _pictureHeight / 2.0f;
            // Each change is put in front, so a point meets them in reverse: the centre moves to
            // the origin, the scale applies, and the centre moves back.
            prependTransform(pose.transform, translation(cx, cy));
            cairo_matrix_t scale;
            cairo_matrix_init_scale(&scale, between(a.fromX, a.toX, p), between(a.fromY, a.toY, p));
            prependTransform(pose.transform, scale);
            prependTransform(pose.transform, translation(-cx, -cy));
            pose.smooth = true;
            pose.transformed = true;
        } else if (a.type == PendantEffect::Translate) {
            // The offset is cut to whole pixels towards zero, so -3.7 becomes -3. It replaces an
            // earlier translation's offset and does not add to it.
            pose.dx = ClampCanvasCoordinate(std::trunc(double{between(a.fromX, a.toX, p)}));
            pose.dy = ClampCanvasCoordinate(std::trunc(double{between(a.fromY, a.toY, p)}));
        } else if (a.type == PendantEffect::Alpha) {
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
            // The colour channels are scaled along with the opacity: an alpha of 0.5 gives the
            // diagonal 0.5, 0.5, 0.5, 0.5, 1.
            for (int i = 0; i < 4; ++i)
                a.colorMatrix[i][i] = matrix.m[i][i] = alpha;
            // Unlike the pose, this matrix outlives the step: later paints use it until another
            // alpha step sets a new one.
            _imageAttributes.SetColorMatrix(&matrix);
        } else if (a.type == PendantEffect::Rotate) {
            // The pivot is measured from the top left corner of the moved picture: base 100,
            // offset 20 and pivot 50 give 170.
            const float px = static_cast<float>(_baseX + pose.dx) + a.pivotX;
            const float py = static_cast<float>(_baseY + pose.dy) + a.pivotY;
            // The rotation replaces what came before it.
            cairo_matrix_init_identity(&pose.transform);
            prependTransform(pose.transform, translation(px, py));
            cairo_matrix_t rotation;
            // The record holds degrees and cairo takes radians, so 90 becomes pi / 2; positive
            // angles turn clockwise as y grows downwards.
            cairo_matrix_init_rotate(&rotation, between(a.fromValue, a.toValue, p) * std::numbers::pi / 180.0);
            prependTransform(pose.transform, rotation);
            prependTransform(pose.transform, translation(-px, -py));
            pose.transformed = true;
        }
    }
    // The pose is stored before any drawing, so that poseChanged() and poseExtent() can be asked
    // about it ahead of the paint.
    _pose = pose;
    _poseKept = true;
}

bool CDrawPendant::poseChanged() const {
    const auto sameMatrix = [](const cairo_matrix_t& a, const cairo_matrix_t& b) {
        return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
    };
    const zth::gdiplus::ColorMatrix* colours = _imageAttributes.colorMatrix();
    // Both must have a colour matrix or both lack one; the 25 entries are compared only when there
    // is one now.
    const bool sameColours =
        (colours == nullptr) == !_drawn.faded &&
        (colours == nullptr || std::equal(&colours->m[0][0], &colours->m[0][0] + 25, &_drawn.colours.m[0][0]));
    // Exact comparison is enough, since a pose that stands still is computed from the same inputs.
    // A new frame shows up as a different image path.
    return !_drawn.valid || _pose.dx != _drawn.pose.dx || _pose.dy != _drawn.pose.dy ||
           _pose.transformed != _drawn.pose.transformed || _pose.smooth != _drawn.pose.smooth ||
           !sameMatrix(_pose.transform, _drawn.pose.transform) || !sameColours || imagePath() != _drawn.path ||
           getBounds() != _drawn.bounds;
}

zth::gdiplus::Rect CDrawPendant::poseExtent(const cairo_matrix_t& designToRender) {
    const zth::sys::PixelSize size = pictureSize();
    const RECT bounds = getBounds();
    if (size.width == 0 || size.height == 0 || bounds.right <= bounds.left || bounds.bottom <= bounds.top)
        return {};
    cairo_matrix_t toRender = designToRender;
    // The pose applies first and the render's mapping after it, because the pose works in design
    // pixels.
    if (_pose.transformed)
        cairo_matrix_multiply(&toRender, &_pose.transform, &designToRender);
    const double left = _baseX + _pose.dx;
    const double top = _baseY + _pose.dy;
    const double right = left + (bounds.right - bounds.left);
    const double bottom = top + (bounds.bottom - bounds.top);
    // All four corners are mapped, since a rotation can make any of them the outermost: a square
    // of side 100 turned by 45 degrees spans about 141.
    double xs[4] = {left, right, left, right};
    double ys[4] = {top, top, bottom, bottom};
    for (int i = 0; i < 4; ++i)
        cairo_matrix_transform_point(&toRender, &xs[i], &ys[i]);
    // Two pixels more on each side: the smoothing of the edges and the rounding of the render.
    const int x1 = static_cast<int>(std::floor(*std::min_element(xs, xs + 4))) - 2;
    const int y1 = static_cast<int>(std::floor(*std::min_element(ys, ys + 4))) - 2;
    const int x2 = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4))) + 2;
    const int y2 = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4))) + 2;
    // Corners between 10.3 and 50.2 give x1 = 8 and x2 = 53, a width of 45.
    return {x1, y1, x2 - x1, y2 - y1};
}

void CDrawPendant::drawPose(Graphics& graphics) {
    const zth::gdiplus::InterpolationMode interpolation = graphics.GetInterpolationMode();
    if (_pose.smooth)
        graphics.SetInterpolationMode(zth::gdiplus::InterpolationModeHighQualityBilinear);
    if (_pose.transformed)
        graphics.MultiplyTransform(_pose.transform);
    const zth::sys::PixelSize size = pictureSize();
    const RECT bounds = getBounds();
    if (size.width > 0 && size.height > 0) {
        const int boundsWidth = bounds.right - bounds.left;
        const int boundsHeight = bounds.bottom - bounds.top;
        const bool framesLast = !_animations.empty() && _animations.back().type == PendantEffect::Frames;
        // These fields are the source rectangle below, and also what getGeometry() returns and
        // what the next scale step centres on. With a frame record last in the list they follow
        // the bounds, otherwise the picture's own size.
        _pictureWidth = framesLast ? boundsWidth : static_cast<int>(size.width);
        _pictureHeight = framesLast ? boundsHeight : static_cast<int>(size.height);
        // Drawn from a copy at the size the canvas shows; an animation's scale and rotation apply
        // to that copy.
        drawPicturePart(graphics, size,
                        zth::gdiplus::Rect{_baseX + _pose.dx, _baseY + _pose.dy, boundsWidth, boundsHeight},
                        zth::gdiplus::Rect{0, 0, _pictureWidth, _pictureHeight}, &_imageAttributes);
    }
    if (_pose.transformed)
        graphics.ResetTransform();
    // The smoothing of a scale is the pendant's own: the items after it draw as they would without it.
    graphics.SetInterpolationMode(interpolation);
    // What was drawn is recorded even when the picture had no size, so that poseChanged() can
    // compare the next pose with it; setPlaying() makes the record invalid.
    _drawn.valid = true;
    _drawn.pose = _pose;
    const zth::gdiplus::ColorMatrix* colours = _imageAttributes.colorMatrix();
    // The stored colours are left stale when there is no matrix, so they count only while `faded`
    // is set.
    _drawn.faded = colours != nullptr;
    if (colours != nullptr)
        _drawn.colours = *colours;
    _drawn.path = imagePath();
    _drawn.bounds = bounds;
}
