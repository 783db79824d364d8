// The preview canvas: registry, settings, render and capture.
#include "editkit/canvas/drawPreview.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "editkit/canvas/canvasGeometry.h"
#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/previewItemRegistry.h"
#include "model/theme/themeResource.h"
#include "model/utils/imageEncoderLookup.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/paintPictures.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/pictureCache.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "ui/notifyTypes.h"
#include "ui/pictureDrawing.h"
#include "ui/recentFileState.h"

using zth::gdiplus::Graphics;

namespace {

// Whether the item is painted when the render repaints `part` only: a pendant that moved since
// the last render, or an item whose last paint reached into it.
bool crossesPart(CDrawItem* item, const RECT& part) {
    // This test comes before the extent test because drawnExtent() holds the place of the last
    // paint, while a pendant that has moved will draw somewhere else in this render.
    if (item->getKind() == CDrawItem::kKindPendant && static_cast<CDrawPendant*>(item)->hasKeptPose())
        return true;
    RECT common;
    // IntersectRect is false for an empty rectangle and for edges that only touch, so an item
    // whose last paint drew nothing is skipped.
    return IntersectRect(&common, item->drawnExtent(), part);
}

// A phone picture is 1080 wide and 1920 or 2160 high; a home wallpaper twice as wide.
constexpr int kPhoneWidth = 1080;
constexpr int kScreenHeight1920 = 1920;
constexpr int kScreenHeight2160 = 2160;
constexpr int kHomeWallpaperWidth = 2160;
// The render region of a new canvas: a quarter of the width in, half the height down, this size.
constexpr int kRegionWidth = 510;
constexpr int kRegionHeight = 345;
// Where the icon previews take their region from, left to right.
constexpr int kIconRegionSourceX = 385;
// A tall wallpaper on a 2160-high screen is widened to this and cut in the middle.
constexpr int kWideWallpaperWidth = 1215;
// Half of the surplus 1215 - 1080 = 135, rounded down: 67 columns are cut on the left and 68 on
// the right.
constexpr int kWideWallpaperCut = 67;
// Lock-screen kinds whose capture is the video lock screen's.
constexpr int kVideoCaptureKinds[] = {3, 4};
// Items whose bottom edge lies here are the full-screen pictures and the status bar: they take
// no layer pictures.
constexpr LONG kFullScreenBottom = 2160;
constexpr LONG kStatusBarBottom = 75;

}  // namespace

// For a 1080 x 1920 design the region starts at left 270 and top 960 and ends at right 780 and
// bottom 1305. It is used only once setPaintRegion turns region mode on.
CDrawPreview::CDrawPreview(int designWidth, int designHeight, bool registered)
    : _designRect{0, 0, designWidth, designHeight},
      _paintRegion{static_cast<int>(designWidth * 0.25), static_cast<int>(designHeight * 0.5),
                   static_cast<int>(designWidth * 0.25) + kRegionWidth,
                   static_cast<int>(designHeight * 0.5) + kRegionHeight},
      _registered(registered) {}

CDrawPreview::~CDrawPreview() {
    // Whoever set the handler may be gone by now.
    _onSelectionDropped = nullptr;
    // Playback ends while the pendants in its list still exist; removeAllItems below deletes them.
    stopPlayback();
    releaseBuffer();
    removeAllItems();
    if (_registered && m_pManager != nullptr) {
        m_pManager->RemoveNotifier(this);
        m_pManager->RemoveMessageFilter(this);
    }
}

LPCTSTR CDrawPreview::GetClass() const { return L"DrawPreviewUI"; }

void CDrawPreview::DoInit() {
    CLabelUI::DoInit();
    // The destructor takes both listeners off again under this same condition, so the two must be
    // changed together.
    if (_registered && m_pManager != nullptr) {
        m_pManager->AddNotifier(this);
        m_pManager->AddMessageFilter(this);
    }
}

void CDrawPreview::Invalidate() {
    _wholeRepaint = true;
    CLabelUI::Invalidate();
}

// The rectangle to paint is ignored: the whole control is copied from the kept picture each time,
// even when only a part of that picture was rendered again. The decoration is painted after it and
// so lies on top. CControlUI's paint is called and not CLabelUI's.
void CDrawPreview::DoPaint(HDC hDC, const RECT&) {
    _viewRect = m_rcItem;
    paintBuffer(hDC, _viewRect);
    CControlUI::DoPaint(hDC, _viewRect);
}

bool CDrawPreview::registerItemName(const std::string& name) {
    if (std::find(_registeredNames.begin(), _registeredNames.end(), name) != _registeredNames.end())
        return true;
    _registeredNames.push_back(name);
    return false;
}

// The empty name counts as unregistered even if registerItemName stored it, so addItem refuses a
// record without a name.
bool CDrawPreview::isNameRegistered(const std::string& name) const {
    return !name.empty() && std::find(_registeredNames.begin(), _registeredNames.end(), name) != _registeredNames.end();
}

void CDrawPreview::unregisterName(const std::string& name) {
    if (name.empty())
        return;
    const auto found = std::find(_registeredNames.begin(), _registeredNames.end(), name);
    if (found != _registeredNames.end())
        _registeredNames.erase(found);
}

bool CDrawPreview::addItem(const LockElementRecord& record) {
    const RECT& r = record.rect;
    // Coordinates of 0 are accepted. Every refusal comes before anything is changed, so after
    // false the caller may still delete its item.
    if (record.item == nullptr || r.left < 0 || r.top < 0 || r.right < 0 || r.bottom < 0 ||
        !isNameRegistered(record.name))
        return false;
    const auto entry = _entries.find(record.name);
    if (entry == _entries.end()) {
        attachItem(record.item);
    } else if (entry->second.item != record.item) {
        // The new item takes the old one's place, so that the name, the list and what is painted
        // agree and the old item does not leak.
        CDrawItem* old = entry->second.item;
        // The old item's slot is overwritten before the old item is deleted, so the list does not
        // point at a deleted item, and the new one is painted at the same depth.
        const auto place = std::find(_items.begin(), _items.end(), old);
        record.item->setOwner(this);
        if (place != _items.end()) {
            record.item->setZOrder(old->getZOrder());
            *place = record.item;
        } else {
            attachItem(record.item);
        }
        forgetItem(old);
        delete old;
    }
    // The whole record is replaced, signature included, even when the item is the same one. Only
    // the stored rectangle goes through CanvasRect; holdsItem later compares the item's bounds
    // with it.
    LockElementRecord& kept = _entries[record.name] = record;
    kept.rect = CanvasRect(record.rect);
    // The version only marks that something changed: a new name raises it twice, here and in
    // attachItem.
    ++_contentVersion;
    return true;
}

void CDrawPreview::attachItem(CDrawItem* item) {
    if (item == nullptr)
        return;
    item->setOwner(this);
    // The z-order is the item's index at this moment: the fourth item attached gets 3. Later
    // removals do not renumber the others.
    item->setZOrder(static_cast<int>(_items.size()));
    _items.push_back(item);
    ++_contentVersion;
}

void CDrawPreview::addChildItem(CDrawItem* item) {
    if (item == nullptr)
        return;
    // Unlike attachItem, this leaves the item's z-order as it is. An item already in the list is
    // not added twice but still gets this canvas as its owner.
    if (std::find(_items.begin(), _items.end(), item) == _items.end()) {
        _items.push_back(item);
        ++_contentVersion;
    }
    item->setOwner(this);
}

CDrawItem* CDrawPreview::findItem(const std::string& name) const {
    const auto entry = _entries.find(name);
    return entry == _entries.end() ? nullptr : entry->second.item;
}

bool CDrawPreview::holdsItem(const std::string& name, const std::string& signature) const {
    const auto entry = _entries.find(name);
    // An item moved or resized since (a drag not written back) is made again as well.
    return entry != _entries.end() && entry->second.item != nullptr && !signature.empty() &&
           entry->second.signature == signature && entry->second.item->getBounds() == entry->second.rect;
}

std::string CDrawPreview::getItemName(const CDrawItem* item) const {
    for (const auto& [name, record] : _entries)
        if (record.item == item)
            return name;
    return {};
}

void CDrawPreview::setItemText(const std::string& name, const std::wstring& text) {
    if (CDrawItem* item = findItem(name))
        item->setText(text.c_str());
}

// A name that was registered but never got an entry stays registered, because the method returns
// before unregisterName.
void CDrawPreview::removeItem(const std::string& name) {
    const auto entry = _entries.find(name);
    if (entry == _entries.end())
        return;
    // The item is deleted before the entry is erased, since the pointer is read from that entry.
    deleteItem(entry->second.item);
    _entries.erase(entry);
    unregisterName(name);
    ++_contentVersion;
}

void CDrawPreview::deleteItem(CDrawItem* item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end())
        return;
    // The item leaves the list first, so a selection handler called by forgetItem no longer finds
    // it there. It is deleted last, so it still exists while that handler runs.
    _items.erase(found);
    forgetItem(item);
    delete item;
    ++_contentVersion;
}

void CDrawPreview::removeEntryOfItem(CDrawItem* item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found != _items.end()) {
        _items.erase(found);
        ++_contentVersion;
    }
    // No selection, drag or playback outlives its place on the canvas, and the item, which may
    // outlive the canvas, no longer repaints it.
    forgetItem(item);
    // The owner is cleared only when it is this canvas; an item that another canvas has already
    // taken over keeps its new owner.
    if (item != nullptr && item->getOwner() == this)
        item->setOwner(nullptr);
}

// The selection handler can run from inside this loop, through forgetItem, so it must not add or
// remove items of this canvas. The names go too: each must be registered again before addItem
// accepts it.
void CDrawPreview::removeAllItems() {
    for (CDrawItem* item : _items) {
        forgetItem(item);
        delete item;
    }
    _items.clear();
    _entries.clear();
    _registeredNames.clear();
    _selection = nullptr;
    ++_contentVersion;
}

void CDrawPreview::forgetItem(const CDrawItem* item) {
    if (item == nullptr)
        return;
    if (_selection == item) {
        _selection = nullptr;
        // A drag in progress ends together with the selection; otherwise the next mouse move would
        // go on with a drag that has no item.
        _moving = false;
        _resizing = false;
        _moved = false;
        clearEdges();
        _cornerTopLeft = _cornerTopRight = _cornerBottomLeft = _cornerBottomRight = false;
        // Called after the selection and the drag flags are reset, so a handler that asks
        // getSelection() gets null.
        if (_onSelectionDropped)
            _onSelectionDropped();
    }
    std::erase_if(_playbackList, [item](const CDrawPendant* pendant) { return pendant == item; });
    PreviewItemRegistry::forgetEverywhere(item);
}

int CDrawPreview::getEntryNumber(const StringMap& attributes, const std::string& key) {
    const auto found = attributes.find(key);
    // strtoll stops at the first character that is no digit, so "120px" gives 120 and "abc" gives
    // 0. A number too long for 64 bits is held at the limit of its type and then clamped like the
    // others.
    return found == attributes.end() ? 0 : ClampCanvasCoordinate(std::int64_t{std::strtoll(found->second.c_str(), nullptr, 10)});
}

void CDrawPreview::setBackgroundPicture(const std::wstring& path) {
    const std::string stamp = RecentFileState(zth::sys::wideToUtf8(ResolveModulePath(path)));
    // A stamp of "-" means that there is no such file. The path is resolved only for this look;
    // the path that is kept is the one passed in.
    const bool exists = stamp != "-";
    const std::wstring shown = exists ? path : std::wstring();
    // A second missing file also ends here: both give an empty path and the stamp "-".
    if (shown == _backgroundPath && stamp == _backgroundStamp)
        return;
    // The same file under another name (the theme's relative name and the whole one) shows the
    // same picture: the name is taken, nothing is painted again.
    const bool sameFile = exists && stamp == _backgroundStamp;
    _backgroundPath = shown;
    _backgroundStamp = stamp;
    if (sameFile)
        ++_contentVersion;
    else
        contentChanged();
}

// The result of registerItemName is not needed: for a name already in use, addItem puts the new
// picture in the old item's place. If the rectangle has a negative value the item is deleted here,
// but the name stays registered.
void CDrawPreview::addFixedPicture(const std::string& name, const RECT& rect, const std::wstring& picture) {
    registerItemName(name);
    auto* item = new CDrawItem(rect.left, rect.top, rect.right, rect.bottom);
    item->setImagePath(picture);
    item->setFixed(true);
    if (!addItem({rect, name, item}))
        delete item;
}

void CDrawPreview::setScreenHeight1920() { setScreenHeight(kScreenHeight1920); }

void CDrawPreview::setScreenHeight2160() { setScreenHeight(kScreenHeight2160); }

void CDrawPreview::setScreenHeight(int height) {
    if (_designRect.bottom == height)
        return;
    _designRect.bottom = height;
    contentChanged();
}

// Only counts the change and asks for no repaint, unlike setScreenHeight.
void CDrawPreview::setPaintRegion(bool regionMode, int left, int top, int right, int bottom) {
    _regionMode = regionMode;
    _paintRegion = {left, top, right, bottom};
    ++_contentVersion;
}

// Value is deduced from all three arguments, so the getter's result, the setter's parameter and
// the value passed must have exactly the same type. The loop goes on after the first difference,
// because every item has to be set.
template <class Value>
bool CDrawPreview::setOnItems(Value value, Value (CDrawItem::*get)() const, void (CDrawItem::*set)(Value)) {
    bool changed = false;
    for (CDrawItem* item : _items)
        if ((item->*get)() != value) {
            (item->*set)(value);
            changed = true;
        }
    return changed;
}

void CDrawPreview::setTextColor(zth::gdiplus::ARGB argb) {
    const bool changed = _defaultTextColor != argb;
    _defaultTextColor = argb;
    // setOnItems must stand to the left of ||: with `changed` first, a changed default would skip
    // the call and leave the items in their old colour. A changed default alone is enough for a
    // repaint, even without items.
    if (setOnItems(argb, &CDrawItem::getTextColor, &CDrawItem::setTextColor) || changed)
        contentChanged();
}

void CDrawPreview::setShadowColor(zth::gdiplus::ARGB argb) {
    const bool changed = _defaultShadowColor != argb;
    _defaultShadowColor = argb;
    // As in setTextColor, setOnItems stands first so that it is always run.
    if (setOnItems(argb, &CDrawItem::getShadowColor, &CDrawItem::setShadowColor) || changed)
        contentChanged();
}

void CDrawPreview::setShadowEnabled(bool on) {
    if (setOnItems(on, &CDrawItem::isShadowEnabled, &CDrawItem::setShadowEnabled))
        contentChanged();
}

void CDrawPreview::setItemsTintColor(zth::gdiplus::ARGB argb) {
    if (setOnItems(argb, &CDrawItem::getTintColor, &CDrawItem::setTintColor))
        contentChanged();
}

// Raises the version once for each item that changes and, unlike setItemsTintColor, does not call
// contentChanged().
void CDrawPreview::setItemsTintEnabled(bool on) {
    for (CDrawItem* item : _items)
        if (!item->tintExempt && item->isTintEnabled() != on) {
            item->setTintEnabled(on);
            ++_contentVersion;
        }
}

void CDrawPreview::setItemsLayerPicture1(const std::wstring& path) { setItemsLayerPicture(1, path); }
void CDrawPreview::setItemsLayerPicture2(const std::wstring& path) { setItemsLayerPicture(2, path); }
void CDrawPreview::setItemsLayerPicture3(const std::wstring& path) { setItemsLayerPicture(3, path); }

void CDrawPreview::setItemsLayerPicture(int layer, const std::wstring& path) {
    for (CDrawItem* item : _items) {
        const LONG bottom = item->getBounds().bottom;
        // The bottom edge alone decides: an item ending at exactly 75 or 2160 is skipped, one
        // ending at 76 is not.
        if (bottom == kFullScreenBottom || bottom == kStatusBarBottom)
            continue;
        if (layer == 1)
            item->setLayerPicture1(path);
        else if (layer == 2)
            item->setLayerPicture2(path);
        else
            item->setLayerPicture3(path);
        item->setLayeredPicture(true);
    }
    contentChanged();
}

// Asks for no repaint itself: the flag waits until paintBuffer has finished a render. Passing
// false for `pending` withdraws a request not yet announced.
void CDrawPreview::requestCapture(int kind, bool pending) {
    _captureKind = kind;
    _capturePending = pending;
}

void CDrawPreview::contentChanged() {
    ++_contentVersion;
    Invalidate();
}

void CDrawPreview::releaseBuffer() {
    if (_shown != nullptr)
        cairo_surface_destroy(_shown);
    // Null tells paintBuffer to create a new surface, and makes a second call harmless.
    _shown = nullptr;
}

int CDrawPreview::bufferHeight() const {
    // Both paintBuffer and captureToJpeg take their height from here, so the saved picture has the
    // same proportions in design pixels as the shown one. In region mode the design height holds
    // whatever the theme.
    const bool fullHeight = !_regionMode && g_currentTheme != nullptr && (wallpaperMode || iconWallpaperMode) &&
                            g_currentTheme->getVersion() == kVersionVexo91;
    return fullHeight ? kScreenHeight2160 : _designRect.bottom;
}

void CDrawPreview::paintBuffer(HDC hDC, const RECT& target) {
    const int targetWidth = target.right - target.left;
    const int targetHeight = target.bottom - target.top;
    const int designWidth = _designRect.right;
    const int designHeight = bufferHeight();
    // Returning here leaves a pending capture pending, since nothing was rendered; the next real
    // render announces it.
    if (targetWidth <= 0 || targetHeight <= 0 || designWidth <= 0 || designHeight <= 0)
        return;
    cairo_t* context = zth::win::GetDcCairo(hDC);
    if (context == nullptr)
        return;
    double scaleX = 1;
    double scaleY = 1;
    cairo_surface_get_device_scale(cairo_get_target(context), &scaleX, &scaleY);
    // The target is in logical units: 270 x 480 on a display with scale 2 needs a surface of 540 x
    // 960 pixels.
    const int pixelsWide = static_cast<int>(std::lround(targetWidth * scaleX));
    const int pixelsHigh = static_cast<int>(std::lround(targetHeight * scaleY));
    bool fresh = false;
    if (_shown == nullptr || cairo_image_surface_get_width(_shown) != pixelsWide ||
        cairo_image_surface_get_height(_shown) != pixelsHigh) {
        releaseBuffer();
        _shown = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsWide, pixelsHigh);
        // With the target's own device scale, the final copy puts one pixel of this surface on one
        // pixel of the screen, without resampling.
        cairo_surface_set_device_scale(_shown, scaleX, scaleY);
        // A new surface holds no earlier picture, so a partial render would leave the rest of it
        // empty.
        fresh = true;
    }
    // A 1080 x 1920 design in a 270 x 480 target gives 0.25 here. With a display scale of 2 the
    // render gets 540 / 1080 = 0.5 device pixels per design pixel as its pixel scale.
    const double renderScaleX = static_cast<double>(targetWidth) / designWidth;
    const double renderScaleY = static_cast<double>(targetHeight) / designHeight;
    // The exact comparison of doubles is sound because equal sizes give equal quotients. It is
    // needed besides the surface size: a new design height changes the scale while the surface
    // stays as it is.
    const bool part = !fresh && keptPictureCurrent() && renderScaleX == _shownScaleX && renderScaleY == _shownScaleY &&
                      !IsRectEmpty(_damage);
    // Each render while pendants play moves them on: a repaint for a picture that arrived later
    // would move them on once more, so that their pictures are drawn at once.
    std::optional<zth::duilib::PaintPictures::Scope> atOnce;
    if (_playbackRunning)
        atOnce.emplace(nullptr);
    const std::uint64_t misses = zth::duilib::PaintPictures::misses();
    render(_shown, renderScaleX, renderScaleY, static_cast<double>(pixelsWide) / designWidth,
           static_cast<double>(pixelsHigh) / designHeight, designHeight, part ? &_damage : nullptr, true);
    // The version, the scales and the emptied damage are stored after the render and together
    // describe what _shown now holds; the next call decides from them whether a partial render is
    // enough.
    _shownVersion = _contentVersion;
    _shownScaleX = renderScaleX;
    _shownScaleY = renderScaleY;
    // A render that went without a picture on its way is made whole again: the picture arrived.
    _wholeRepaint = zth::duilib::PaintPictures::misses() != misses;
    _damage = {0, 0, 0, 0};
    _rendered = true;
    cairo_save(context);
    cairo_rectangle(context, target.left, target.top, targetWidth, targetHeight);
    // The clip keeps the copy inside the target, since cairo_paint would otherwise also reach the
    // rest of the window.
    cairo_clip(context);
    cairo_set_source_surface(context, _shown, target.left, target.top);
    // SOURCE replaces what is there, transparency included; the default operator would blend the
    // picture over old pixels.
    cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
    cairo_paint(context);
    cairo_restore(context);
    cairo_surface_flush(cairo_get_target(context));
    if (_capturePending) {
        // Cleared before the notification goes out, so that a paint caused by handling it does not
        // announce the capture again.
        _capturePending = false;
        if (m_pManager != nullptr) {
            const bool video = std::find(std::begin(kVideoCaptureKinds), std::end(kVideoCaptureKinds), _captureKind) !=
                               std::end(kVideoCaptureKinds);
            m_pManager->SendNotify(this,
                                   video ? kNotifyScreenCaptureVideoUnlockMsg : kNotifyScreenCaptureChangeUnlockMsg,
                                   static_cast<WPARAM>(_captureKind), 0, true);
        }
    }
}

void CDrawPreview::render(cairo_surface_t* surface, double scaleX, double scaleY, double pixelScaleX,
                          double pixelScaleY, int designHeight, const RECT* part, bool keepDrawn) {
    // The pixel scales and _renderPixels are valid only during this call, for the items to read
    // while they paint; they go back to 1 and to 0 x 0 at the end.
    _pixelScaleX = pixelScaleX;
    _pixelScaleY = pixelScaleY;
    _renderPixels = {static_cast<LONG>(std::lround(_designRect.right * pixelScaleX)),
                     static_cast<LONG>(std::lround(designHeight * pixelScaleY))};
    _pictureCheck = zth::gdiplus::PictureCache::instance().now();
    cairo_t* context = cairo_create(surface);
    // The clip is set before cairo_scale, so `part` is read in the surface's own units and not in
    // design pixels.
    if (part != nullptr) {
        cairo_rectangle(context, part->left, part->top, part->right - part->left, part->bottom - part->top);
        cairo_clip(context);
    }
    // Set before the Graphics is made, so that an item resetting its transform comes back to it.
    cairo_scale(context, scaleX, scaleY);
    {
        // The braces around this block end the Graphics before cairo_destroy gives up the context
        // it draws into.
        Graphics graphics(context);
        paintBackground(graphics, designHeight);
        // Sorted before the loop, because the list's order is the painting order: a later item
        // covers an earlier one.
        reorderItems();
        _repaintingPart = part != nullptr;
        graphics.TrackDrawn(keepDrawn);
        for (CDrawItem* item : _items) {
            if (item == nullptr || (part != nullptr && !crossesPart(item, *part)))
                continue;
            item->paint(graphics);
            // The extent is taken after each item, so that it covers this item's drawing alone.
            // Items skipped in a partial render keep the extent of their last paint.
            if (keepDrawn) {
                const zth::gdiplus::Rect drawn = graphics.TakeDrawn();
                item->setDrawnExtent({drawn.X, drawn.Y, drawn.X + drawn.Width, drawn.Y + drawn.Height});
            }
        }
        _repaintingPart = false;
    }
    cairo_destroy(context);
    _pixelScaleX = 1;
    _pixelScaleY = 1;
    _renderPixels = {0, 0};
}

// The branches below only choose which part of the picture goes where; the drawing is done once at
// the end. Region mode is tested before the picture's size, so it works with a picture of any
// size.
void CDrawPreview::paintBackground(Graphics& graphics, int bitmapHeight) {
    const zth::sys::PixelSize size = _background.size(_backgroundPath, _pictureCheck);
    const int pw = static_cast<int>(size.width);
    const int ph = static_cast<int>(size.height);
    // The copy of the picture and where its part goes; none for a picture of no size the canvas shows.
    PictureCopyPart copy;
    zth::gdiplus::Rect dest;
    // Takes a rectangle in the picture's own pixels.
    const auto part = [&](const zth::gdiplus::Rect& into, int x, int y, int width, int height) {
        copy = PartCopy(pw, ph, into, zth::gdiplus::Rect{x, y, width, height}, _pixelScaleX, _pixelScaleY, {0, 0});
        dest = into;
    };
    // Takes a part of the picture as resized to width x height. The 110 % zoom of a 1080 x 1920
    // picture makes it 1188 x 2112 and cuts 1080 x 1920 out of it from (54, 96).
    const auto scaled = [&](int width, int height, int x, int y, int partWidth, int partHeight) {
        copy = ScaledPartCopy(width, height, x, y, partWidth, partHeight, _pixelScaleX, _pixelScaleY);
        dest = zth::gdiplus::Rect{0, 0, partWidth, partHeight};
    };
    if (pw == 0 || ph == 0) {
        // No background.
    } else if (_regionMode) {
        const int rw = _paintRegion.right - _paintRegion.left;
        const int rh = _paintRegion.bottom - _paintRegion.top;
        // Only the left edge is replaced for icon previews; the top and the size still come from
        // the region. With the region's first width of 510, columns 385 to 894 are shown.
        const int sourceX = iconWallpaperMode ? kIconRegionSourceX : static_cast<int>(_paintRegion.left);
        part(zth::gdiplus::Rect{0, 0, rw, rh}, sourceX, _paintRegion.top, rw, rh);
    } else if (pw == kPhoneWidth && (ph == kScreenHeight1920 || ph == kScreenHeight2160)) {
        if (wallpaperMode || iconWallpaperMode) {
            // A 1080 x 1920 picture scaled to a height of 2160 becomes 2160 * 1080 / 1920 = 1215
            // wide, so it fills the tall screen undistorted. Without an open theme the 1920 layout
            // is used.
            if (g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91)
                scaled(kWideWallpaperWidth, kScreenHeight2160, kWideWallpaperCut, 0, kPhoneWidth, kScreenHeight2160);
            else
                scaled(kPhoneWidth, kScreenHeight1920, 0, 0, kPhoneWidth, kScreenHeight1920);
        } else if (_exactBackground) {
            part(zth::gdiplus::Rect{0, 0, pw, ph}, 0, 0, pw, ph);
        } else {
            // A 110 % zoom, cut in the middle.
            scaled(static_cast<int>(pw * 1.1), static_cast<int>(ph * 1.1), static_cast<int>(pw * 0.05),
                   static_cast<int>(ph * 0.05), pw, ph);
        }
    } else if (pw == kHomeWallpaperWidth) {
        // The middle half of the width is shown: (2160 - 1080) / 2 = 540, so columns 540 to 1619.
        // A picture of any other size falls through all branches and leaves the canvas
        // transparent.
        part(zth::gdiplus::Rect{0, 0, kPhoneWidth, bitmapHeight}, (pw - kPhoneWidth) / 2, 0, kPhoneWidth,
             bitmapHeight);
    }
    // A background over the whole picture takes the place of what the last render left there:
    // every pixel of it is covered whole, so it shows as it does over a cleared picture.
    const bool covers = dest.X <= 0 && dest.Y <= 0 && dest.X + dest.Width >= _designRect.right &&
                        dest.Y + dest.Height >= bitmapHeight && copy.source.X >= 0 && copy.source.Y >= 0 &&
                        copy.source.X + copy.source.Width <= copy.width &&
                        copy.source.Y + copy.source.Height <= copy.height;
    if (covers && _background.draw(graphics, copy, dest, nullptr, true))
        return;
    // Reached for a background that is missing or does not cover everything, and when the covering
    // draw returned false. The surface is used again from render to render, so without the clear
    // the previous picture would show through.
    graphics.Clear(zth::gdiplus::Color(0, 0, 0, 0));
    _background.draw(graphics, copy, dest);
}

// Items with elementId -1 keep their index; only the others change places among themselves. Ids 5,
// -1, 2, -1, 1 become 1, -1, 2, -1, 5.
void CDrawPreview::reorderItems() {
    // The elements take the places the elements hold, in order of their ids.
    std::vector<std::size_t> places;
    std::vector<CDrawItem*> elements;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i] != nullptr && _items[i]->elementId != -1) {
            places.push_back(i);
            elements.push_back(_items[i]);
        }
    // The sort is stable, so items that share an element id keep their order among themselves.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const CDrawItem* a, const CDrawItem* b) { return a->elementId < b->elementId; });
    for (std::size_t i = 0; i < places.size(); ++i)
        _items[places[i]] = elements[i];

    const auto onTop = [](const CDrawItem* item) { return item != nullptr && item->getZOrder() == CDrawItem::kTopZOrder; };
    const auto firstOnTop = std::find_if(_items.begin(), _items.end(), onTop);
    const auto topCount = std::count_if(_items.begin(), _items.end(), onTop);
    // The top items already stand at the end when the first of them is at size - topCount: with 5
    // items and 2 on top, at index 3. Only otherwise are they moved, keeping their order.
    if (firstOnTop != _items.end() && firstOnTop - _items.begin() != static_cast<std::ptrdiff_t>(_items.size()) - topCount)
        std::stable_partition(_items.begin(), _items.end(), [&](const CDrawItem* item) { return !onTop(item); });
    // This partition runs last, so an alwaysOnTop item is painted even over those with the top
    // z-order.
    std::stable_partition(_items.begin(), _items.end(),
                          [](const CDrawItem* item) { return item == nullptr || !item->alwaysOnTop; });
}

bool CDrawPreview::captureToJpeg(const std::wstring& path, int quality) {
    const int designWidth = _designRect.right;
    const int designHeight = bufferHeight();
    if (!_rendered || designWidth <= 0 || designHeight <= 0)
        return false;
    // The design-size render lives only for the capture.
    const HDC dc = zth::win::CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = zth::win::CreateCompatibleBitmap(dc, designWidth, designHeight);
    zth::win::SelectObject(dc, bitmap);
    {
        // The capture holds every picture: none is left to arrive later.
        const zth::duilib::PaintPictures::Scope atOnce(nullptr);
        // At scale 1 one design pixel is one pixel of the bitmap. keepDrawn stays false, so the
        // items' extents still describe the shown picture and not this one.
        render(zth::win::GetBitmapSurface(bitmap), 1, 1, 1, 1, designHeight);
    }
    // Playing pendants moved on in this render: the shown picture is rendered whole next time.
    _wholeRepaint = true;
    // The copies at the design size are not held while the canvas shows its own size.
    _background.release();
    // Runs after the render, which is what made the items take copies at the design size.
    for (CDrawItem* item : _items)
        if (item != nullptr)
            item->releaseHeldPictures();
    zth::gdiplus::Bitmap picture(zth::win::GetBitmapSurface(bitmap));
    zth::gdiplus::ClassId jpeg{};
    // GetEncoderClsid gives a negative number when there is no JPEG encoder. A failure at any of
    // the three steps makes the result false, and the cleanup below runs either way.
    const bool saved = GetEncoderClsid(L"image/jpeg", &jpeg) >= 0 && picture.GetLastStatus() == zth::gdiplus::Ok &&
                       picture.Save(path, jpeg, quality) == zth::gdiplus::Ok;
    // The DC goes first, because GDI does not delete a bitmap that is still selected into one.
    zth::win::DeleteDC(dc);
    zth::win::DeleteObject(bitmap);
    return saved;
}
