// Mouse editing of the preview canvas: selecting, moving and resizing items, the placement
// tests and the charge-level pictures that follow an item bound to them.
#include "editkit/canvas/chargePictureAccess.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "editkit/canvas/canvasGeometry.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/drawItem.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/uiEvents.h"
#include "platform/sys/utf.h"
#include "ui/messageBoxByKeys.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace {

// A press closer than this to both coordinates of a corner takes the corner.
constexpr int kCornerReach = 40;
// How far beyond its bounds the selection is hit while a corner of it is dragged.
constexpr int kCornerHitMargin = 10;
// No side of a resized item or charge picture gets shorter.
constexpr int kMinimumSide = 25;
// The swipe-up band that vertical-only items keep to.
constexpr int kUpUnlockTop = 80;
constexpr int kUpUnlockBottom = 2100;

// An inverted rectangle gives a negative width, which is why the callers test for <= 0 and not
// just for zero.
int width(const RECT& r) { return r.right - r.left; }
int height(const RECT& r) { return r.bottom - r.top; }

// The left and top edges belong to the rectangle, the right and bottom ones do not, so of two
// items that meet at x = 300 the right-hand one takes a point on the seam.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

// Moves the active edges of the rectangle, none closer than the minimum to the opposite one.
void moveEdges(RECT& r, int dx, int dy, bool left, bool top, bool right, bool bottom) {
    // Each clamp pushes back the edge being dragged and leaves the opposite one where it is. With
    // left 100, right 200 and dx 90 the left edge would land on 190, so it is put at 175 and the
    // width stays at 25.
    if (left) {
        r.left += dx;
        if (r.right - r.left < kMinimumSide)
            r.left = r.right - kMinimumSide;
    }
    if (right) {
        r.right += dx;
        if (r.right - r.left < kMinimumSide)
            r.right = r.left + kMinimumSide;
    }
    if (top) {
        r.top += dy;
        if (r.bottom - r.top < kMinimumSide)
            r.top = r.bottom - kMinimumSide;
    }
    if (bottom) {
        r.bottom += dy;
        if (r.bottom - r.top < kMinimumSide)
            r.bottom = r.top + kMinimumSide;
    }
}

// Without a current theme the screen counts as the ordinary one, so the 1920 limits apply and the
// extra safe zone is not tested.
bool tallScreen() { return g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91; }

void warn(const std::string& key) { WarnByKey(zth::sys::utf8ToWide(key)); }

}  // namespace

void CDrawPreview::DoEvent(TEventUI& event) {
    if (event.pSender != this)
        return;
    // The playback tick is handled ahead of the editing gate below, so playback keeps running on a
    // canvas that cannot be edited.
    if (event.Type == UIEVENT_TIMER && _playbackTimerSet && event.wParam == kPlaybackTimerId) {
        playbackTick();
        return;
    }
    // The wheel goes on to what holds the canvas: a view of canvases scrolls under the pointer.
    if (event.Type == UIEVENT_SCROLLWHEEL) {
        CLabelUI::DoEvent(event);
        return;
    }
    // With editing off, everything but the playback tick and the wheel ends here; the base class
    // does not see it either.
    if (!_mouseEditing)
        return;
    const bool mouse = IsMouseEvent(event.Type);
    // A canvas that takes no mouse input hands the event to its parent, and to the base class when
    // it has none. In neither case does a gesture start or continue here.
    if (mouse && !IsMouseEnabled()) {
        if (GetParent() != nullptr)
            GetParent()->DoEvent(event);
        else
            CLabelUI::DoEvent(event);
        return;
    }
    // Without a view nothing can be mapped to the design.
    if (mouse && (width(_viewRect) <= 0 || height(_viewRect) <= 0))
        return;
    if (event.Type == UIEVENT_BUTTONDOWN)
        press(event.ptMouse);
    else if (event.Type == UIEVENT_BUTTONUP)
        release();
    else if (event.Type == UIEVENT_MOUSEMOVE)
        dragTo(event.ptMouse);
    // The base class sees the event after the gesture code, so selection and bounds are already up
    // to date by then.
    CLabelUI::DoEvent(event);
}

// Scales a point of the view to design units. The right and bottom of the design rectangle serve
// as its width and height, so the design has to start at 0,0. With a view 360 wide starting at x =
// 20 and a design 1080 wide, x = 140 becomes 120 * 1080 / 360 = 360. An empty view yields 0,0
// instead of a division by zero.
POINT CDrawPreview::toDesign(POINT point) const {
    const int w = width(_viewRect);
    const int h = height(_viewRect);
    if (w <= 0 || h <= 0)
        return {0, 0};
    return {static_cast<LONG>((point.x - _viewRect.left) * _designRect.right / w),
            static_cast<LONG>((point.y - _viewRect.top) * _designRect.bottom / h)};
}

// The upper limit is raised to at least the lower one because std::clamp is undefined when the
// limits are reversed. The right and bottom edges themselves are allowed, so a drag can reach the
// full extent of the design.
POINT CDrawPreview::clampToView(POINT point) const {
    point.x = std::clamp(point.x, _viewRect.left, std::max(_viewRect.left, _viewRect.right));
    point.y = std::clamp(point.y, _viewRect.top, std::max(_viewRect.top, _viewRect.bottom));
    return point;
}

// Takes view coordinates and compares in design units. The list is walked from its end, so where
// items overlap the later one wins.
CDrawItem* CDrawPreview::hitTest(int x, int y) const {
    const POINT p = toDesign({x, y});
    const bool cornerDrag = _cornerTopLeft || _cornerTopRight || _cornerBottomLeft || _cornerBottomRight;
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        CDrawItem* item = *it;
        if (item == nullptr)
            continue;
        RECT r = item->getBounds();
        // The corner flags stay set until the next beginDrag, so the wider margin also applies to
        // the press that follows a corner drag.
        if (item == _selection && cornerDrag) {
            r = {r.left - kCornerHitMargin, r.top - kCornerHitMargin, r.right + kCornerHitMargin,
                 r.bottom + kCornerHitMargin};
        }
        if (contains(r, p))
            return item;
    }
    return nullptr;
}

// Clears the edge flags and leaves the corner flags alone; those are reset by beginDrag.
void CDrawPreview::clearEdges() { _edgeLeft = _edgeRight = _edgeTop = _edgeBottom = false; }

// Decides from the press point which edges the drag will move. _resizing is set even when no
// corner is in reach; press then reads the edge flags to tell a move from a resize, and
// resizeSelection does nothing while no edge is active.
void CDrawPreview::beginDrag(CDrawItem* item, int x, int y) {
    _resizing = true;
    clearEdges();
    _cornerTopLeft = _cornerTopRight = _cornerBottomLeft = _cornerBottomRight = false;
    if (item == nullptr)
        return;
    const POINT p = toDesign({x, y});
    const RECT b = item->getBounds();
    const auto withinReach = [&p](LONG cx, LONG cy) {
        return std::abs(p.x - cx) < kCornerReach && std::abs(p.y - cy) < kCornerReach;
    };
    // The first corner in reach wins, which matters for small items. In the middle of a 60 by 60
    // item each corner is 30 away, less than the reach of 40, so the press takes the top left
    // corner and resizes instead of moving.
    if (withinReach(b.left, b.top)) {
        _cornerTopLeft = _edgeLeft = _edgeTop = true;
    } else if (withinReach(b.right, b.top)) {
        _cornerTopRight = _edgeRight = _edgeTop = true;
    } else if (withinReach(b.left, b.bottom)) {
        _cornerBottomLeft = _edgeLeft = _edgeBottom = true;
    } else if (withinReach(b.right, b.bottom)) {
        _cornerBottomRight = _edgeRight = _edgeBottom = true;
    }
}

// The selection travels as a bare pointer and the last argument asks for asynchronous delivery, so
// the item must still exist when the notification is handled.
void CDrawPreview::queueNotify(const wchar_t* type) {
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, type, reinterpret_cast<WPARAM>(_selection), 0, true);
}

void CDrawPreview::press(POINT point) {
    CDrawItem* hit = hitTest(point.x, point.y);
    // A fixed item (the tint over the whole screen, a mask) is no element: a press on it is a
    // press on an empty part of the screen and ends the selection.
    if (hit == nullptr || (hit->isFixed() && !_moving)) {
        if (_selection != nullptr) {
            _selection->setSelected(false);
            _selection = nullptr;
            if (_onSelectionDropped)
                _onSelectionDropped();
        }
        return;
    }
    // A second press during a move must not restart it: the saved bounds would be overwritten with
    // a half-finished position and a refused placement could no longer go back to the start.
    if (_moving)
        return;
    // dragTo measures from this point, so it is clamped in the same way as the points that follow.
    _lastPoint = clampToView(point);
    beginDrag(hit, point.x, point.y);
    // Must come after beginDrag, which sets the edge flags. No active edge means the press was
    // away from the corners and the item is moved as a whole.
    _moving = !(_edgeLeft || _edgeRight || _edgeTop || _edgeBottom);
    _moved = false;
    if (_selection != nullptr && _selection != hit)
        _selection->setSelected(false);
    _selection = hit;
    hit->setSelected(true);
    // These bounds serve twice: release compares against them to see whether anything changed, and
    // refusePlacement restores them.
    _savedBounds = hit->getBounds();
    // A group index of -1 means that no picture is tied to the item, so there is nothing more to
    // save.
    if (hit->getGroupIndex() != -1) {
        _savedPictureRect = hit->getPictureRect();
        for (int n = 0; n < kChargeImageCount; ++n) {
            // Cleared before the checks, so that a slot without a picture does not keep the values
            // of an earlier selection and have them written back on a refusal.
            _savedChargeImages[n].clear();
            if (_chargePictures == nullptr)
                continue;
            const StringMap picture = _chargePictures->chargePicture(n);
            if (picture.empty())
                continue;
            for (const char* key : {"x", "y", "w", "h"})
                _savedChargeImages[n][key] = std::to_string(getEntryNumber(picture, key));
        }
    }
    if (_notifyEnabled)
        queueNotify(hit->videoItem ? kNodfiySendMsgVideoSelectItem : kNodfiySendMsgSelectItem);
}

void CDrawPreview::dragTo(POINT point) {
    // Only a press begins a drag: the pointer passing over the canvas after a click moves nothing.
    if (_selection == nullptr || !(_moving || _resizing))
        return;
    // The flags and the selection are reset before the warning is shown, so a mouse event that
    // arrives meanwhile finds no drag to continue.
    if (_selection->isLocked()) {
        _moved = _moving = _resizing = false;
        clearEdges();
        _selection->setSelected(false);
        _selection = nullptr;
        // The gesture is over: the warning box, not the canvas, takes the mouse from here.
        if (m_pManager != nullptr)
            m_pManager->ReleaseCapture();
        warn("kTransformation_pendant_apply");
        return;
    }
    if (_selection->isFixed())
        return;
    point = clampToView(point);
    // Turns the step since the last event into design units: 5 pixels in a view 360 wide are 15
    // units of a 1080 design. The division relies on DoEvent having turned away mouse events for
    // an empty view.
    const int dx = static_cast<int>(static_cast<double>(point.x - _lastPoint.x) * _designRect.right / width(_viewRect));
    const int dy =
        static_cast<int>(static_cast<double>(point.y - _lastPoint.y) * _designRect.bottom / height(_viewRect));
    const bool cornerDrag = _cornerTopLeft || _cornerTopRight || _cornerBottomLeft || _cornerBottomRight;
    if (_moving && !cornerDrag) {
        _moved = true;
        int moveX = dx;
        if (_selection->isVerticalOnly()) {
            // A vertical-only item ignores the sideways part. Keeping the old x in the point
            // leaves _lastPoint on the column where the press began.
            moveX = 0;
            point.x = _lastPoint.x;
        }
        moveSelection(moveX, dy);
        _lastPoint = point;
    }
    // This is also reached during a plain move, since beginDrag sets _resizing every time;
    // resizeSelection then returns because no edge is active.
    if (_resizing && _selection != nullptr && !_selection->isVerticalOnly() && !_selection->noResize) {
        const RECT b = _selection->getBounds();
        // Height over width, taken from the current bounds at each step. Zero stands for an item
        // without width or height, which resizeSelection refuses.
        const float ratio = width(b) != 0 ? static_cast<float>(height(b)) / static_cast<float>(width(b)) : 0.0f;
        resizeSelection(dx, dy, ratio);
        _lastPoint = point;
    }
}

void CDrawPreview::release() {
    // A click that moved nothing tells nothing: the pages write geometry only for a real change.
    const bool changed = _selection != nullptr && _selection->getBounds() != _savedBounds;
    if (_moving) {
        _moved = _moving = false;
        // The order of the conditions matters. validateSelectedPlacement may warn and put the item
        // back, so it runs only after a real change, and the notification goes out only for a
        // placement that was accepted.
        if (changed && validateSelectedPlacement() && _notifyEnabled)
            queueNotify(kNodfiySendMsgMouseMoveItem);
    }
    if (_resizing) {
        // A finished move arrives here too, with _resizing still set but no edge active; it has
        // been reported above and must not be reported again as a resize.
        if (!(_edgeLeft || _edgeRight || _edgeTop || _edgeBottom)) {
            _resizing = false;
            return;
        }
        if (changed && validateSelectedPlacement() && _notifyEnabled)
            queueNotify(kNodfiySendMsgMouseSizeItem);
        clearEdges();
    }
    _resizing = false;
}

// Shifts the item by a design offset. For a group item the picture rectangle and the theme's
// charge pictures take the same offset, so that the three stay aligned.
void CDrawPreview::moveSelection(int dx, int dy) {
    if (_selection == nullptr)
        return;
    const RECT b = _selection->getBounds();
    _selection->setPos(b.left + dx, b.top + dy, b.right + dx, b.bottom + dy, dx, dy);
    if (_selection->getGroupIndex() != -1) {
        const RECT p = _selection->getPictureRect();
        _selection->setPictureRect(p.left + dx, p.top + dy, p.right + dx, p.bottom + dy);
        moveChargeImages(dx, dy);
    }
}

// Applies one drag step to the item and its picture. The edges are moved first, then proportions
// are restored if required, and last the picture is centred on the item.
void CDrawPreview::resizeSelection(int dx, int dy, float ratio) {
    if (_selection == nullptr || ratio == 0 || _selection->isResizeLocked())
        return;
    if (!(_edgeLeft || _edgeRight || _edgeTop || _edgeBottom))
        return;
    RECT b = _selection->getBounds();
    RECT p = _selection->getPictureRect();
    // Taken before the edges move, so it still describes the undistorted picture. Zero means that
    // there is no usable ratio.
    const float pictureRatio = width(p) != 0 ? static_cast<float>(height(p)) / static_cast<float>(width(p)) : 0.0f;
    moveEdges(b, dx, dy, _edgeLeft, _edgeTop, _edgeRight, _edgeBottom);
    moveEdges(p, dx, dy, _edgeLeft, _edgeTop, _edgeRight, _edgeBottom);
    POINT c{width(b) / 2 + b.left, height(b) / 2 + b.top};
    if (_constrainProportions) {
        // The height leads and the width follows. An item of 100 by 200 has ratio 2; dragged to a
        // height of 240 it becomes 120 wide, whatever the sideways part of the drag was.
        b.right = ClampCanvasCoordinate(b.left + std::trunc(static_cast<float>(height(b)) / ratio));
        // The qualified call goes past any override and sets just the base bounds; the virtual
        // setPos below follows once the final rectangle is known.
        _selection->CDrawItem::setPos(b.left, b.top, b.right, b.bottom, 0, 0);
        // The width has just changed, so the centre computed above no longer fits.
        c = {b.left + static_cast<LONG>(width(b) / 2.0), b.top + static_cast<LONG>(height(b) / 2.0)};
        if (pictureRatio != 0)
            p.right = ClampCanvasCoordinate(p.left + std::trunc(static_cast<float>(height(p)) / pictureRatio));
        // The picture may not stick out to the right of the item. Its width is cut there and the
        // height is derived again: with p.left 100, b.right 200 and ratio 2 it becomes 100 by 200.
        if (p.right > b.right) {
            p.right = b.right;
            p.bottom = ClampCanvasCoordinate(p.top + std::trunc(static_cast<float>(b.right - p.left) * pictureRatio));
        }
    }
    const int pw = width(p);
    const int ph = height(p);
    // Centres the picture. Right and bottom are rebuilt from the saved size, so an odd width such
    // as 101 does not lose a unit when halved.
    p.left = c.x - pw / 2;
    p.top = c.y - ph / 2;
    p.right = p.left + pw;
    p.bottom = p.top + ph;
    _selection->setPos(b.left, b.top, b.right, b.bottom, dx, dy);
    if (_selection->getGroupIndex() != -1) {
        _selection->setPictureRect(p.left, p.top, p.right, p.bottom);
        resizeChargeImages(dx, dy, _edgeLeft, _edgeTop, _edgeRight, _edgeBottom, c.x, c.y, _constrainProportions, b);
    }
}

// Warns and takes the gesture back to the state saved by press. virtualPos chooses between the
// item's own setPos and the plain one of the base class.
void CDrawPreview::refusePlacement(const std::string& key, bool virtualPos) {
    warn(key);
    if (_selection == nullptr)
        return;
    const RECT& s = _savedBounds;
    if (virtualPos)
        _selection->setPos(s.left, s.top, s.right, s.bottom, 0, 0);
    else
        _selection->CDrawItem::setPos(s.left, s.top, s.right, s.bottom, 0, 0);
    // The group's picture and the theme's charge pictures go back with the item.
    if (_selection->getGroupIndex() == -1)
        return;
    const RECT& p = _savedPictureRect;
    _selection->setPictureRect(p.left, p.top, p.right, p.bottom);
    if (_chargePictures == nullptr)
        return;
    // An empty entry means that there was no picture at the time of the press, so that slot is
    // left alone.
    for (int n = 0; n < kChargeImageCount; ++n)
        if (!_savedChargeImages[n].empty())
            _chargePictures->setChargePicture(n, _savedChargeImages[n]);
}

// Runs the tests that the item's own flags ask for and stops at the first failure, so one release
// gives at most one warning. A failure has already restored the item when false is returned.
// Overlap with other items is not tested here; checkItemPlacement does that.
bool CDrawPreview::validateSelectedPlacement() {
    if (_selection == nullptr)
        return false;
    const RECT r = _selection->getBounds();
    int code = 0;
    if (_selection->isAreaChecked() && !checkZones(r, code)) {
        refusePlacement(GetAreaWarningKey(code), false);
        return false;
    }
    if (_selection->isZoneChecked() && !isOutsideReservedZones(r)) {
        refusePlacement("kWarn_SafeArea_duplication_text", true);
        return false;
    }
    if (!isInUpUnlockArea(_selection)) {
        refusePlacement("kUpUnlock_Area", true);
        return false;
    }
    if (_selection->screenChecked && !isInsideScreen(r)) {
        refusePlacement("kWarn_Time_duplication_interaction", true);
        return false;
    }
    return true;
}

// Sets code to 3 for a rectangle off the screen and to 1 for one in a reserved zone; the item
// checks below add 2 for an overlap. On success code keeps the value the caller gave it.
bool CDrawPreview::checkZones(const RECT& rect, int& code) const {
    if (!isInsideScreen(rect)) {
        code = 3;
        return false;
    }
    if (!isOutsideReservedZones(rect)) {
        code = 1;
        return false;
    }
    return true;
}

// Tests a rectangle against the screen, the zones and the other area-checked items. The selection
// is left out, so an item being placed does not collide with itself.
bool CDrawPreview::checkItemPlacement(const RECT& rect, int& code) const {
    if (!checkZones(rect, code))
        return false;
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const CDrawItem* item = *it;
        if (item == nullptr || item == _selection || !item->isAreaChecked())
            continue;
        if (overlapsOnScreen(item->getBounds(), rect)) {
            code = 2;
            return false;
        }
    }
    return true;
}

// Leaves out items by element id and not by selection, so a selected item with another id does
// count as an obstacle.
bool CDrawPreview::checkItemPlacementExcept(const RECT& rect, int& code, int elementId) const {
    if (!checkZones(rect, code))
        return false;
    for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
        const CDrawItem* item = *it;
        if (item == nullptr || !item->isAreaChecked() || item->elementId == elementId)
            continue;
        if (overlapsOnScreen(item->getBounds(), rect)) {
            code = 2;
            return false;
        }
    }
    return true;
}

// An item that is itself off the screen blocks nothing; that test applies to the first rectangle
// alone, so the order of the arguments matters. Rectangles that just touch do not overlap: one
// ending at 300 and one starting at 300 can sit side by side.
bool CDrawPreview::overlapsOnScreen(const RECT& a, const RECT& b) const {
    if (!isInsideScreen(a))
        return false;
    return a.right > b.left && b.right > a.left && a.bottom > b.top && b.bottom > a.top;
}

bool CDrawPreview::isInsideScreen(const RECT& r) {
    if (!tallScreen())
        return isInsideScreen1920(r);
    // Right and bottom are exclusive, so 0, 0, 1080, 2160 fills the screen and still passes. An
    // empty or inverted rectangle fails.
    return r.left >= 0 && r.left <= 1080 && r.right >= 0 && r.right <= 1080 && r.top >= 0 && r.top <= 2159 &&
           r.bottom >= 1 && r.bottom <= 2160 && r.right > r.left && r.bottom > r.top;
}

bool CDrawPreview::isInsideScreen1920(const RECT& r) {
    return r.left >= 0 && r.left <= 1079 && r.right >= 1 && r.right <= 1080 && r.top >= 0 && r.top <= 1919 &&
           r.bottom >= 1 && r.bottom <= 1920 && r.right > r.left && r.bottom > r.top;
}

bool CDrawPreview::isOutsideHotZone(const RECT& r) const {
    // The band of the lock screen's unlock circle, measured from the screen's foot.
    const int h = _designRect.bottom;
    // The band spans x 420 to 660. With a design height of 1920 it runs from y 978 to 1338, with
    // 2160 from 1218 to 1578. Touching its border is allowed.
    return !(r.right > 420 && r.left < 660 && r.bottom > h - 942 && r.top < h - 582);
}

// A second band in the same column, at fixed heights from 1716 to 2136. An item whose bottom is
// exactly 1716 is still outside it.
bool CDrawPreview::isOutsideSafeZone(const RECT& r) {
    return !(r.right > 420 && r.left < 660 && r.top < 2136 && r.bottom > 1716);
}

bool CDrawPreview::isOutsideReservedZones(const RECT& rect) const {
    return isOutsideHotZone(rect) && (!tallScreen() || isOutsideSafeZone(rect));
}

// Items that are not vertical-only pass untested, as does null. Both limits are inclusive: a top
// of 80 is accepted, 79 is not.
bool CDrawPreview::isInUpUnlockArea(const CDrawItem* item) {
    if (item == nullptr || !item->isVerticalOnly())
        return true;
    const RECT b = item->getBounds();
    return b.top >= kUpUnlockTop && b.bottom <= kUpUnlockBottom;
}

// Adds the offset to the stored x and y of each picture present; the size is not part of the
// update.
void CDrawPreview::moveChargeImages(int dx, int dy) {
    if (_chargePictures == nullptr)
        return;
    for (int n = 0; n < kChargeImageCount; ++n) {
        const StringMap picture = _chargePictures->chargePicture(n);
        if (picture.empty())
            continue;
        _chargePictures->setChargePicture(n, {{"x", std::to_string(getEntryNumber(picture, "x") + dx)},
                                              {"y", std::to_string(getEntryNumber(picture, "y") + dy)}});
    }
}

// Gives height over width for each picture. Zero marks a slot with no picture or no width, and
// resizeChargeImages then leaves the proportions of that slot free.
std::array<float, CDrawPreview::kChargeImageCount> CDrawPreview::buildChargeRatios() const {
    std::array<float, kChargeImageCount> ratios{};
    if (_chargePictures == nullptr)
        return ratios;
    for (int n = 0; n < kChargeImageCount; ++n) {
        const StringMap picture = _chargePictures->chargePicture(n);
        const int w = getEntryNumber(picture, "w");
        if (!picture.empty() && w != 0)
            ratios[n] = static_cast<float>(getEntryNumber(picture, "h")) / static_cast<float>(w);
    }
    return ratios;
}

// Repeats the item's resize step on each charge picture: cx and cy are the centre of the resized
// item and B its new bounds.
void CDrawPreview::resizeChargeImages(int dx, int dy, bool left, bool top, bool right, bool bottom, int cx, int cy,
                                      bool constrain, const RECT& B) {
    if (_chargePictures == nullptr)
        return;
    const std::array<float, kChargeImageCount> ratios = buildChargeRatios();
    for (int n = 0; n < kChargeImageCount; ++n) {
        const StringMap picture = _chargePictures->chargePicture(n);
        if (picture.empty())
            continue;
        const int x = getEntryNumber(picture, "x");
        const int y = getEntryNumber(picture, "y");
        RECT r{x, y, x + getEntryNumber(picture, "w"), y + getEntryNumber(picture, "h")};
        moveEdges(r, dx, dy, left, top, right, bottom);
        const float ratio = ratios[n];
        if (constrain && ratio != 0) {
            // As with the item, the height sets the width and B limits the right edge. With x 100,
            // height 200 and ratio 2 the right edge would be 200; if B ends at 180 the picture
            // shrinks to 80 by 160.
            r.right = ClampCanvasCoordinate(r.left + std::trunc(static_cast<float>(height(r)) / ratio));
            if (r.right > B.right) {
                r.right = B.right;
                r.bottom = ClampCanvasCoordinate(r.top + std::trunc(static_cast<float>(r.right - r.left) * ratio));
            }
        }
        const int w = width(r);
        const int h = height(r);
        // Only the size of the dragged rectangle is kept. The position comes from the item's
        // centre: with cx 300 and a width of 101, x becomes 250.
        _chargePictures->setChargePicture(n, {{"x", std::to_string(cx - w / 2)},
                                              {"y", std::to_string(cy - h / 2)},
                                              {"w", std::to_string(w)},
                                              {"h", std::to_string(h)}});
    }
}
