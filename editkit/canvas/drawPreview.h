// The phone-screen preview that the editing pages embed: a label control that renders a
// background picture and its items (drawItem.h), placed in design pixels of the phone screen, at
// the size it shows (the display's scale included), pictures drawn from copies at that size. It
// keeps its items by element name, can render a part of the screen only, renders the screen at
// its design size for a capture saved as a JPEG and announces a capture that a page asked for
// after the next render. With mouse editing on, a
// press selects an item, a drag moves it or resizes it by a corner, and the release checks the
// new place (drawPreviewEditing.cpp); it plays the pendants' animations on a 20 ms control timer
// (drawPreviewPlayback.cpp).
#pragma once

#include <cairo.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editkit/canvas/lockElementRecord.h"
#include "editkit/canvas/shownPicture.h"
#include "model/utils/stringMap.h"
#include "platform/duilib/labelUI.h"
#include "platform/gdiplus/color.h"
#include "ui/duiNames.h"
#include "ui/previewCanvas.h"

namespace zth::gdiplus {
class Graphics;
}

class CDrawItem;
class CDrawPendant;
class ChargePictureAccess;

class CDrawPreview : public CLabelUI, public INotifyUI, public IMessageFilterUI, public PreviewCanvas {
public:
    // The design width and height (1080 and 1920 or 2160); with `registered` the canvas listens to
    // its paint manager's notifications and messages.
    CDrawPreview(int designWidth, int designHeight, bool registered);
    ~CDrawPreview() override;

    LPCTSTR GetClass() const override;
    void DoInit() override;
    // Renders into the control's rectangle, then the control's own decoration.
    void DoPaint(HDC hDC, const RECT& rcPaint) override;
    // The whole picture is rendered again at the next paint. The items and the pages ask the
    // canvas itself for a repaint; the control's own Invalidate (its layout's) changes no content.
    void Invalidate();
    // Hiding the canvas, or what holds it (its page), ends a playback run as stopping it does and
    // tells the run's stop target as the run's own end does.
    void SetVisible(bool bVisible = true) override;
    void SetInternVisible(bool bVisible = true) override;
    // The playback's timer, then, with mouse editing on, press, drag and release.
    void DoEvent(TEventUI& event) override;
    void Notify(TNotifyUI&) override {}
    LRESULT MessageHandler(UINT, WPARAM, LPARAM, bool&) override { return 0; }

    // Registry of element names. True when the name was registered already.
    bool registerItemName(const std::string& name);
    bool isNameRegistered(const std::string& name) const;
    void unregisterName(const std::string& name);
    // Stores the record under its registered name. A new name attaches the record's item; under
    // a name that has an entry, the same item only replaces the record, and another item takes
    // the old one's place (the old one is deleted). False, the item left with the caller, for a
    // record without item, with a negative rectangle value, or with an unregistered name.
    bool addItem(const LockElementRecord& record);
    // Attaches an item with no name (a pendant's part, a page's own overlay) unless it is there.
    void addChildItem(CDrawItem* item);
    CDrawItem* findItem(const std::string& name) const;
    // Whether the entry of the name holds an item made of this (non-empty) signature that still
    // stands on the entry's rectangle.
    bool holdsItem(const std::string& name, const std::string& signature) const;
    // The name of the first entry, in name order, that holds the item; empty for none.
    std::string getItemName(const CDrawItem* item) const;
    void setItemText(const std::string& name, const std::wstring& text);
    // Deletes the entry's item, erases the entry and forgets the name.
    void removeItem(const std::string& name) override;
    void removeItem(const LockElementRecord& record) { removeItem(record.name); }
    // Deletes an item of the canvas (clearing the selection when it is that one); an item not on
    // the canvas is left alone.
    void deleteItem(CDrawItem* item);
    // Takes the item off the canvas without deleting it; it stops being the selection and no
    // longer has the canvas as its owner.
    void removeEntryOfItem(CDrawItem* item);
    void removeAllItems();
    void setSelection(CDrawItem* item) { _selection = item; }
    // The number under the key of an element's attributes: its leading decimal digits, 0 for
    // none or a missing key, clamped into the canvas's range (canvasGeometry.h).
    static int getEntryNumber(const StringMap& attributes, const std::string& key);
    CDrawItem* getSelection() const { return _selection; }

    // An existing file becomes the background; a missing one leaves none. The same file, not
    // changed since, changes nothing and asks for no repaint.
    void setBackgroundPicture(const std::wstring& path) override;
    // The background's file; empty for none.
    const std::wstring& backgroundPicture() const { return _backgroundPath; }
    // Registers the name and adds a fixed item drawing the picture over `rect`.
    void addFixedPicture(const std::string& name, const RECT& rect, const std::wstring& picture) override;
    void setScreenHeight1920();
    void setScreenHeight2160();
    void setDesignRect(int left, int top, int right, int bottom) {
        const RECT rect{left, top, right, bottom};
        if (rect == _designRect)
            return;
        _designRect = rect;
        ++_contentVersion;
    }
    RECT designRect() const { return _designRect; }
    // In region mode only `paintRegion` of the background is rendered, at the bitmap's origin.
    void setPaintRegion(bool regionMode, int left, int top, int right, int bottom);
    RECT getPaintRegion() const { return _paintRegion; }
    // The background at its own size in place of the 110 % zoom.
    void setExactBackground(bool on) {
        if (on == _exactBackground)
            return;
        _exactBackground = on;
        ++_contentVersion;
    }
    void setMouseEditing(bool on) { _mouseEditing = on; }
    void setNotifyEnabled(bool on) { _notifyEnabled = on; }
    // Called each time the selection goes without another taking its place: its item taken off
    // the canvas, or a press beside every item. Null for none.
    void setOnSelectionDropped(std::function<void()> handler) { _onSelectionDropped = std::move(handler); }
    // Proportions are kept while resizing only for the value 1.
    void setConstrainProportions(int value) { _constrainProportions = value == 1; }

    // The topmost item under a window point; null for none. The selection, while a corner of it
    // is being dragged, reaches 10 design pixels beyond its bounds.
    CDrawItem* hitTest(int x, int y) const;
    // Starts a drag of the item at a window point: a corner within reach is resized, with its two
    // edges; elsewhere the item is moved.
    void beginDrag(CDrawItem* item, int x, int y);
    // Placement tests in design pixels. `code` gets 1 for a reserved zone, 2 for an overlap with
    // another area-checked item, 3 for a place outside the screen (GetAreaWarningKey's codes).
    bool checkZones(const RECT& rect, int& code) const;
    // The zones, then every area-checked item but the selection.
    bool checkItemPlacement(const RECT& rect, int& code) const;
    // The zones, then every area-checked item of another element id, the selection included.
    bool checkItemPlacementExcept(const RECT& rect, int& code, int elementId) const;
    // Whether a, inside the screen, overlaps b with a positive area.
    bool overlapsOnScreen(const RECT& a, const RECT& b) const;
    // The screen of the open theme's version: 1080 x 2160 on the tall one, else 1080 x 1920.
    static bool isInsideScreen(const RECT& rect);
    static bool isInsideScreen1920(const RECT& rect);
    bool isOutsideHotZone(const RECT& rect) const;
    static bool isOutsideSafeZone(const RECT& rect);
    // Outside the hot zone and, on the tall screen, outside the safe zone.
    bool isOutsideReservedZones(const RECT& rect) const;
    // True but for a vertical-only item outside the swipe-up band.
    static bool isInUpUnlockArea(const CDrawItem* item);
    // Checks the selection's place after a drag; a refused one is warned about and the
    // selection (with its charge pictures) is put back where the press found it.
    bool validateSelectedPlacement();
    void moveSelection(int dx, int dy);
    // Moves the active edges by the delta, never below 25 x 25; with constrained proportions the
    // width follows the height by `ratio` (height / width).
    void resizeSelection(int dx, int dy, float ratio);

    // The lock screen's ten charge-level pictures, which follow an item bound to them, reached
    // through what the binding page lends (not owned; it outlives the canvas's use of it). Without
    // it the pictures stay as they are.
    static constexpr int kChargeImageCount = 10;
    void setChargePictures(ChargePictureAccess* pictures) { _chargePictures = pictures; }
    void moveChargeImages(int dx, int dy);
    // Height / width of each charge picture; 0 for an empty one or one without width.
    std::array<float, kChargeImageCount> buildChargeRatios() const;
    // Moves the active edges of every charge picture as resizeSelection does, keeps each one's
    // own proportions when constrained (limited to B's right edge) and centres it on (cx, cy).
    void resizeChargeImages(int dx, int dy, bool left, bool top, bool right, bool bottom, int cx, int cy,
                            bool constrain, const RECT& B);

    // Plays the pendants until all have finished (then `stopTarget` is told with
    // "Notify_Pendatn_Play_Stop_Msg") or until stopped or hidden. Starting while playing starts
    // anew; a hidden canvas does not start (its timer would tick for nobody).
    void startPlayback(CControlUI* stopTarget);
    // Ends a running playback silently; nothing while idle.
    void stopPlayback();
    void setPendantsPlaying(bool on);
    // A false flag ends a running playback, silently, at its next tick.
    void setStoredTextAndFlag(const std::wstring& text, bool flag);
    bool isPlaybackRunning() const { return _playbackRunning; }
    // Grows with every change made through the canvas: items added, removed or replaced, the
    // background, the design sizes and the settings of every item below (a setting that changes
    // nothing leaves it, and the canvas unpainted). Changes made on an item itself, the mouse
    // editing's moves and resizes and the playback's frames included, do not count.
    unsigned long long contentVersion() const { return _contentVersion; }
    // Text and shadow settings of every item.
    void setTextColor(zth::gdiplus::ARGB argb);
    void setShadowColor(zth::gdiplus::ARGB argb);
    void setShadowEnabled(bool on);
    void setItemsTintColor(zth::gdiplus::ARGB argb);
    // Every item but the tint-exempt ones.
    void setItemsTintEnabled(bool on);
    // Layer pictures of every item but the full-screen pictures and the status bar.
    void setItemsLayerPicture1(const std::wstring& path);
    void setItemsLayerPicture2(const std::wstring& path);
    void setItemsLayerPicture3(const std::wstring& path);

    // Renders the background and the items, the design rectangle scaled to the target rectangle
    // of the device context, at the device's pixels. A target without width or height renders
    // nothing. When only the playback's pendants moved since the last render of that size, only
    // the part of the picture they left and reached is rendered again, with the items that cross
    // it; the kept picture holds the rest.
    void paintBuffer(HDC hDC, const RECT& target);
    // Whether the render being made repaints part of the picture only.
    bool isRepaintingPart() const { return _repaintingPart; }
    // Renders the screen at its design size and saves it as a JPEG of the quality (0 to 100).
    // False when nothing was rendered yet or the file could not be written.
    bool captureToJpeg(const std::wstring& path, int quality);
    // Device pixels per design pixel of the render being made: what an item draws its pictures
    // at (1 for the design-size render of a capture).
    double pixelScaleX() const { return _pixelScaleX; }
    double pixelScaleY() const { return _pixelScaleY; }
    // The device pixels of the render being made: no item keeps a copy of a picture larger than
    // this. 0 x 0 between renders.
    SIZE renderPixels() const { return _renderPixels; }
    // The moment the render being made started, against which the items check the copies of
    // pictures they hold (PictureCache::current).
    const zth::gdiplus::PictureCache::Freshness& pictureCheck() const { return _pictureCheck; }
    // After the next render the canvas queues "Notify_ScreenCapture_VideoUnlockMsg" (kinds 3 and
    // 4) or "Notify_ScreenCapture_ChangeUnlockMsg" with the kind, once.
    void requestCapture(int kind, bool pending);

    // Whether a drag is reshaping the selection now, so that texts are laid out at each paint.
    bool isReshaping() const { return _resizing || _moved; }

    // Set by the lock-screen video pages: the background fills the full screen height.
    bool wallpaperMode = false;
    // Set by the icon pages and the video wallpaper page: as `wallpaperMode`, and in region mode
    // the region's source starts at x 385.
    bool iconWallpaperMode = false;

private:
    // The control timer that carries the playback's ticks, and its period.
    static constexpr UINT kPlaybackTimerId = 1;
    static constexpr UINT kPlaybackTickMs = 20;

    void attachItem(CDrawItem* item);
    // An item leaving the canvas stops being selected, dragged and played, and leaves the
    // registers of named preview items.
    void forgetItem(const CDrawItem* item);
    // Window point to design pixels; the point clamped into the view.
    POINT toDesign(POINT point) const;
    POINT clampToView(POINT point) const;
    void press(POINT point);
    void dragTo(POINT point);
    void release();
    void clearEdges();
    // Warns and puts the selection back to where the press found it; `virtualPos` goes through
    // the item's own setPos.
    void refusePlacement(const std::string& key, bool virtualPos);
    void queueNotify(const wchar_t* type);
    // One tick of the playback: restarts, the end, the repaint.
    void playbackTick();
    // Advances the playing pendants and asks for the repaint of the part of the picture that
    // those that changed left and reach; false when the kept picture cannot be repainted in part.
    bool invalidatePlayingPendants();
    // Whether the picture kept from the last render may be repainted in part.
    bool keptPictureCurrent() const;
    // Timer killed, pendants still, list empty.
    void endPlayback();
    // A run ended from outside its ticks (the canvas hidden): ended, and its stop target told once
    // the handling that hid the canvas is over.
    void endPlaybackUnseen();

    // Counts a change of what the canvas shows and asks for its repaint.
    void contentChanged();
    // The design height, repainted only when it changes.
    void setScreenHeight(int height);
    // Sets the value on every item whose own differs; true when one did.
    template <class Value>
    bool setOnItems(Value value, Value (CDrawItem::*get)() const, void (CDrawItem::*set)(Value));
    // Releases the surface of the last render.
    void releaseBuffer();
    // The design height a render shows.
    int bufferHeight() const;
    // Renders into the surface, whose user space is `scaleX` x `scaleY` per design pixel and whose
    // device pixels are `pixelScaleX` x `pixelScaleY` per design pixel.
    // With `part` (in the surface's pixels, before its device scale) only that part is rendered,
    // with the items that cross it; otherwise the whole picture, the place each item drew kept
    // when `keepDrawn`.
    void render(cairo_surface_t* surface, double scaleX, double scaleY, double pixelScaleX, double pixelScaleY,
                int designHeight, const RECT* part = nullptr, bool keepDrawn = false);
    // Every pixel of the picture: the background picture, transparent where it does not reach.
    void paintBackground(zth::gdiplus::Graphics& graphics, int bitmapHeight);
    // Elements in order of their ids, then the top and always-on-top items last.
    void reorderItems();
    void setItemsLayerPicture(int layer, const std::wstring& path);

    RECT _designRect;
    RECT _viewRect{0, 0, 0, 0};
    RECT _savedBounds{0, 0, 0, 0};
    // The last render, in the device pixels of the control; the next render of that size draws
    // into it again.
    cairo_surface_t* _shown = nullptr;
    bool _rendered = false;
    double _pixelScaleX = 1;
    double _pixelScaleY = 1;
    SIZE _renderPixels{0, 0};
    zth::gdiplus::PictureCache::Freshness _pictureCheck;
    ShownPicture _background;
    // What the kept picture was rendered for: the content's version and the design-to-pixel
    // scales; and whether something asked for a whole new one since.
    unsigned long long _shownVersion = 0;
    double _shownScaleX = 0;
    double _shownScaleY = 0;
    bool _wholeRepaint = true;
    // The part of the kept picture to render again (the surface's pixels); empty for none.
    RECT _damage{0, 0, 0, 0};
    bool _repaintingPart = false;
    unsigned long long _contentVersion = 0;
    std::wstring _backgroundPath;
    // The background file's state when it was set ("-" for none).
    std::string _backgroundStamp = "-";
    POINT _lastPoint{0, 0};
    bool _regionMode = false;
    RECT _paintRegion;
    bool _moving = false;
    bool _resizing = false;
    bool _moved = false;
    bool _constrainProportions = false;
    CDrawItem* _selection = nullptr;
    bool _notifyEnabled = false;
    std::function<void()> _onSelectionDropped;
    std::vector<CDrawItem*> _items;
    std::vector<CDrawPendant*> _playbackList;
    std::map<std::string, LockElementRecord> _entries;
    std::vector<std::string> _registeredNames;
    bool _edgeLeft = false;
    bool _edgeRight = false;
    bool _edgeTop = false;
    bool _edgeBottom = false;
    bool _mouseEditing = false;
    bool _registered;
    bool _cornerTopLeft = false;
    bool _cornerTopRight = false;
    bool _cornerBottomLeft = false;
    bool _cornerBottomRight = false;
    zth::gdiplus::ARGB _defaultTextColor = 0xFF000000;
    zth::gdiplus::ARGB _defaultShadowColor = 0x80000000;
    bool _capturePending = false;
    int _captureKind = 0;
    bool _exactBackground = false;
    // What a refused drag of a group-bound item puts back: its picture rectangle and the charge
    // pictures' coordinates at the press.
    RECT _savedPictureRect{0, 0, 0, 0};
    std::array<StringMap, kChargeImageCount> _savedChargeImages;
    ChargePictureAccess* _chargePictures = nullptr;
    bool _playbackRunning = false;
    bool _playbackTimerSet = false;
    CControlUI* _stopTarget = nullptr;
    std::wstring _storedText;
};
