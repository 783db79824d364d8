// A reminder list's answers to the controls of its row and to the page: colour, font size,
// alignment, style, the pendants shown with a message reminder, the battery pictures and the
// selection of the reminder's preview.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/colours/colorPick.h"
#include "editkit/colours/fontSizeCombo.h"
#include "editkit/pictures/zResPicturePage.h"
#include "lockscreen/shared/combo.h"
#include "lockscreen/actions/endPendantItems.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantFileName.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/resPendantDlg.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "lockscreen/reminders/remindInfoList.h"
#include "lockscreen/reminders/remindInfoListItem.h"
#include "lockscreen/reminders/reminderModel.h"
#include "lockscreen/reminders/reminderPreviewItems.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/comboUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/checkUploadImage.h"
#include "ui/colorHelpers.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zListView.h"

namespace {

// Any other answer from the pendant picker ends choosePendants before a tick is applied, so the
// preview, the chosen ids and the theme stay as they were.
constexpr int kPickerOk = 1;
// Rows 0 to 3 pass the check in onRowControlEvent, which also holds the row against the size of
// rowKeys.
constexpr int kLastRow = 3;
// Where a battery picture goes while no charge level has a place: centred at x 540.
constexpr int kScreenCentreX = 540;
// A top edge, not a centre: the picture's height does not enter into y, while x is worked out from
// half its width.
constexpr int kBatteryY = 640;
constexpr int kBatteryYTall = 720;

// The reminder key of each list's row, as the list view names the selected row.
const std::pair<const wchar_t*, const char*> kRowKeys[] = {{L"ChargingRemind", "system.charge.text"},
                                                           {L"UnReadMms", "system.message.text"},
                                                           {L"UnReadPhone", "system.call.text"},
                                                           {L"PicSample", "battery"}};

// The canvas item and its entry in pendantRecords are both filed under this key, so adding and
// removing a pendant must build it here to meet the same item.
std::string pendantPreviewKey(const PendantRecord& pendant) {
    return PendantKey(pendant.displayIndex, WstringToUtf8(pendant.name));
}

// The error code keeps a missing path from throwing, and opening the file catches one that exists
// but cannot be read.
bool readable(const std::wstring& path) {
    std::error_code error;
    const std::string file = zth::sys::wideToUtf8(path);
    return std::filesystem::is_regular_file(file, error) && std::ifstream(file, std::ios::binary).good();
}

}  // namespace

// The answers are not exclusive: a move of a preview item or a row selection still goes on to
// onRowControlEvent, whose result is not used here.
void CRemindInfoList::Notify(TNotifyUI& msg) {
    if (msg.pSender == nullptr)
        return;
    LayoutEditAction action;
    const std::wstring name = msg.pSender->GetName().str();
    if ((msg.sType == kNodfiySendMsgMouseMoveItem || msg.sType == kNodfiySendMsgMouseSizeItem) &&
        (rowName == L"UnReadMms" || rowName == L"UnReadPhone"))
        onPendantPreviewMoved(msg);
    // Only the list whose row was selected answers, so that the selection is announced once.
    if (msg.sType == kListBodySelectItem && name == rowName)
        for (const auto& [row, key] : kRowKeys)
            if (name == row)
                selectPreviewItem(key);
    onRowControlEvent(msg, name);
}

// Gives true when the notification is not from a control of one of this list's rows, and false
// once it has passed the checks, even if no handler took it up.
bool CRemindInfoList::onRowControlEvent(TNotifyUI& msg, const std::wstring& name) {
    // The row is the cell above the sender that the sender carries as its tag; a tag is trusted
    // only so, as other controls carry numbers in theirs.
    // Every notification of the window comes here: the cell is looked for only under this list.
    bool inList = false;
    for (CControlUI* above = msg.pSender; above != nullptr && !inList; above = above->GetParent())
        inList = above == this;
    if (!inList)
        return true;
    CRemindInfoListItem* cell = nullptr;
    for (CControlUI* above = msg.pSender; above != nullptr && cell == nullptr; above = above->GetParent())
        cell = dynamic_cast<CRemindInfoListItem*>(above);
    if (cell == nullptr || msg.pSender->GetTag() != reinterpret_cast<UINT_PTR>(cell) ||
        cell->GetName() != rowName)
        return true;
    const int row = cell->rowIndex();
    // A cell keeps row -1 until it has been shown attributes, so it gets no further than this. The
    // handlers index rowKeys with the row and do not check it again.
    if (row < 0 || row > kLastRow || row >= static_cast<int>(rowKeys.size()))
        return true;
    if (msg.sType == DUI_MSGTYPE_CLICK) {
        onRowClick(msg, row, cell, name);
    } else if (msg.sType == DUI_MSGTYPE_ITEMSELECT) {
        // Both handlers hear of the selection, and each compares the sender with its own combo, so
        // at most one of them acts.
        onFontSizeSelected(msg, row, cell, name);
        onStyleSelected(msg, row, cell, name);
    } else if (msg.sType == DUI_MSGTYPE_TEXTCHANGED) {
        onFontSizeEdited(msg, row);
    } else if (msg.sType == DUI_MSGTYPE_KILLFOCUS && name == L"font1") {
        restoreTypedFontSize(cell, row);
    }
    return false;
}

// Runs on each change of the text, so a number typed digit by digit is stored at every step that
// reads as a size. The theme is written first; the combo and the preview item follow once the
// write has succeeded.
void CRemindInfoList::onFontSizeEdited(TNotifyUI& msg, int row) {
    CRemindInfoListItem* lastCell = lastRow();
    if (lastCell == nullptr || lastCell->fontSizeEdit == nullptr || msg.pSender != lastCell->fontSizeEdit)
        return;
    const std::string& key = rowKeys[row];
    // Only a positive whole number is written; the stored size stays meanwhile, and the edit
    // shows it again when left with another text.
    const int size = TypedFontSize(zth::sys::wideToUtf8(lastCell->fontSizeEdit->GetText().str()));
    if (size <= 0)
        return;
    const std::string text = std::to_string(size);
    if (writeTextAttribute(key, "size", text) != 0 || canvas == nullptr)
        return;
    if (lastCell->fontSizeCombo != nullptr)
        lastCell->fontSizeCombo->SetText(zth::sys::utf8ToWide(text).c_str());
    // A row without a text element gets a null item here: the size is stored, but there is nothing
    // on the canvas to change.
    if (CDrawItem* item = isTextRow() ? canvas->findItem(key) : nullptr) {
        item->setFontSize(size);
        canvas->Invalidate();
    }
}

// Text that reads as a size is left alone, since onFontSizeEdited has dealt with it while it was
// typed. Otherwise the size is read back from the theme; if that fails, the edit keeps its text.
void CRemindInfoList::restoreTypedFontSize(CRemindInfoListItem* cell, int row) {
    if (cell->fontSizeEdit == nullptr || TypedFontSize(zth::sys::wideToUtf8(cell->fontSizeEdit->GetText().str())) > 0)
        return;
    StringMap attributes;
    if (readTextAttributes(rowKeys[row], attributes))
        cell->fontSizeEdit->SetText(zth::sys::utf8ToWide(attributes["size"]).c_str());
}

void CRemindInfoList::onRowClick(TNotifyUI& msg, int row, CRemindInfoListItem* cell, const std::wstring& name) {
    const std::string& key = rowKeys[row];
    if (name == L"color") {
        editTextColor(key, msg);
    } else if (name == L"align" && canvas != nullptr) {
        // The alignment buttons share one name and differ in their user data, which holds the very
        // word written to the theme.
        const std::string value = zth::sys::wideToUtf8(msg.pSender->GetUserData().str());
        if (writeTextAttribute(key, "align", value) != 0 || !isTextRow())
            return;
        if (CDrawItem* item = canvas->findItem(key)) {
            item->setAlign(value);
            canvas->Invalidate();
        }
        // The button is lit last, so a refused write leaves the old alignment lit, in step with
        // the theme and the preview.
        cell->setAlign(value);
    } else if (name == L"DUI_ADD_BTN_MsgPage" && canvas != nullptr &&
               (rowName == L"UnReadMms" || rowName == L"UnReadPhone")) {
        choosePendants(cell);
    }
}

// The picker gets two callbacks: one writes and commits the colour, the other shows it on the
// swatch and the preview item.
void CRemindInfoList::editTextColor(const std::string& key, TNotifyUI& msg) {
    LoadTextElementColor(key);
    const ColorStore store =
        CommittedColorStore([&](const std::string& text) { return writeTextAttribute(key, "color", text); });
    // The callback holds the notification by reference, so it may run only while this notification
    // is still being answered.
    PickAndStoreColor(g_mainWindowHandle, store, [&](std::uint32_t colour) {
        if (canvas == nullptr)
            return;
        ShowColorOnControl(msg.pSender, colour);
        if (CDrawItem* item = isTextRow() ? canvas->findItem(key) : nullptr) {
            item->setTextColor(colour);
            canvas->Invalidate();
        }
    });
}

// The combo's position is used directly as an index into g_fontSizes, so its entries must stand in
// the same order as that table.
void CRemindInfoList::onFontSizeSelected(TNotifyUI& msg, int row, CRemindInfoListItem* cell,
                                         const std::wstring& name) {
    if (name != L"font" || msg.pSender != cell->fontSizeCombo)
        return;
    const int index = cell->fontSizeCombo->GetCurSel();
    if (index < 0 || index >= static_cast<int>(g_fontSizes.size()))
        return;
    const int size = g_fontSizes[index];
    const std::string& key = rowKeys[row];
    // The write comes first in the test, so the size is stored even when there is no canvas to
    // show it.
    if (writeTextAttribute(key, "size", std::to_string(size)) != 0 || canvas == nullptr || !isTextRow())
        return;
    if (cell->fontSizeEdit != nullptr)
        cell->fontSizeEdit->SetText(std::to_wstring(size).c_str());
    if (CDrawItem* item = canvas->findItem(key)) {
        item->setFontSize(size);
        canvas->Invalidate();
    }
}

void CRemindInfoList::onStyleSelected(TNotifyUI& msg, int, CRemindInfoListItem* cell, const std::wstring& name) {
    if (canvas == nullptr || msg.pSender != cell->styleCombo)
        return;
    const int selected = cell->styleCombo->GetCurSel();
    if (isStyleComboEvent(msg, rowName)) {
        if (selected != 0 && selected != 1)
            return;
        // Entry 0 is the picture style and entry 1 the other. The choice goes to the shared
        // register, the list and the cell before the reload; the page reads the register when it
        // loads the pendants again.
        const bool pictures = selected == 0;
        setReminderPictureStyle(rowName, pictures);
        pictureStyle = pictures;
        cell->setPictureStyle(pictures);
        ensureListView()->reloadData(true);
        if (pictures)
            showPendantItems();
        else
            removePendantItems();
    } else if (name == L"charging" && rowName == L"ChargingRemind") {
        // The charging combo uses the same order: entry 0 shows the battery pictures. The
        // notification sent below makes the page refresh the picture row from this combo's
        // selection.
        pictureStyle = selected == 0;
        showBatteryPicture(pictureStyle);
        ensureListView()->reloadData(true);
        g_remindSampleShown = true;
        if (paintManager != nullptr)
            paintManager->SendNotify(msg.pSender, kNodfiyShowBatteryPic, 0, 0, false);
    }
}

// Any row name other than "UnReadPhone" counts as messages, so this has a meaning just for the two
// message rows.
int CRemindInfoList::visibilityOption() const {
    return rowName == L"UnReadPhone" ? kVisibilityCalls : kVisibilityMessages;
}

// The picks first change the canvas and the chosen ids, then they are gathered into one list of
// references that is written to the pendant set in a single call.
void CRemindInfoList::choosePendants(CRemindInfoListItem* cell) {
    CResPendantDlg picker;
    if (pendantItems != nullptr && !pendantItems->empty())
        picker.setItemsMarkChosen(*pendantItems, chosenIds, visibilityOption());
    if (picker.showModal(g_mainWindowHandle, L"") != kPickerOk)
        return;
    const std::vector<PendantRecord> picks = picker.chosenPendants();
    if (picks.empty())
        return;
    // This loop must run before the references are gathered: it adds newly ticked ids to chosenIds
    // but leaves unticked ones in, so that both kinds are found below. With ids 3 and 5 chosen, 5
    // unticked and 7 ticked, the ids are 3, 5, 7 here; references arise for 5 (off) and 7 (on),
    // and 3 and 7 remain.
    for (int i = 0; i < static_cast<int>(picks.size()); ++i)
        applyPendantChoice(picks, i);
    std::vector<ElementRef> refs;
    // A copy, because collectPendantRefs erases unticked ids from chosenIds while the loop runs.
    const std::vector<int> examined = chosenIds;
    for (const int id : examined)
        collectPendantRefs(picks, id, refs);
    if (!refs.empty() && pendantSet != nullptr)
        pendantSet->writeElementGeometry(visibilityOption(), L"", refs);
    if (pendantItems != nullptr)
        refreshPendantPicture(cell, pendantItems);
}

void CRemindInfoList::applyPendantChoice(const std::vector<PendantRecord>& picks, int index) {
    if (canvas == nullptr || picks.empty() || index < 0 || index >= static_cast<int>(picks.size()))
        return;
    const PendantRecord& pick = picks[index];
    const std::string key = pendantPreviewKey(pick);
    const int id = pick.displayIndex;
    if (pick.ticked) {
        // A key the canvas holds already keeps its one item (shown by this row or the other one).
        LockElementRecord record;
        record.name = key;
        record.elementId = id;
        // A record is kept only when this call added the item. Unticking goes by that record, so
        // an item found on the canvas already is not entered here as this list's own.
        if (!canvas->isNameRegistered(key) &&
            EndPendantItems::addPendantItem(*canvas, record, pick, EndPendantItems::rectOf(pick), false))
            pendantRecords.emplace(key, record);
        canvas->Invalidate();
        // An id is entered once, however often its pendant is confirmed as ticked.
        if (std::find(chosenIds.begin(), chosenIds.end(), id) == chosenIds.end())
            chosenIds.push_back(id);
    } else if (const auto record = pendantRecords.find(key); record != pendantRecords.end()) {
        // The canvas needs the record to find the item, so the record is erased afterwards. The id
        // stays in chosenIds until collectPendantRefs has made its reference.
        canvas->removeItem(record->second);
        pendantRecords.erase(record);
        canvas->Invalidate();
    }
}

// An id without a matching pick gives no reference, so a pendant the picker did not return keeps
// its state.
void CRemindInfoList::collectPendantRefs(const std::vector<PendantRecord>& picks, int displayIndex,
                                         std::vector<ElementRef>& refs) {
    for (const PendantRecord& pick : picks) {
        if (pick.displayIndex != displayIndex)
            continue;
        refs.push_back(ElementRef{displayIndex, pick.ticked != 0, {}});
        // The reference above is made first, so that the pendant set still hears that this pendant
        // was switched off.
        if (!pick.ticked)
            chosenIds.erase(std::remove(chosenIds.begin(), chosenIds.end(), displayIndex), chosenIds.end());
    }
}

// The notification carries the grid in wParam and the clicked position in lParam. The pointer is
// compared with the row's own grid before it is used, which keeps out clicks from other grids.
void CRemindInfoList::onBatteryPictureClicked(TNotifyUI& msg) {
    auto* grid = reinterpret_cast<ZResPicturePage*>(msg.wParam);
    const CRemindInfoListItem* lastCell = lastRow();
    if (grid == nullptr || lastCell == nullptr || grid != lastCell->batteryPicturePage || canvas == nullptr)
        return;
    const PictureItemInfo* entry = grid->selectItem(static_cast<int>(msg.lParam));
    // A level without a picture shows the skin folder in its cell: nothing to preview.
    if (entry == nullptr || entry->filePath.empty() || !readable(entry->filePath))
        return;
    CDrawItem* item = canvas->findItem("battery");
    if (item == nullptr)
        return;
    item->setImagePath(entry->filePath);
    ShowLockElementExplain(item, false);
    item->invalidate();
    buildBatteryPreview(entry->index);
}

// Gives the path of the stored picture, or an empty string when nothing was stored. The early
// returns leave `index` untouched, so the caller must set it beforehand.
std::wstring CRemindInfoList::uploadBatteryPicture(TNotifyUI& msg, int& index) {
    auto* grid = reinterpret_cast<ZResPicturePage*>(msg.wParam);
    const CRemindInfoListItem* lastCell = lastRow();
    if (grid == nullptr || lastCell == nullptr || grid != lastCell->batteryPicturePage)
        return {};
    const std::wstring file = grid->chosenFile();
    if (!CheckPendantFileName(file))
        return {};
    StringMap attributes{{"src", zth::sys::wideToUtf8(file)}};
    const int level = static_cast<int>(msg.lParam);
    PictureItemInfo* selected = grid->selectItem(level);
    if (selected == nullptr)
        return {};
    // Changes go into a copy, so a refused picture leaves the grid's entry with its old path.
    PictureItemInfo entry = *selected;
    std::wstring answer;
    int width = 0;
    int height = 0;
    if (g_currentTheme != nullptr && !readable(file)) {
        // The upload check passes over a file it cannot read without a word.
        showChargePictureUploadError(kResultFileMissing);
    } else if (g_currentTheme != nullptr && CheckPictureIntake(file, kClockAndReminderPictureRule, width, height)) {
        StringMap placed;
        int x = 0;
        int y = 0;
        if (findChargeImageGeometry(placed)) {
            // The new picture takes over the centre of the first level that has a size. One at x
            // 400, y 600, sized 280 by 200, has its centre at 540, 700; a new picture of 200 by
            // 100 then goes to x 440, y 650.
            const int centreX = attributeInt("x", placed) + attributeInt("w", placed) / 2;
            const int centreY = attributeInt("y", placed) + attributeInt("h", placed) / 2;
            x = centreX - width / 2;
            y = centreY - height / 2;
        } else {
            x = kScreenCentreX - width / 2;
            y = g_currentTheme->getVersion() == kVersionVexo91 ? kBatteryYTall : kBatteryY;
        }
        // Place and size join the source in one map, so the level's picture and geometry are set
        // by the same call.
        attributes["x"] = std::to_string(x);
        attributes["y"] = std::to_string(y);
        attributes["w"] = std::to_string(width);
        attributes["h"] = std::to_string(height);
        const int code = AmazingLayoutAccess().setChargePicture(level, attributes);
        // A refusal leaves before the commit and before the grid is updated.
        if (code != 0) {
            showChargePictureUploadError(code);
            return {};
        }
        AmazingLayoutAccess().commit();
        entry.filePath = file;
        answer = file;
        grid->updateItem(entry);
        grid->reload();
    }
    if (canvas != nullptr)
        canvas->Invalidate();
    // Also reached when the picture was refused by the checks or no theme is open: the level is
    // then given along with an empty answer.
    index = entry.index;
    return answer;
}

// Selects the key's item and deselects the other registered ones. If the key has no item, the
// others are deselected all the same.
void CRemindInfoList::selectPreviewItem(const std::string& key) {
    // The page may change the register while it hears of the selection: each entry is checked
    // again before use.
    const PreviewItemRegistry::Map entries = g_reminderPreviewItems.items();
    for (const auto& [name, item] : entries) {
        // The pointer is only compared here, so an item that has left the register since the copy
        // was made is not touched.
        if (g_reminderPreviewItems.find(name) != item)
            continue;
        if (name != key) {
            item->setSelected(false);
            continue;
        }
        ShowLockElementExplain(item, false);
        // The bounds are taken before the page is notified, and the position frame shows these
        // values afterwards.
        StringMap values = RectAttributes(item->getBounds());
        if (canvas != nullptr && canvas->getSelection() != nullptr)
            canvas->getSelection()->setSelected(false);
        if (paintManager != nullptr)
            paintManager->SendNotify(this, kNodfiySendMsgSelectItem, reinterpret_cast<WPARAM>(item), 0, false);
        // The notification is answered before SendNotify returns, so the item may be gone by now.
        if (g_reminderPreviewItems.find(name) != item)
            continue;
        item->setSelected(true);
        if (positionFrame != nullptr)
            positionFrame->setValues(values);
    }
}
