// The pendant list panel's work on the preview canvas: the pendants it draws, takes off and draws
// anew, the modified pendant's picture, and the playback of the shown pendants' first animations.
#include "lockscreen/amazing/resEditPendantShowList.h"

#include <algorithm>

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/defaultLockExplain.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAnimationAttributes.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/previewSignature.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/pendantPlayButton.h"
#include "lockscreen/pendants/sourcePendantAnimation.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/utils/textUtils.h"
#include "ui/uiHelpers.h"

namespace {

// The canvas name of a pendant, also the key of its entry.
std::string keyOf(const PendantRecord& record) {
    // Display index and name together make the key, so moving or renaming a pendant changes it and
    // its entry has to be made anew.
    return PendantKey(record.displayIndex, WstringToUtf8(record.name));
}

// What the pendant's item is made of: its place, its picture file, whether it only moves and
// whether it is locked.
std::string signatureOf(const PendantRecord& record, const RECT& rect, bool framesOnly, bool locked) {
    // Equal strings mean the drawn item can stay, so anything that changes how the item is built
    // has to be part of it. A frames-only pendant that is not locked ends in "|frames|".
    return RectText(rect) + '|' + PictureFileState(record.picturePath) + (framesOnly ? "|frames" : "|") +
           (locked ? "|locked" : "|");
}

}  // namespace

bool CResEditPendantShowList::addPendantToPreview(int row, const PendantRecord& record) {
    bool changed = false;
    // Without a canvas or entries nothing is drawn, yet the row's record is still marked as shown
    // at the end.
    if (_canvas != nullptr && _entries != nullptr && recordOfRow(row) != nullptr) {
        LockElementRecord entry;
        entry.rect = CanvasRectOfSize(record.x, record.y, record.width, record.height);
        entry.elementId = record.displayIndex;
        entry.name = keyOf(record);
        const bool framesOnly = IsFrameAnimationName(record.kindLabel);
        // In use under a visibility other than always; a pendant only previewed, or always
        // visible, stays unlocked.
        const bool locked = record.inUse && record.visibilityOption != kVisibilityAlways;
        entry.signature = signatureOf(record, entry.rect, framesOnly, locked);
        if (_canvas->holdsItem(entry.name, entry.signature)) {
            setRecordShown(row, true);
            return false;
        }
        // Drawn of another record: that item goes, the new one takes its name.
        if (_canvas->findItem(entry.name) != nullptr) {
            // Stopped before the item goes, since the run may be animating that very item.
            if (_playing)
                stopPlayback();
            _canvas->removeItem(entry.name);
            _entries->erase(Utf8ToWstring(entry.name));
        }
        changed = true;
        auto* item = new CDrawPendant(PendantEffect::Still, entry.rect.left, entry.rect.top, entry.rect.right, entry.rect.bottom);
        item->pageValue = kLockElementPendant;
        item->elementId = entry.elementId;
        // A wallpaper pendant is a plain item; one of frames only moves.
        if (framesOnly)
            item->pageMark = CDrawItem::PageMark::UnlockerFramePendant;
        item->setImagePath(record.picturePath);
        if (locked)
            item->setLocked();
        entry.item = item;
        // A true result means the name was taken. The item passes to the canvas only when addItem
        // succeeds; on both other paths it is deleted here, and after a failed add the name is
        // released so that a later try can use it.
        if (_canvas->registerItemName(entry.name)) {
            // Drawn already: no second item under the name.
            delete item;
        } else if (_canvas->addItem(entry)) {
            _entries->insert_or_assign(Utf8ToWstring(entry.name), entry);
        } else {
            _canvas->unregisterName(entry.name);
            delete item;
        }
    }
    setRecordShown(row, true);
    return changed;
}

bool CResEditPendantShowList::removePreviewPendantsExcept(const std::set<std::wstring>& keys) {
    if (_canvas == nullptr || _entries == nullptr)
        return false;
    bool removed = false;
    for (auto entry = _entries->begin(); entry != _entries->end();) {
        if (keys.count(entry->first) != 0) {
            ++entry;
            continue;
        }
        // Reached only when something is really removed, so a call that keeps every entry lets the
        // playback run on.
        if (_playing)
            stopPlayback();
        _canvas->removeItem(entry->second.name);
        entry = _entries->erase(entry);
        removed = true;
    }
    return removed;
}

void CResEditPendantShowList::setRecordShown(int index, bool shown) {
    if (_records == nullptr)
        return;
    // Searches by id, not by position; deleteRow and swapRows keep the ids in step with the row
    // numbers. An id without a record changes nothing.
    const auto found = std::find_if(_records->begin(), _records->end(),
                                    [index](const PendantRecord& record) { return record.id == index; });
    if (found != _records->end())
        found->previewed = shown;
}

void CResEditPendantShowList::showRowInPreview(int row) {
    if (_records == nullptr)
        return;
    if (const PendantRecord* record = recordOfRow(row))
        addPendantToPreview(row, *record);
    if (_canvas != nullptr)
        _canvas->Invalidate();
}

LockElementRecord* CResEditPendantShowList::entryOfRow(int row) {
    if (_entries == nullptr)
        return nullptr;
    for (auto& [key, entry] : *_entries)
        if (entry.elementId == row)
            return &entry;
    return nullptr;
}

void CResEditPendantShowList::removePendantFromPreview(int row) {
    if (_canvas == nullptr || _entries == nullptr)
        return;
    if (_playing)
        stopPlayback();
    if (LockElementRecord* entry = entryOfRow(row)) {
        // Asked before the removal, while the item can still be compared with the selection.
        if (_canvas->getSelection() == entry->item)
            ShowDefaultLockExplain(false);
        // A copy, because the entry and its own string go with the erase.
        const std::string name = entry->name;
        _canvas->removeItem(name);
        _entries->erase(Utf8ToWstring(name));
    }
    _canvas->Invalidate();
}

void CResEditPendantShowList::rebuildPreview() {
    if (_playing)
        stopPlayback();
    if (_records == nullptr || _entries == nullptr || _canvas == nullptr)
        return;
    // Entries are taken off the canvas in this loop and cleared from the map afterwards; erasing
    // them inside the range loop would break its iterator.
    for (const auto& [key, entry] : *_entries)
        _canvas->removeItem(entry.name);
    _entries->clear();
    for (int row = 0; row < static_cast<int>(_records->size()); ++row) {
        const PendantRecord& record = (*_records)[row];
        // A pendant applied as always visible is drawn even if its record was not marked as shown,
        // and drawing it sets the mark. One in use under another visibility is drawn only when
        // marked.
        if (record.previewed ||
            (record.inUse && record.visibilityOption == kVisibilityAlways))
            addPendantToPreview(row, record);
    }
    _canvas->Invalidate();
}

void CResEditPendantShowList::clearPreviewEntries() {
    if (_entries == nullptr)
        return;
    if (_playing)
        stopPlayback();
    _entries->clear();
}

void CResEditPendantShowList::refreshModifiedPendant() {
    const PendantRecord* record = recordOfRow(_currentRow);
    if (_canvas == nullptr || _entries == nullptr || record == nullptr || !_modifying ||
        record->displayIndex != _currentRow)
        return;
    const auto found = _entries->find(Utf8ToWstring(keyOf(*record)));
    if (found == _entries->end() || found->second.item == nullptr)
        return;
    found->second.item->setImagePath(record->picturePath);
    // Used up by one refresh; the early returns above leave the flag set.
    _modifying = false;
    _canvas->Invalidate();
}

void CResEditPendantShowList::stopPlayback() { stopPendantPreview(_canvas, _playing, _playButton); }

void CResEditPendantShowList::togglePlayback() {
    if (_playButton == nullptr || _canvas == nullptr || _entries == nullptr || _records == nullptr)
        return;
    if (_playing) {
        stopPlayback();
        return;
    }
    bool any = false;
    // preparePlayback stands on the left of the "or", so it runs for every shown record; the other
    // order would skip the rest after the first success.
    for (PendantRecord& record : *_records)
        if (record.previewed)
            any = preparePlayback(record) || any;
    if (!any)
        return;
    // Set before the canvas starts, so a stop message arriving during startPlayback clears it for
    // good and is not overwritten afterwards.
    _playing = true;
    setPlayButtonText(_playButton, true);
    _canvas->startPlayback(this);
}

bool CResEditPendantShowList::preparePlayback(PendantRecord& record) {
    LockElementRecord* entry = entryOfRow(record.id);
    if (entry == nullptr || entry->item == nullptr)
        return false;
    // Every item of the entries is a pendant this panel made.
    auto* item = static_cast<CDrawPendant*>(entry->item);
    _canvas->addChildItem(item);
    const RECT bounds = item->getBounds();
    item->setGeometry(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    loadPendantAnimations(record, item);
    // Clears what an earlier run left, so pressing play again does not add the animation twice.
    // The record keeps the full list, but only its first animation is handed to the item.
    item->clearAnimations();
    if (!record.animations.empty()) {
        const PendantAnimation& first = record.animations.front();
        if (first.type == PendantEffect::Frames)
            item->setFramePictures(loadFramePictures(record));
        item->addAnimation(first);
    }
    // True also for a pendant without animations, so such a pendant alone is enough to start
    // playback.
    return true;
}

void CResEditPendantShowList::loadPendantAnimations(PendantRecord& record, CDrawPendant* item) {
    AmazingLayoutAccess access;
    access.setListKind(record.layerKind);
    const int d = record.displayIndex;
    // The layout keeps the repeat interval and the delay on the animation set; an animation's own
    // values come first.
    StringMap timing;
    access.getPendantAnimationSet(d, timing);
    std::vector<PendantAnimation> animations;
    bool timed = false;
    const std::int32_t count = access.getPendantAnimationCount(d);
    for (std::int32_t n = 0; n < count; ++n) {
        StringMap attrs;
        std::uint32_t bit = 0;
        access.getPendantAnimation(d, n, attrs, bit);
        int delay = 0;
        GetPendantIntAttr(&timing, "delay", delay);
        // Read second into the same variable so that the animation's value wins: a delay of 200 on
        // the set and 50 on the animation gives 50; without one on the animation 200 stays.
        GetPendantIntAttr(&attrs, "delay", delay);
        // Frames are told by the model's bit: a frame animation need not say "oneShot".
        if (bit == PendantEffectBit(PendantEffect::Frames) || attrs.count("oneShot") != 0) {
            PendantAnimation frames;
            frames.type = PendantEffect::Frames;
            animations.push_back(frames);
            // The first argument is true only when oneShot is written as "false"; a missing
            // attribute reads as empty and gives false.
            item->setPlaybackOptions(attrs["oneShot"] == "false", delay);
            continue;
        }
        PendantAnimation animation;
        for (const auto& [key, value] : attrs)
            ParseAnimationAttribute(animation, key, value);
        animations.push_back(animation);
        // Only the first animation that is not frames sets the timing; later ones are still
        // collected. The interval is -1 when neither map has one.
        if (!timed) {
            int interval = -1;
            GetPendantIntAttr(&timing, "interval", interval);
            GetPendantIntAttr(&attrs, "interval", interval);
            item->setTiming(interval, delay, 0);
            timed = true;
        }
    }
    // Replaces the whole list, so each start of playback works from the layout's present
    // animations and not from earlier ones.
    record.animations = std::move(animations);
}

std::vector<PictureItemInfo> CResEditPendantShowList::loadFramePictures(const PendantRecord& record) const {
    std::vector<PictureItemInfo> frames = ReadSourcePendantFrames(record.displayIndex);
    // The frame list ends with the pendant's own picture.
    PictureItemInfo own;
    own.filePath = record.picturePath;
    frames.push_back(own);
    return frames;
}
