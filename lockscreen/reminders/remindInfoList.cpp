// A reminder list: its view, caption strip and row, and the reminder's previews on the canvas.
#include "lockscreen/reminders/remindInfoList.h"

#include <algorithm>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/actions/endPendantItems.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/pendantKey.h"
#include "lockscreen/pendants/previewSignature.h"
#include "lockscreen/pendants/unlockPendantSet.h"
#include "lockscreen/reminders/remindInfoListItem.h"
#include "lockscreen/reminders/reminderModel.h"
#include "lockscreen/reminders/reminderPreviewItems.h"
#include "model/theme/themeResource.h"
#include "model/utils/textUtils.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "ui/colorTexts.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/shellState.h"
#include "ui/zListBody.h"
#include "ui/zListView.h"

namespace {

// Shows one reminder as a list with a caption strip and keeps its preview items on the canvas in
// step with the open theme. The row name chooses the behaviour: unread messages and missed calls
// are text rows that can carry pendants, the charging reminder is a text row without them, and
// PicSample shows the battery picture. rebuildPreviews refills rowKeys and draws the items, and
// the cells are filled from rowKeys, so it has to run before the list is reloaded. The text,
// battery and pendant items are kept in separate records, by which they are later taken off the
// canvas.
constexpr DWORD kListBorder = 0xFFE8E8E8;
constexpr DWORD kHeaderBackground = 0xFFF6F7F8;
constexpr UINT kCentredSingleLine = 0x25;
constexpr zth::gdiplus::ARGB kDefaultTextColour = 0xFF000000;
constexpr int kDefaultTextSize = 14;
constexpr zth::gdiplus::ARGB kMessageFill = 0x7D8AA4BE;
constexpr const char* kBatteryKey = "battery";

// A text reminder: its row, element, preview text and the place it previews at while no theme is
// open.
struct TextReminder {
    const wchar_t* rowName;
    // Serves three ends: the element's key in the layout, the item's name on the canvas and the
    // entry in rowKeys.
    const char* key;
    const wchar_t* textKey;
    RECT defaultRect;
    int kind;
    bool filled;
};

// The charging reminder must stay third, since readChargeTextStyle takes it by index 2.
const TextReminder kTextReminders[] = {
    {L"UnReadMms", "system.message.text", L"kTransformation_lock_text_unreadmms", {50, 1000, 850, 1270},
     kLockElementMessageText, true},
    {L"UnReadPhone", "system.call.text", L"kTransformation_lock_text_missedcalls", {10, 1280, 810, 1560},
     kLockElementCallText, true},
    {L"ChargingRemind", "system.charge.text", L"kTransformation_lock_charing_remind_20", {800, 0, 1080, 80},
     kLockElementChargeText, false},
};

// Null for any other row name, PicSample among them, which is how isTextRow tells text rows apart.
const TextReminder* textReminderOf(const std::wstring& rowName) {
    for (const TextReminder& reminder : kTextReminders)
        if (rowName == reminder.rowName)
            return &reminder;
    return nullptr;
}

bool isMessageRow(const std::wstring& rowName) {
    return rowName == L"UnReadMms" || rowName == L"UnReadPhone";
}

std::string attributeText(const StringMap& attributes, const char* name) {
    const auto found = attributes.find(name);
    return found != attributes.end() ? found->second : std::string();
}

// The stored element's place (cut at the screen's right and bottom edges) and style.
void readTextStyle(const StringMap& attributes, RECT& rect, DWORD& colour, int& size, std::string& align) {
    // All four outputs are overwritten, so a caller's defaults last only when this is not called
    // at all; a missing "align" gives an empty text, not "left".
    std::string colourText = attributeText(attributes, "color");
    colour = TextToColor(colourText);
    size = attributeInt("size", attributes);
    align = attributeText(attributes, "align");
    rect = ElementPreviewRect(attributes);
}

CLabelUI* caption(const wchar_t* textKey) {
    auto* label = new CLabelUI;
    label->SetTextStyle(kCentredSingleLine);
    label->SetText(GetLanguageText(textKey).c_str());
    return label;
}

// Adding a preview and finding the record of a moved one both go through this key, so it must be
// built the same way in both places. It depends on the name too, so renaming a pendant changes its
// key.
std::string pendantPreviewKey(const PendantRecord& pendant) {
    return PendantKey(pendant.displayIndex, WstringToUtf8(pendant.name));
}

}  // namespace

// Checks the sender's name and the row only; the kind of notification is left for the caller to
// test.
bool isStyleComboEvent(const TNotifyUI& msg, const std::wstring& rowName) {
    return msg.pSender != nullptr && msg.pSender->GetName() == L"yltp" && isMessageRow(rowName);
}

// Builds the controls but draws nothing on the canvas; the first previews come with DoInit.
CRemindInfoList::CRemindInfoList(CPaintManagerUI* manager, CDrawPreview* preview, const std::wstring& name,
                                 CPositionFrame* panel)
    : paintManager(manager), positionFrame(panel), canvas(preview), rowName(name) {
    buildContent();
    rowKeys.clear();
}

// The manager holds a plain pointer to this list, which must be gone from its notifiers before the
// list is destroyed.
CRemindInfoList::~CRemindInfoList() {
    if (paintManager != nullptr)
        paintManager->RemoveNotifier(this);
}

// Creates the view on first use and returns the same one afterwards, so callers need not care
// whether the content was built yet.
ZListView* CRemindInfoList::ensureListView() {
    if (_listView == nullptr) {
        _listView = new ZListView;
        _listView->setDataSource(this);
        _listView->setVerticalScrollBar(false);
        _listView->createContent();
        _listView->SetBorderColor(kListBorder);
        _listView->SetBorderSize(1);
        _listView->SetInset(RECT{kViewInset, kViewInset, kViewInset, kViewInset});
    }
    return _listView;
}

void CRemindInfoList::buildContent() {
    ZListView* view = ensureListView();
    view->SetBorderColor(kListBorder);
    view->SetBorderSize(1);
    auto* box = new ZVerticalBox;
    box->Add(view);
    Add(box);
}

// The counterpart of the destructor's RemoveNotifier; the previews are drawn once the base class
// has finished its own set-up.
void CRemindInfoList::DoInit() {
    CContainerUI::DoInit();
    if (paintManager != nullptr)
        paintManager->AddNotifier(this);
    rebuildPreviews();
}

bool CRemindInfoList::isTextRow() const {
    return textReminderOf(rowName) != nullptr;
}

// The section is ignored. The text attributes are shown only if rowKeys has an entry for the row
// and the layout stores that element; otherwise the cell stays as constructed. A reload before
// rebuildPreviews would therefore work from old keys.
ZListCell* CRemindInfoList::cellForRow(int, int row) {
    auto* cell = new CRemindInfoListItem(rowName, row, pictureStyle);
    if (isMessageRow(rowName))
        refreshPendantPicture(cell, pendantItems);
    StringMap attributes;
    if (isTextRow() && row >= 0 && row < static_cast<int>(rowKeys.size()) &&
        readTextAttributes(rowKeys[row], attributes))
        cell->showAttributes(attributes, rowKeys[row], row);
    return cell;
}

CRemindInfoListItem* CRemindInfoList::lastRow() const {
    ZListBody* rows = _listView != nullptr ? _listView->body() : nullptr;
    // Walks back from the end because the body may hold controls that are not reminder rows; a
    // missing view or body starts at -1 and gives null.
    for (int index = rows != nullptr ? rows->GetCount() - 1 : -1; index >= 0; --index)
        if (auto* cell = dynamic_cast<CRemindInfoListItem*>(rows->GetItemAt(index)))
            return cell;
    return nullptr;
}

CControlUI* CRemindInfoList::listHeaderView() {
    auto* strip = new ZHorizontalBox;
    strip->SetBkColor(kHeaderBackground);
    if (rowName == L"PicSample") {
        CLabelUI* style = caption(L"kTransformation_lock_charing_remind_picture_style");
        style->SetAttribute(L"align", L"center");
        style->SetFixedWidth(200);
        strip->Add(style);
        strip->Add(caption(L"kTransformation_lock_charing_remind_cut_10increasing"));
    } else {
        CLabelUI* style = caption(L"kTransformation_lock_message_remind_text_style");
        style->SetAttribute(L"align", L"center");
        strip->Add(style);
        if (isMessageRow(rowName))
            strip->Add(caption(L"kTransformation_lock_message_remind_sample"));
        for (const wchar_t* key : {L"kTransformation_lock_message_remind_fount_color",
                                   L"kTransformation_lock_text_big_small", L"kTransformation_lock_text_alignment"})
            strip->Add(caption(key));
        if (isMessageRow(rowName)) {
            // Without picture style an empty label takes the place of the pendant caption, so the
            // number of columns stays the same and the widths below still line up.
            auto* pendants = pictureStyle ? caption(L"kTransformation_lock_message_remind_pendant") : new CLabelUI;
            pendants->SetTextStyle(kCentredSingleLine);
            strip->Add(pendants);
            // Each caption over its column: the same least widths as the row's columns.
            const std::vector<int> columns = CRemindInfoListItem::messageColumnWidths();
            // The loop stops at the shorter of the two, so a caption without a column width, or a
            // width without a caption, is left alone.
            for (int i = 0; i < strip->GetCount() && i < static_cast<int>(columns.size()); ++i)
                strip->GetItemAt(i)->SetMinWidth(columns[i]);
        }
    }
    auto* box = new ZVerticalBox;
    box->Add(strip);
    box->addLine(kListBorder, 0, 0);
    return box;
}

// Names the two changing things the captions depend on: for language 1 it is "1 pictures" with
// picture style and "1" without.
std::string CRemindInfoList::headerSignature() {
    return std::to_string(GetUiLanguage()) + (pictureStyle ? " pictures" : "");
}

// Renews the two message texts first, so that the previews rebuilt by applyPictureMode show the
// current language. The return value is the style index that took effect.
int CRemindInfoList::refreshRow(int styleIndex) {
    ApplyLanguageTextForKey(L"kTransformation_lock_text_unreadmms");
    ApplyLanguageTextForKey(L"kTransformation_lock_text_missedcalls");
    return applyPictureMode(styleIndex);
}

// Returns the style index in force, which for rows other than PicSample is always 0. For PicSample
// the caller's index counts only while g_remindSampleShown is set; otherwise the layout decides.
// Passing 1 while the flag is off and the layout has a charge picture thus returns 0.
int CRemindInfoList::applyPictureMode(int styleIndex) {
    if (rowName != L"PicSample") {
        rebuildPreviews();
        ensureListView()->reloadData(true);
        return 0;
    }
    int index = styleIndex;
    if (!g_remindSampleShown) {
        StringMap attributes;
        int level = 0;
        index = firstChargeImageSource(attributes, level).empty() ? 1 : 0;
    }
    // Must be set before rebuildPreviews, which draws or removes the battery picture by it.
    pictureStyle = index == 0;
    rebuildPreviews();
    // Without picture style rebuildPreviews has hidden the list, so there is nothing to reload.
    if (pictureStyle)
        ensureListView()->reloadData(true);
    return index;
}

void CRemindInfoList::rebuildPreviews() {
    if (canvas == nullptr)
        return;
    // Compared at the end, so that a rebuild that left every item as it was asks for no repaint
    // from here.
    const unsigned long long before = canvas->contentVersion();
    rowTexts.clear();
    rowKeys.clear();
    if (isMessageRow(rowName)) {
        // Without a theme, or with one of version kVersionVexo91, the message rows get neither a
        // key nor a preview, since rowKeys was emptied above. The charging row has no such
        // condition and falls back to its default place.
        if (g_currentTheme != nullptr && g_currentTheme->getVersion() != kVersionVexo91)
            buildTextPreview();
    } else if (rowName == L"ChargingRemind") {
        buildTextPreview();
    } else if (rowName == L"PicSample") {
        if (pictureStyle) {
            buildBatteryPreview(-1);
            // Added whether or not a picture could be drawn, so the row itself stays.
            rowKeys.emplace_back(kBatteryKey);
        } else {
            removeSampleItem();
        }
        SetVisible(pictureStyle);
    }
    canvas->setNotifyEnabled(true);
    if (canvas->contentVersion() != before)
        canvas->Invalidate();
}

void CRemindInfoList::readChargeTextStyle(RECT& rect, DWORD& colour, int& size, std::string& align) {
    // Only the rectangle gets a default here; colour, size and align keep the caller's values when
    // the layout has no such element, so the caller must set them first.
    rect = kTextReminders[2].defaultRect;
    StringMap attributes;
    if (readTextAttributes(kTextReminders[2].key, attributes))
        readTextStyle(attributes, rect, colour, size, align);
}

// A PicSample list keeps its item in sampleRecord, so removeTextItems acts on the battery picture
// there.
LockElementRecord& CRemindInfoList::textRecord() {
    return rowName == L"PicSample" ? sampleRecord : textPreviewRecord;
}

// Draws this row's text reminder, or keeps the drawn one when nothing about it changed. Place and
// style start from defaults and are replaced by the stored element if the layout has one. The
// row's text and key are recorded before the check for a hidden tab, so the list is complete even
// when no item is drawn.
void CRemindInfoList::buildTextPreview() {
    const TextReminder* reminder = textReminderOf(rowName);
    if (reminder == nullptr || canvas == nullptr)
        return;
    const std::string key = reminder->key;
    rowTexts[key] = GetLanguageText(reminder->textKey);
    // The list shows its reminder's one row, however often the preview is built.
    if (std::find(rowKeys.begin(), rowKeys.end(), key) == rowKeys.end())
        rowKeys.push_back(key);
    RECT rect = reminder->defaultRect;
    DWORD colour = kDefaultTextColour;
    int size = kDefaultTextSize;
    std::string align = "left";
    const bool charging = reminder->kind == kLockElementChargeText;
    if (charging) {
        readChargeTextStyle(rect, colour, size, align);
    } else {
        StringMap attributes;
        if (readTextAttributes(key, attributes))
            readTextStyle(attributes, rect, colour, size, align);
    }
    textPreviewRecord.name = key;
    textPreviewRecord.rect = rect;
    // Only the charging text is checked against a zone, and only under a theme of version
    // kVersionVexo91.
    const bool zoneChecked = charging && g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    // Holds what the item is drawn from: place, colour, size, alignment, zone check and text. An
    // unstyled message has "4278190080 14 left" after its rectangle, 4278190080 being 0xFF000000
    // in decimal. A new property of the item has to be added here too, or a change of it would not
    // lead to a redraw.
    textPreviewRecord.signature = RectText(rect) + ' ' + std::to_string(colour) + ' ' + std::to_string(size) + ' ' +
                                  align + (zoneChecked ? " zone " : " ") + zth::sys::wideToUtf8(rowTexts[key]);
    // The reminder as it is drawn already stays; none is drawn while the tab is hidden.
    if (previewShown && canvas->holdsItem(key, textPreviewRecord.signature)) {
        // The pointer is fetched again from the canvas instead of relying on the one in the
        // record.
        textPreviewRecord.item = canvas->findItem(key);
        setReminderPreviewItem(key, textPreviewRecord.item);
        return;
    }
    // The old item goes before the new one is added under the same name, and also when the tab is
    // hidden and no new one follows.
    canvas->removeItem(key);
    if (!previewShown)
        return;
    auto* item = new CDrawItem(rect.left, rect.top, rect.right, rect.bottom);
    item->pageValue = reminder->kind;
    item->setTextColor(colour);
    item->setFontSize(size);
    item->setText(rowTexts[key].c_str());
    item->setAlign(align);
    // A text element: the amazing page's panel sizes it freely and words its zone warning for text.
    item->pageMark = CDrawItem::PageMark::Text;
    if (reminder->filled)
        item->setFillColor(kMessageFill);
    if (zoneChecked)
        item->setZoneChecked(true);
    textPreviewRecord.item = item;
    // Registered ahead of the adding, so a refusal has to undo it; otherwise the name would stay
    // taken with no item behind it. The refused item is still this method's to delete, and the
    // record must not keep its pointer.
    canvas->registerItemName(key);
    if (!canvas->addItem(textPreviewRecord)) {
        // A place the canvas refuses (left of or above the screen) shows no item.
        canvas->unregisterName(key);
        delete item;
        textPreviewRecord.item = nullptr;
        return;
    }
    item->setZOrder(CDrawItem::kTopZOrder);
    setReminderPreviewItem(key, item);
}

void CRemindInfoList::showChargeText(bool on) {
    if (canvas == nullptr)
        return;
    if (on)
        buildTextPreview();
    else
        canvas->removeItem(textPreviewRecord);
    canvas->Invalidate();
}

// Draws the charge picture of one level; a negative level means the first one the layout has, and
// firstChargeImageSource then sets the level used below. It does nothing without a theme or
// outside picture style.
void CRemindInfoList::buildBatteryPreview(int level) {
    if (canvas == nullptr || g_currentTheme == nullptr || !pictureStyle)
        return;
    if (!previewShown) {
        canvas->removeItem(sampleRecord);
        return;
    }
    StringMap image;
    std::string source;
    if (level < 0) {
        source = firstChargeImageSource(image, level);
    } else {
        image = AmazingLayoutAccess().chargePicture(level);
        source = attributeText(image, "src");
    }
    // Returns before the removal below, so a level without a picture leaves the canvas as it was.
    if (source.empty())
        return;
    const int x = attributeInt("x", image);
    const int y = attributeInt("y", image);
    const int w = attributeInt("w", image);
    const int h = attributeInt("h", image);
    // A picture with no width or no height is placed as an empty rectangle at the origin, whatever
    // its x and y.
    const RECT rect = w != 0 && h != 0 ? RECT{x, y, x + w, y + h} : RECT{0, 0, 0, 0};
    sampleRecord.name = kBatteryKey;
    sampleRecord.rect = rect;
    canvas->removeItem(kBatteryKey);
    auto* item = new CDrawItem(rect.left, rect.top, rect.right, rect.bottom);
    item->setGroupIndex(level);
    canvas->setChargePictures(&LayoutChargePictures());
    // The largest charge picture, centred on this one, is what selects and drags the ten.
    const RECT largest = maxChargeImageSize();
    // For a picture from (500, 900) to (580, 940) the centre is (540, 920); a largest size of 200
    // by 100 then gives bounds from (440, 870) to (640, 970). The right and bottom of `largest`
    // are used as width and height.
    const int centreX = (rect.left + rect.right) / 2;
    const int centreY = (rect.top + rect.bottom) / 2;
    const int left = centreX - largest.right / 2;
    const int top = centreY - largest.bottom / 2;
    // Only the item gets the enlarged bounds; sampleRecord.rect keeps the picture's own rectangle.
    item->setBounds(left, top, left + largest.right, top + largest.bottom);
    item->pageValue = kLockElementBattery;
    item->setImagePath(zth::sys::pathToWide(source));
    sampleRecord.item = item;
    canvas->registerItemName(kBatteryKey);
    if (!canvas->addItem(sampleRecord)) {
        canvas->unregisterName(kBatteryKey);
        delete item;
        sampleRecord.item = nullptr;
        return;
    }
    setReminderPreviewItem(kBatteryKey, item);
    canvas->Invalidate();
}

void CRemindInfoList::showBatteryPicture(bool on) {
    if (canvas == nullptr)
        return;
    if (on) {
        buildBatteryPreview(-1);
        // assign leaves exactly one key however often the picture is switched on; push_back would
        // add a row each time.
        if (rowName == L"PicSample")
            rowKeys.assign(1, kBatteryKey);
    } else {
        canvas->removeItem(sampleRecord);
    }
    canvas->Invalidate();
}

// The rebuild takes its picture from the layout and not from `path`, so the layout must already
// hold the new picture of that level when this is called. The path set directly on the item lasts
// only if the rebuild returns before replacing it.
void CRemindInfoList::replaceBatteryPicture(const std::wstring& path, int level) {
    if (canvas == nullptr || path.empty())
        return;
    if (CDrawItem* item = g_reminderPreviewItems.find(kBatteryKey))
        item->setImagePath(path);
    buildBatteryPreview(level);
}

void CRemindInfoList::removeSampleItem() {
    if (canvas != nullptr)
        canvas->removeItem(sampleRecord);
}

void CRemindInfoList::removeTextItems() {
    if (canvas != nullptr)
        canvas->removeItem(textRecord());
}

// Keeps the pointers to the items and the set without owning them, so both must outlive their use
// here; the chosen ids are copied. Picture style is switched on when there are chosen ids and
// `pictures` is true, and is never switched off here.
void CRemindInfoList::loadPendants(std::vector<PendantRecord>* items, const std::vector<int>& chosen,
                                   UnlockPendantSet* set, bool pictures) {
    pendantItems = items;
    chosenIds = chosen;
    pendantSet = set;
    if (!chosenIds.empty() && pictures) {
        pictureStyle = true;
        ensureListView()->reloadData(true);
        showPendantItems();
    }
}

// Adds an item for each chosen id that matches a pendant's display index; an id without a pendant
// is passed over.
void CRemindInfoList::showPendantItems() {
    if (canvas == nullptr || pendantItems == nullptr || pendantItems->empty())
        return;
    for (const int id : chosenIds) {
        for (const PendantRecord& pendant : *pendantItems) {
            if (pendant.displayIndex != id)
                continue;
            LockElementRecord record;
            record.name = pendantPreviewKey(pendant);
            record.elementId = id;
            // A key the canvas holds already (the other message row shows the pendant) is left
            // to its owner.
            if (canvas->isNameRegistered(record.name))
                continue;
            // Only pendants that this list added are recorded, so removePendantItems leaves those
            // of the other message row on the canvas.
            if (EndPendantItems::addPendantItem(*canvas, record, pendant, EndPendantItems::rectOf(pendant), false))
                pendantRecords.emplace(record.name, record);
        }
    }
    canvas->setNotifyEnabled(true);
    canvas->Invalidate();
}

void CRemindInfoList::removePendantItems() {
    if (canvas == nullptr)
        return;
    for (const auto& [key, record] : pendantRecords)
        canvas->removeItem(record);
    canvas->Invalidate();
    // Emptied after the removal, which needs the records; from then on a move of such an item is
    // no longer taken as this list's.
    pendantRecords.clear();
}

void CRemindInfoList::onPendantPreviewMoved(TNotifyUI& msg) {
    auto* item = reinterpret_cast<CDrawItem*>(msg.wParam);
    if (canvas == nullptr || item == nullptr || pendantItems == nullptr)
        return;
    // The item is known only by the canvas's name of it: a record's own item may have left the
    // canvas long ago.
    const std::string key = canvas->getItemName(item);
    // An item this list did not add, such as the other message row's pendant, is ignored here.
    if (key.empty() || pendantRecords.count(key) == 0)
        return;
    ShowLockElementExplain(item, false);
    writePendantGeometry(*pendantItems, key, item);
}

// Copies the item's bounds into the pendant with that key and has the set write them: bounds from
// (100, 200) to (300, 260) become x 100, y 200, width 200, height 60. The set writes the
// rectangles of its own items, so `items` must be the set's list for the move to reach the layout,
// and the record must be changed before the call.
void CRemindInfoList::writePendantGeometry(std::vector<PendantRecord>& items, const std::string& key,
                                           CDrawItem* item) {
    for (PendantRecord& pendant : items) {
        if (pendantPreviewKey(pendant) != key)
            continue;
        const RECT bounds = item->getBounds();
        pendant.x = bounds.left;
        pendant.y = bounds.top;
        pendant.width = bounds.right - bounds.left;
        pendant.height = bounds.bottom - bounds.top;
        // A move the layout refuses is drawn again from the layout read back.
        if (pendantSet != nullptr)
            pendantSet->writeElementsGeometry({pendant.displayIndex});
        return;
    }
}

void CRemindInfoList::refreshPendantPicture(CRemindInfoListItem* cell, const std::vector<PendantRecord>* items) {
    if (cell == nullptr || cell->addPendantButton == nullptr)
        return;
    // With no pendant chosen the button shows the add picture.
    if (chosenIds.empty()) {
        cell->addPendantButton->setPicture(L"png/add-new.png");
        return;
    }
    const int smallest = *std::min_element(chosenIds.begin(), chosenIds.end());
    // The smallest chosen id serves as a position in the list: for ids 7 and 3 the button shows
    // the picture of entry 3. If that lies outside the list, the button keeps the picture it has.
    if (items != nullptr && smallest >= 0 && smallest < static_cast<int>(items->size()))
        cell->addPendantButton->setPicture((*items)[smallest].picturePath);
}
