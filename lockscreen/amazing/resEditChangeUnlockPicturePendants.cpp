// The wallpaper page's pendant side: the shared pendant set shown in the pendant list panel, the
// pendants that belong on the wallpaper drawn on the preview, a pendant chosen in the panel
// selected there, and a pendant moved there written back into the layout.
#include "lockscreen/amazing/resEditChangeUnlockPicture.h"

#include <set>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/checkThemePictureUpload.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"

namespace {

// Control name by which onPendantNotify recognises the panel's selection messages; the same
// message types from a sender with another name are left unhandled.
constexpr const wchar_t* kPanelName = L"ResEditChangeUnlockPicture_Item";

// The canvas name of a pendant, also the key of its entry.
std::wstring keyOf(const PendantRecord& record) {
    // Built from both the display index and the name, so changing either one gives the pendant a
    // different key and the entry under the old key no longer matches.
    return Utf8ToWstring(PendantKey(record.displayIndex, WstringToUtf8(record.name)));
}

}  // namespace

void CResEditChangeUnlockPicture::setPendantSet(UnlockPendantSet* set) {
    if (set == nullptr)
        return;
    // _pendantItems points into the set's own list rather than at a copy, so the set has to
    // outlive its use here. _pendantSet is assigned before showPendantListLayout, which reads it
    // to decide on visibility.
    set->refreshLabels();
    _pendantItems = &set->items();
    std::vector<int> always;
    set->collectByVisibility(kVisibilityAlways, always);
    _pendantSet = set;
    showPendantListLayout();
}

void CResEditChangeUnlockPicture::refreshPendantList() {
    // The list pointer is taken again before the panel gets it. Unlike bindPendantSet, this also
    // hands the panel a null list while no set has been given.
    if (_pendantSet != nullptr)
        _pendantItems = &_pendantSet->items();
    if (_panel != nullptr) {
        _panel->setData(_pendantItems, &_previewEntries);
        _panel->reload();
        _panel->refreshModifiedPendant();
    }
    showPendantListLayout();
}

void CResEditChangeUnlockPicture::clearPreviewPendants() {
    if (_panel != nullptr)
        _panel->clearPreviewEntries();
}

void CResEditChangeUnlockPicture::bindPendantSet() {
    // Passing the page's own set back in repeats the label refresh and renews _pendantItems;
    // before the first set arrives it does nothing.
    setPendantSet(_pendantSet);
    if (_pendantItems != nullptr && _pendantSet != nullptr && _panel != nullptr)
        _panel->setData(_pendantItems, &_previewEntries);
    showPendantListLayout();
}

void CResEditChangeUnlockPicture::refreshPendantSide() {
    bindPendantSet();
    if (_pendantItems != nullptr && _pendantSet != nullptr && _panel != nullptr)
        _panel->reload();
}

void CResEditChangeUnlockPicture::showPendantListLayout() {
    if (_pendantListLayout != nullptr)
        _pendantListLayout->SetVisible(_pendantSet != nullptr && !_pendantSet->items().empty());
}

void CResEditChangeUnlockPicture::createPreviewPendants() {
    // Only pendants that are new, changed or gone change the preview; the others stay drawn.
    bool changed = false;
    // Collects the keys of the pendants that belong on the canvas, adding each one, then lets the
    // panel remove the entries outside that collection. If no pendant qualifies, the collection is
    // empty and every entry is to go.
    if (_pendantItems != nullptr && _panel != nullptr) {
        _panel->setData(_pendantItems, &_previewEntries);
        std::set<std::wstring> shown;
        for (int i = 0; i < static_cast<int>(_pendantItems->size()); ++i) {
            const PendantRecord& record = (*_pendantItems)[static_cast<std::size_t>(i)];
            if (record.previewed || record.visibilityOption == kVisibilityAlways) {
                shown.insert(keyOf(record));
                // The call stands left of the || on purpose: with `changed` first,
                // short-circuiting would skip every pendant after the first one that changed
                // something. The removal below follows the same order.
                changed = _panel->addPendantToPreview(i, record) || changed;
            }
        }
        changed = _panel->removePreviewPendantsExcept(shown) || changed;
    }
    // The rows are reloaded even without a canvas; only the wallpaper steps below need one.
    if (_panel != nullptr)
        _panel->reload();
    if (_preview == nullptr)
        return;
    _preview->setNotifyEnabled(true);
    const std::wstring wallpaper = GetUnlockWallpaperPath();
    CheckThemePictureUpload(wallpaper, _preview, kThemePictureLockWallpaper);
    refreshSingleWallpaperCell();
    showFirstWallpaper();
    if (changed)
        _preview->Invalidate();
}

void CResEditChangeUnlockPicture::removePreviewPendants() {
    if (_preview == nullptr)
        return;
    // The canvas items are taken out through their entries, so the map can be cleared only after
    // this loop. Without a canvas the map is left as it is.
    for (const auto& [key, entry] : _previewEntries)
        _preview->removeItem(entry);
    _preview->Invalidate();
    _previewEntries.clear();
}

bool CResEditChangeUnlockPicture::onPendantNotify(TNotifyUI& msg) {
    // Selections are matched by the sender's name, moves and resizes by type alone, and the
    // remaining messages must come from this page itself. True means the message was recognised,
    // even if its handler found nothing to do.
    if ((msg.sType == kListBodySelectItem || msg.sType == kNotifyPictureShowPendantListInfo) &&
        msg.pSender->GetName() == kPanelName) {
        selectPendantInPreview();
    } else if (msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem) {
        onPreviewItemMoved(reinterpret_cast<CDrawItem*>(msg.wParam));
    } else if (msg.pSender == this && msg.sType == kNotifyCreatePendantInPreViewUnlockWallPaper) {
        // Emptying the map first makes the following creation draw every pendant anew instead of
        // only the changed ones.
        removePreviewPendants();
        createPreviewPendants();
    } else if (msg.pSender == this && msg.sType == kNotifyDelPendantPreView) {
        removePreviewPendants();
    } else if (msg.pSender == this && msg.sType == kNotifyRefreshPendantListInfoMsg) {
        showPendantListLayout();
    } else {
        return false;
    }
    return true;
}

void CResEditChangeUnlockPicture::selectPendantInPreview() {
    if (_panel == nullptr || _preview == nullptr)
        return;
    // The panel's current record is turned into a key, since entries are found by key and not by
    // row. A chosen pendant that is not on the canvas matches no entry, so the others are merely
    // deselected.
    const std::wstring chosen = keyOf(*_panel->currentItem());
    for (auto& [key, entry] : _previewEntries) {
        if (entry.item == nullptr)
            continue;
        if (key != chosen) {
            entry.item->setSelected(false);
            continue;
        }
        // Without a position panel the chosen item is not selected either.
        if (_positionFrame == nullptr)
            continue;
        // The canvas's current selection may be something other than a pendant, which this loop
        // over the entries would not reach.
        if (CDrawItem* selection = _preview->getSelection())
            selection->setSelected(false);
        ShowLockElementExplain(entry.item, false);
        paintManager()->SendNotify(this, kNodfiySendMsgSelectItem, reinterpret_cast<WPARAM>(entry.item), 0);
        entry.item->setSelected(true);
        StringMap values = RectAttributes(entry.item->getBounds());
        _positionFrame->setValues(values);
    }
    _preview->Invalidate();
}

void CResEditChangeUnlockPicture::onPreviewItemMoved(CDrawItem* item) {
    // Fixed items are never written back. An item that matches none of the page's entries falls
    // through the loop and changes nothing.
    if (item == nullptr || item->isFixed() || _pendantItems == nullptr || _pendantSet == nullptr)
        return;
    for (const auto& [key, entry] : _previewEntries) {
        if (entry.item != item)
            continue;
        ShowLockElementExplain(item, false);
        const RECT bounds = item->getBounds();
        for (PendantRecord& record : *_pendantItems) {
            if (keyOf(record) != key)
                continue;
            // The record stores a position and a size, the canvas item its edges: bounds of left
            // 100, top 200, right 340, bottom 260 become x 100, y 200, width 240, height 60. The
            // write below is given only the display index, so the record must be updated first.
            record.x = bounds.left;
            record.y = bounds.top;
            record.width = bounds.right - bounds.left;
            record.height = bounds.bottom - bounds.top;
            // A move the layout refuses is drawn again from the layout read back.
            _pendantSet->writeElementsGeometry({record.displayIndex});
            break;
        }
        // The refresh hands the panel the very map being looped over, so the function returns
        // right after it instead of advancing the iterator.
        refreshPendantSide();
        return;
    }
}
