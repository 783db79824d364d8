// The preview canvas: registry, settings, render and capture.
#include "editkit/canvas/drawPreview.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/previewItemRegistry.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/gdiplus/bitmap.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/imageEncoders.h"
#include "platform/sys/utf.h"
#include "platform/win/gdi.h"
#include "ui/notifyTypes.h"
#include "ui/pictureDrawing.h"

using zth::gdiplus::Graphics;

namespace {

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
constexpr int kWideWallpaperCut = 67;
// Lock-screen kinds whose capture is the video lock screen's.
constexpr int kVideoCaptureKinds[] = {3, 4};
// Items whose bottom edge lies here are the full-screen pictures and the status bar: they take
// no layer pictures.
constexpr LONG kFullScreenBottom = 2160;
constexpr LONG kStatusBarBottom = 75;

zth::gdiplus::ClassId jpegEncoder() {
    for (const zth::gdiplus::ImageEncoderInfo& info : zth::gdiplus::kImageEncoders)
        if (std::wstring(info.mimeType) == L"image/jpeg")
            return info.classId;
    return {};
}

}  // namespace

CDrawPreview::CDrawPreview(int designWidth, int designHeight, bool registered)
    : _designRect{0, 0, designWidth, designHeight},
      _paintRegion{static_cast<int>(designWidth * 0.25), static_cast<int>(designHeight * 0.5),
                   static_cast<int>(designWidth * 0.25) + kRegionWidth,
                   static_cast<int>(designHeight * 0.5) + kRegionHeight},
      _registered(registered) {}

CDrawPreview::~CDrawPreview() {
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
    if (_registered && m_pManager != nullptr) {
        m_pManager->AddNotifier(this);
        m_pManager->AddMessageFilter(this);
    }
}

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
    _entries[record.name] = record;
    ++_contentVersion;
    return true;
}

void CDrawPreview::attachItem(CDrawItem* item) {
    if (item == nullptr)
        return;
    item->setOwner(this);
    item->setZOrder(static_cast<int>(_items.size()));
    _items.push_back(item);
    ++_contentVersion;
}

void CDrawPreview::addChildItem(CDrawItem* item) {
    if (item == nullptr)
        return;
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

void CDrawPreview::removeItem(const std::string& name) {
    const auto entry = _entries.find(name);
    if (entry == _entries.end())
        return;
    deleteItem(entry->second.item);
    _entries.erase(entry);
    unregisterName(name);
    ++_contentVersion;
}

void CDrawPreview::deleteItem(CDrawItem* item) {
    const auto found = std::find(_items.begin(), _items.end(), item);
    if (found == _items.end())
        return;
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
    // No selection, drag or playback outlives its place on the canvas.
    forgetItem(item);
}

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
        _moving = false;
        _resizing = false;
        _moved = false;
        clearEdges();
        _cornerTopLeft = _cornerTopRight = _cornerBottomLeft = _cornerBottomRight = false;
    }
    std::erase_if(_playbackList, [item](const CDrawPendant* pendant) { return pendant == item; });
    PreviewItemRegistry::forgetEverywhere(item);
}

int CDrawPreview::getEntryNumber(const StringMap& attributes, const std::string& key) {
    const auto found = attributes.find(key);
    return found == attributes.end() ? 0 : std::atoi(found->second.c_str());
}

void CDrawPreview::setBackgroundPicture(const std::wstring& path) {
    std::error_code error;
    const bool exists = std::filesystem::exists(zth::sys::wideToUtf8(ResolveModulePath(path)), error);
    _backgroundPath = exists ? path : std::wstring();
    contentChanged();
}

void CDrawPreview::addFixedPicture(const std::string& name, const RECT& rect, const std::wstring& picture) {
    registerItemName(name);
    auto* item = new CDrawItem(rect.left, rect.top, rect.right, rect.bottom);
    item->setImagePath(picture);
    item->setFixed(true);
    if (!addItem({rect, name, item}))
        delete item;
}

void CDrawPreview::setScreenHeight1920() {
    _designRect.bottom = kScreenHeight1920;
    contentChanged();
}

void CDrawPreview::setScreenHeight2160() {
    _designRect.bottom = kScreenHeight2160;
    contentChanged();
}

void CDrawPreview::setPaintRegion(bool regionMode, int left, int top, int right, int bottom) {
    _regionMode = regionMode;
    _paintRegion = {left, top, right, bottom};
    ++_contentVersion;
}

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
    if (setOnItems(argb, &CDrawItem::getTextColor, &CDrawItem::setTextColor) || changed)
        contentChanged();
}

void CDrawPreview::setShadowColor(zth::gdiplus::ARGB argb) {
    const bool changed = _defaultShadowColor != argb;
    _defaultShadowColor = argb;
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

void CDrawPreview::requestCapture(int kind, bool pending) {
    _captureKind = kind;
    _capturePending = pending;
}

void CDrawPreview::contentChanged() {
    ++_contentVersion;
    Invalidate();
}

void CDrawPreview::releaseBuffer() {
    if (_memoryDC != nullptr)
        zth::win::DeleteDC(_memoryDC);
    if (_bufferBitmap != nullptr)
        zth::win::DeleteObject(_bufferBitmap);
    _memoryDC = nullptr;
    _bufferBitmap = nullptr;
    _bufferSize = SIZE{0, 0};
}

int CDrawPreview::bufferHeight() const {
    const bool fullHeight = !_regionMode && g_currentTheme != nullptr && (wallpaperMode || iconWallpaperMode) &&
                            g_currentTheme->getVersion() == kVersionVexo91;
    return fullHeight ? kScreenHeight2160 : _designRect.bottom;
}

void CDrawPreview::paintBuffer(HDC hDC, const RECT& target) {
    const int targetWidth = target.right - target.left;
    const int targetHeight = target.bottom - target.top;
    const int bitmapWidth = _designRect.right;
    const int bitmapHeight = bufferHeight();
    if (targetWidth <= 0 || targetHeight <= 0 || bitmapWidth <= 0 || bitmapHeight <= 0)
        return;
    // A render of the same size draws over the last one, cleared: a new bitmap of this size
    // costs its allocation and the first touch of every page of it.
    const bool reused = _bufferBitmap != nullptr && _bufferSize.cx == bitmapWidth && _bufferSize.cy == bitmapHeight;
    if (!reused) {
        releaseBuffer();
        _memoryDC = zth::win::CreateCompatibleDC(hDC);
        _bufferBitmap = zth::win::CreateCompatibleBitmap(hDC, bitmapWidth, bitmapHeight);
        zth::win::SelectObject(_memoryDC, _bufferBitmap);
        _bufferSize = SIZE{bitmapWidth, bitmapHeight};
    }
    {
        Graphics graphics(zth::win::GetBitmapSurface(_bufferBitmap));
        if (reused)
            graphics.Clear(zth::gdiplus::Color(0, 0, 0, 0));
        paintBackground(graphics, bitmapHeight);
        reorderItems();
        for (CDrawItem* item : _items)
            if (item != nullptr)
                item->paint(graphics);
    }
    zth::win::SetStretchBltMode(hDC, zth::win::HALFTONE);
    zth::win::StretchBlt(hDC, target.left, target.top, targetWidth, targetHeight, _memoryDC, 0, 0, bitmapWidth,
                         bitmapHeight, zth::win::SRCCOPY);
    if (_capturePending) {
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

void CDrawPreview::paintBackground(Graphics& graphics, int bitmapHeight) {
    const std::wstring path = ResolveModulePath(_backgroundPath);
    zth::gdiplus::Image picture(zth::sys::wideToUtf8(path));
    if (picture.GetLastStatus() != zth::gdiplus::Ok)
        return;
    const int pw = static_cast<int>(picture.GetWidth());
    const int ph = static_cast<int>(picture.GetHeight());
    if (_regionMode) {
        const int rw = _paintRegion.right - _paintRegion.left;
        const int rh = _paintRegion.bottom - _paintRegion.top;
        const int sourceX = iconWallpaperMode ? kIconRegionSourceX : static_cast<int>(_paintRegion.left);
        graphics.DrawImage(&picture, zth::gdiplus::Rect{0, 0, rw, rh}, sourceX, _paintRegion.top, rw, rh);
        return;
    }
    if (pw == kPhoneWidth && (ph == kScreenHeight1920 || ph == kScreenHeight2160)) {
        if (wallpaperMode || iconWallpaperMode) {
            if (g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91)
                DrawImageFileScaled(kWideWallpaperWidth, kScreenHeight2160, kWideWallpaperCut, 0, &graphics, path,
                                    kPhoneWidth, kScreenHeight2160);
            else
                DrawImageFileScaled(kPhoneWidth, kScreenHeight1920, 0, 0, &graphics, path, kPhoneWidth,
                                    kScreenHeight1920);
        } else if (_exactBackground) {
            graphics.DrawImage(&picture, 0, 0);
        } else {
            // A 110 % zoom, cut in the middle.
            DrawImageFileScaled(static_cast<int>(pw * 1.1), static_cast<int>(ph * 1.1), static_cast<int>(pw * 0.05),
                                static_cast<int>(ph * 0.05), &graphics, path, pw, ph);
        }
    } else if (pw == kHomeWallpaperWidth) {
        graphics.DrawImage(&picture, zth::gdiplus::Rect{0, 0, kPhoneWidth, bitmapHeight}, (pw - kPhoneWidth) / 2, 0,
                           kPhoneWidth, bitmapHeight);
    }
}

void CDrawPreview::reorderItems() {
    // The elements take the places the elements hold, in order of their ids.
    std::vector<std::size_t> places;
    std::vector<CDrawItem*> elements;
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (_items[i] != nullptr && _items[i]->elementId != -1) {
            places.push_back(i);
            elements.push_back(_items[i]);
        }
    std::stable_sort(elements.begin(), elements.end(),
                     [](const CDrawItem* a, const CDrawItem* b) { return a->elementId < b->elementId; });
    for (std::size_t i = 0; i < places.size(); ++i)
        _items[places[i]] = elements[i];

    const auto onTop = [](const CDrawItem* item) { return item != nullptr && item->getZOrder() == CDrawItem::kTopZOrder; };
    const auto firstOnTop = std::find_if(_items.begin(), _items.end(), onTop);
    const auto topCount = std::count_if(_items.begin(), _items.end(), onTop);
    if (firstOnTop != _items.end() && firstOnTop - _items.begin() != static_cast<std::ptrdiff_t>(_items.size()) - topCount)
        std::stable_partition(_items.begin(), _items.end(), [&](const CDrawItem* item) { return !onTop(item); });
    std::stable_partition(_items.begin(), _items.end(),
                          [](const CDrawItem* item) { return item == nullptr || !item->alwaysOnTop; });
}

bool CDrawPreview::captureToJpeg(const std::wstring& path, int quality) {
    if (_bufferBitmap == nullptr)
        return false;
    zth::gdiplus::Bitmap picture(zth::win::GetBitmapSurface(_bufferBitmap));
    return picture.GetLastStatus() == zth::gdiplus::Ok && picture.Save(path, jpegEncoder(), quality) == zth::gdiplus::Ok;
}
