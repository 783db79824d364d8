// The lock-screen text element list: its canvas items, its rows and the choices made in them.
#include "lockscreen/amazing/changeUnlockTextList.h"

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/canvas/positionFrame.h"
#include "editkit/colours/colorPick.h"
#include "editkit/colours/fontSizeCombo.h"
#include "editkit/canvas/previewItemRegistry.h"
#include "lockscreen/shared/combo.h"
#include "lockscreen/amazing/changeUnlockTextListItem.h"
#include "lockscreen/shared/lockElementKinds.h"
#include "lockscreen/shared/timerElementGeometry.h"
#include "lockscreen/amazing/timerPageSheet.h"
#include "lockscreen/pendants/amazingLayoutAccess.h"
#include "lockscreen/pendants/pendantAttributes.h"
#include "lockscreen/pendants/previewSignature.h"
#include "model/theme/themeResource.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/timeSource.h"
#include "platform/sys/utf.h"
#include "ui/colorHelpers.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/shellState.h"
#include "ui/zListView.h"

namespace {

// Keeps the text elements of the lock screen in step in three places: the layout, the table rows
// and the canvas items. A reload reads each element's attributes from the layout, replaces the
// canvas items whose signature changed and has the list rebuild its rows. In the other direction,
// a notification from a row's control is traced to its row, the new value is written and
// committed, and the canvas item follows only after that. Rows, layout entries and canvas items
// are tied together by the element key.
constexpr UINT kCentredSingleLine = 0x25;
constexpr DWORD kListBorder = 0xFFE5E5E5;
constexpr DWORD kHeaderBackground = 0xFFF6F7F8;
constexpr const wchar_t* kHeaderKeys[] = {
    L"kTransformation_lock_text_element", L"kTransformation_lock_message_remind_fount_color",
    L"kTransformation_lock_text_big_small", L"kTransformation_lock_text_alignment"};

// The layout's write followed by the commit of the layout.
int committed(int result) {
    // A refused write hands its own code back and nothing is committed. The result is 0 only when
    // both the write and the commit succeeded.
    if (result != 0)
        return result;
    return AmazingLayoutAccess().commit() ? 0 : -1;
}

// AM from midnight up to noon exactly, PM after it.
bool isMorning(const zth::sys::CalendarTime& time) {
    return time.hour < 12 || (time.hour == 12 && time.minute == 0 && time.second == 0);
}

}  // namespace

CChangeUnlockTextList::CChangeUnlockTextList(CPaintManagerUI* manager, CDrawPreview* preview, CPositionFrame* panel,
                                             const TimerPageSheet& sheet)
    : _listView(new ZListView), _preview(preview), _panel(panel), _manager(manager), _sheet(sheet) {
    // The list view is given its source before its content is created, because the rows come from
    // this object.
    _listView->setDataSource(this);
    _listView->createContent();
    _listView->SetBorderColor(kListBorder);
    _listView->SetBorderSize(1);
    auto* box = new ZVerticalBox;
    box->Add(_listView);
    Add(box);
}

// Pairs with the registration in DoInit, so the manager does not notify a list that is gone.
CChangeUnlockTextList::~CChangeUnlockTextList() {
    if (_manager != nullptr)
        _manager->RemoveNotifier(this);
}

// Registers for notifications before the first fill; the edits made in the rows arrive through
// Notify.
void CChangeUnlockTextList::DoInit() {
    CContainerUI::DoInit();
    if (_manager != nullptr)
        _manager->AddNotifier(this);
    reloadData();
}

// The date is a fixed sample, while the AM or PM text follows the clock at the time of the reload.
// This text is part of the item's signature, so a first reload after noon replaces the AM item
// with a PM one.
std::wstring CChangeUnlockTextList::previewText(const std::string& key, const std::wstring& nameText) {
    if (key == "system.date")
        return GetUiLanguage() != 0 ? L"Mon, Oct 16" : L"10月16日 星期一";
    if (key == "system.time.ampm")
        return GetLanguageText(isMorning(zth::sys::timeSource().localTime()) ? L"kTransformation_lock_timer_am"
                                                                               : L"kTransformation_lock_timer_pm");
    return nameText;
}

// The result code is not passed on. Callers judge by the map, and reloadData takes an empty one as
// nothing to place on the canvas.
StringMap CChangeUnlockTextList::readTextAttributes(const std::string& key) {
    StringMap attributes;
    AmazingLayoutAccess().getTextElementAttributes(key, attributes);
    return attributes;
}

// Without a theme the answer is -1, the same as for a failed commit, so callers need to test only
// for 0.
int CChangeUnlockTextList::writeTextAttributes(const std::string& key, const StringMap& attributes) {
    return g_currentTheme != nullptr ? committed(AmazingLayoutAccess().setTextAttributes(key, attributes)) : -1;
}

int CChangeUnlockTextList::writeTextAttribute(const std::string& key, const std::string& name,
                                              const std::string& value) {
    return g_currentTheme != nullptr ? committed(AmazingLayoutAccess().setTextAttribute(key, name, value)) : -1;
}

void CChangeUnlockTextList::reloadData() {
    // Without a canvas the list stays without rows, since the keys are filled further down.
    if (_preview == nullptr || _listView == nullptr)
        return;
    _labels.clear();
    _previewTexts.clear();
    _keys.clear();
    // The keys are stored in the order of the sheet's rows, so a row number is valid for both
    // _keys and _sheet.rows.
    for (const TimerTextRow& row : _sheet.rows) {
        const std::wstring name = GetLanguageText(row.nameKey);
        _labels[row.key] = zth::sys::wideToUtf8(name);
        _previewTexts[row.key] = previewText(row.key, name);
        _keys.emplace_back(row.key);
    }
    bool placed = false;
    // The signature gathers what the rows show: the language, then a line for each element with
    // its key, label and attributes. A changed colour or size therefore gives a different text.
    _rowsSignature = std::to_string(GetUiLanguage());
    for (const std::string& key : _keys) {
        const StringMap attributes = readTextAttributes(key);
        _rowsSignature += '\n' + key + '|' + _labels[key];
        for (const auto& [name, value] : attributes)
            _rowsSignature += '|' + name + '=' + value;
        // placeItem has to stand first: with the operands swapped, the first placed element would
        // make the others be skipped.
        if (!attributes.empty())
            placed = placeItem(key, attributes) || placed;
    }
    _listView->reloadData(true);
    if (placed)
        _preview->Invalidate();
}

// Answers whether the canvas changed and needs a repaint, not whether an item is now shown. It
// reads the version of the open theme, so a theme must be open.
bool CChangeUnlockTextList::placeItem(const std::string& key, const StringMap& attributes) {
    const RECT rect = ElementPreviewRect(attributes);
    const bool zoneChecked = g_currentTheme->getVersion() == kVersionVexo91;
    // The element's attributes, its text and the marks the item takes from the screen.
    std::string signature = RectText(rect) + (zoneChecked ? "|zone|" : "||") +
                            zth::sys::wideToUtf8(_previewTexts[key]);
    for (const auto& [name, value] : attributes)
        signature += '|' + name + '=' + value;
    // An unchanged element keeps its item object, and with it the item's present state on the
    // canvas.
    if (_preview->holdsItem(key, signature))
        return false;
    // The old item goes first, because the new one is registered under the same key.
    _preview->removeItem(key);
    auto* item = new CDrawItem(rect.left, rect.top, rect.right, rect.bottom);
    SetTextElementKindFromExpression(key, item);
    item->setZoneChecked(zoneChecked);
    item->pageMark = CDrawItem::PageMark::Text;
    item->videoItem = _sheet.video;
    // A missing attribute is read as an empty text, so the map is not changed by looking.
    const auto found = [&attributes](const char* name) {
        const auto value = attributes.find(name);
        return value == attributes.end() ? std::string() : value->second;
    };
    std::string colour = found("color");
    item->setTextColor(TextToColor(colour));
    item->setFontSize(LeadingInt(found("size")));
    item->setText(_previewTexts[key].c_str());
    item->setAlign(found("align"));
    // The name is registered before the item is offered to the canvas, so a refusal has to take
    // back both the name and the item.
    _preview->registerItemName(key);
    LockElementRecord record{rect, key, item};
    record.signature = signature;
    if (!_preview->addItem(record)) {
        // A rectangle the canvas refuses (a negative place) shows no item.
        _preview->unregisterName(key);
        // A refused item still belongs to this method. The answer is true all the same, as the old
        // item has already left the canvas.
        delete item;
        return true;
    }
    item->setZOrder(CDrawItem::kTopZOrder);
    // selectRow walks this registry, so an element without an entry here cannot be selected from
    // its row.
    _sheet.registry->set(key, item);
    return true;
}

ZListCell* CChangeUnlockTextList::cellForRow(int, int row) {
    if (row < 0 || row >= static_cast<int>(_keys.size()))
        return nullptr;
    const std::string& key = _keys[row];
    auto* cell = new CChangeUnlockTextListItem(key, _sheet.rowName);
    // The attributes are read from the layout again here, so a cell shows what the layout holds
    // when the cell is built.
    cell->setup(readTextAttributes(key), key, _labels[key], row);
    return cell;
}

CControlUI* CChangeUnlockTextList::listHeaderView() {
    auto* header = new ZHorizontalBox;
    header->SetBkColor(kHeaderBackground);
    header->SetBorderColor(kListBorder);
    header->SetBorderSize(RECT{1, 1, 2, 2});
    // None of the captions gets a width, so they share the header evenly.
    for (const wchar_t* key : kHeaderKeys) {
        auto* label = new CLabelUI;
        label->SetTextStyle(kCentredSingleLine);
        label->SetText(GetLanguageText(key).c_str());
        header->Add(label);
    }
    auto* box = new ZVerticalBox;
    box->Add(header);
    return box;
}

// Walks up the parents until it meets this list. The manager passes the notifications of the whole
// window to its listeners, so controls outside the list have to be told apart.
bool CChangeUnlockTextList::holds(const CControlUI* control) const {
    for (const CControlUI* above = control; above != nullptr; above = above->GetParent())
        if (above == this)
            return true;
    return false;
}

// Finds the nearest row above the control, or the control itself when it is a row. The control
// must also carry that row as its tag and the row must bear the sheet's row name, so inner
// controls without the tag are ignored.
CChangeUnlockTextListItem* CChangeUnlockTextList::rowOf(CControlUI* control) const {
    if (control == nullptr || !holds(control))
        return nullptr;
    CChangeUnlockTextListItem* row = nullptr;
    for (CControlUI* above = control; above != nullptr && row == nullptr; above = above->GetParent())
        row = dynamic_cast<CChangeUnlockTextListItem*>(above);
    if (row == nullptr || control->GetTag() != reinterpret_cast<UINT_PTR>(row) || row->GetName() != _sheet.rowName)
        return nullptr;
    return row;
}

void CChangeUnlockTextList::Notify(TNotifyUI& msg) {
    // Notifications without a sender are broadcasts; only two of them cause a reload here. The
    // rest of the method deals with controls inside the rows.
    if (msg.pSender == nullptr) {
        // After a refused write the rows show the layout read back, also a size box that kept
        // the digits typed although the layout holds what it held: the source set anew makes the
        // list build its rows whatever its content's signature.
        if (msg.sType == kNotifyLockLayoutReread && _listView != nullptr)
            _listView->setDataSource(this);
        if (msg.sType == kNotifyCreateOwnInfo || msg.sType == kNotifyLockLayoutReread)
            reloadData();
        return;
    }
    CChangeUnlockTextListItem* row = rowOf(msg.pSender);
    if (row == nullptr)
        return;
    // Selection counts only when the row itself is the sender. It goes by the row's place in the
    // list, while the edits below go by the element row.
    if (msg.sType == kListBodySelectItem && msg.pSender == row) {
        selectRow(row->row());
        return;
    }
    if (row->elementRow() < 0 || row->elementRow() >= static_cast<int>(_keys.size()))
        return;
    const CDuiString& name = msg.pSender->GetName();
    // The control's name and the kind of notification together pick the edit: "font1" is the box
    // for typing a size and "font" the combo of preset sizes.
    if (msg.sType == DUI_MSGTYPE_CLICK && name == L"color")
        chooseColor(*row);
    else if (msg.sType == DUI_MSGTYPE_CLICK && name == L"align")
        chooseAlignment(*row, msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_TEXTCHANGED && name == L"font1")
        typeSize(*row);
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && name == L"font")
        chooseSize(*row);
}

// Goes through the whole registry, so selecting one element deselects all others. If the element
// has no item, the others are still deselected, but no notification is sent and the position panel
// keeps its values.
void CChangeUnlockTextList::selectRow(int row) {
    if (row < 0 || row >= static_cast<int>(_sheet.rows.size()))
        return;
    const std::string key = _sheet.rows[row].key;
    for (const auto& [name, item] : *_sheet.registry) {
        if (name != key) {
            item->setSelected(false);
            continue;
        }
        ShowLockElementExplain(item, _sheet.video);
        // The last argument asks for asynchronous delivery, so listeners get the item after the
        // selection below is set. They receive a bare pointer, which is valid only while the item
        // exists.
        if (_manager != nullptr)
            _manager->SendNotify(this, _sheet.selectNotify, reinterpret_cast<WPARAM>(item), 0, true);
        item->setSelected(true);
        if (_panel != nullptr) {
            StringMap values = RectAttributes(item->getBounds());
            _panel->setValues(values);
        }
    }
}

// The first callback stores the colour and the second only shows it, on the row's button and on
// the canvas item. Both hold the row by reference and must not be used after the row is gone.
void CChangeUnlockTextList::chooseColor(CChangeUnlockTextListItem& row) {
    LoadTextElementColor(row.key());
    const ColorStore store = CommittedColorStore([&](const std::string& text) {
        // The attributes are read afresh at the moment of writing, so the size and alignment go
        // back as the layout holds them and only the colour differs.
        StringMap attributes = readTextAttributes(row.key());
        attributes["color"] = text;
        return writeTextAttributes(row.key(), attributes);
    });
    PickAndStoreColor(g_mainWindowHandle, store, [&](std::uint32_t colour) {
        ShowColorOnControl(row.colorButton(), colour);
        if (CDrawItem* item = _preview != nullptr ? _preview->findItem(row.key()) : nullptr) {
            item->setTextColor(colour);
            _preview->Invalidate();
        }
    });
}

void CChangeUnlockTextList::chooseAlignment(CChangeUnlockTextListItem& row, CControlUI* button) {
    // The button carries its alignment value as user data, so one handler serves all the alignment
    // buttons.
    const std::string value = zth::sys::wideToUtf8(button->GetUserData().str());
    // After a refused write neither the canvas item nor the row's buttons change.
    if (writeTextAttribute(row.key(), "align", value) != 0 || _preview == nullptr)
        return;
    if (CDrawItem* item = _preview->findItem(row.key())) {
        item->setAlign(value);
        _preview->Invalidate();
    }
    row.showAlignment(value);
}

void CChangeUnlockTextList::typeSize(CChangeUnlockTextListItem& row) {
    // Only a positive whole number is written: an empty or zero size would hide the text on the
    // phone, so the stored one stays until the designer types a valid one.
    const int size = TypedFontSize(zth::sys::wideToUtf8(row.fontSizeEdit->GetText().str()));
    // Each accepted text is written and committed at once, so typing 24 digit by digit can store 2
    // first and then 24. The edit box is not touched, which lets the designer go on typing.
    if (size > 0)
        writeSize(row.key(), size);
}

void CChangeUnlockTextList::chooseSize(CChangeUnlockTextListItem& row) {
    // The selection is an index into g_fontSizes, and it is negative when nothing is chosen.
    const int chosen = row.sizeCombo()->GetCurSel();
    if (chosen < 0 || chosen >= static_cast<int>(g_fontSizes.size()))
        return;
    const int size = g_fontSizes[chosen];
    // The edit box takes the chosen size only after the write succeeded, so it does not show a
    // size the layout refused.
    if (writeSize(row.key(), size))
        row.fontSizeEdit->SetText(std::to_wstring(size).c_str());
}

// Both ways of setting a size end here. True means the layout was written and committed, even if
// the element has no canvas item to update; on false the item keeps its old size.
bool CChangeUnlockTextList::writeSize(const std::string& key, int size) {
    StringMap attributes = readTextAttributes(key);
    attributes["size"] = std::to_string(size);
    if (writeTextAttributes(key, attributes) != 0)
        return false;
    if (CDrawItem* item = _preview != nullptr ? _preview->findItem(key) : nullptr) {
        item->setFontSize(size);
        _preview->Invalidate();
    }
    return true;
}
