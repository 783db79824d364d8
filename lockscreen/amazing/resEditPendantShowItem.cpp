// Building a pendant row and showing a record in it.
#include "lockscreen/amazing/resEditPendantShowItem.h"

#include "editkit/pictures/labelButtonUI.h"
#include "lockscreen/amazing/resEditPendantShowList.h"
#include "lockscreen/pendants/pendantRecord.h"
#include "lockscreen/pendants/visibilityExpression.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "ui/codeBuiltControls.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"

namespace {

// Builds one row of the pendant list in code and shows a pendant record in it. The constructor
// lays out the columns with empty controls, and setData then fills, names and tags them, so it can
// be called again to show another record in the same row. The two check boxes are drawn through
// background pictures set here, so a change of state has to update check and picture together;
// showShown and showApplied do both, while the picture variants leave the check to the caller.
constexpr DWORD kRowBorder = 0xFFE8E8E8;
constexpr DWORD kEditBorder = 0xFFFFFFFF;
constexpr DWORD kPictureBackground = 0xFFF1F2F2;
constexpr DWORD kPictureBorder = 0xFFA5A5A5;
constexpr UINT kCentredWrapped = 0x15;
constexpr int kPictureSide = 58;
constexpr int kBoxSide = 15;
constexpr int kButtonWidth = 30;
// Between the name edit and the sides of its column.
constexpr int kNameMargin = 4;
constexpr const wchar_t* kChecked = L"file='png\\ryx-x.png'";
constexpr const wchar_t* kUnchecked = L"file='png\\ryx-n.png'";

// Starts with the unchecked picture, matching a box that has not been checked; showShown and
// showApplied exchange it later.
CCheckBoxUI* makeRowCheckBox() {
    auto* box = new CCheckBoxUI;
    SetControlSize(box, kBoxSide, kBoxSide, RECT{0, 25, 0, 0});
    box->SetBkImage(kUnchecked);
    return box;
}

// The destination rectangle draws the picture 20 by 20, starting 8 from the left and 25 from the
// top of the 30 wide button.
CButtonUI* operationButton(const wchar_t* picture) {
    auto* button = new CButtonUI;
    button->SetFixedWidth(kButtonWidth);
    button->SetBkImage((std::wstring(L"file='png\\") + picture + L"' dest='8,25,28,45'").c_str());
    return button;
}

// [stretch, controls..., stretch] in a box of the width.
ZHorizontalBox* centredColumn(int width, std::initializer_list<CControlUI*> controls) {
    auto* column = new ZHorizontalBox;
    column->SetFixedWidth(width);
    // The stretches on both sides share the width the controls leave over, which is what centres
    // them.
    column->addStretch();
    for (CControlUI* control : controls)
        column->Add(control);
    column->addStretch();
    return column;
}

// The role picture and language key of a visibility option that claims a pendant; no key for
// the options that show a plain box.
struct ApplyRole {
    // A bare file name; setData puts the program's picture folder in front.
    const wchar_t* picture;
    const wchar_t* key;
};

// Several options share one role, so a pendant shown for messages, calls or charging gets the same
// picture and tooltip. Options not listed fall to the plain box without a key.
ApplyRole roleOf(int option) {
    switch (option) {
    case kVisibilityMessages:
    case kVisibilityCalls:
    case kVisibilityCharging:
        return {L"pnd_msg.png", L"kTransformation_lock_picture_msg_apply"};
    case kVisibilityMusicHidden:
        return {L"pnd_music.png", L"kTransformation_lock_picture_music_apply"};
    case 6:
    case kVisibilityAlwaysRecorded:
    case kVisibilityOnUnlockArea:
    case kVisibilityState0:
    case kVisibilityMoveWith:
    case kVisibilityState1:
        return {L"pnd_unlock.png", L"kTransformation_lock_picture_lock_apply"};
    default:
        return {L"ryx-n.png", nullptr};
    }
}

}  // namespace

// Creates every control once and adds the columns from left to right: apply, name, picture, kind,
// edit and show. The controls have no names until setData gives them.
CResEditPendantShowItem::CResEditPendantShowItem() {
    SetTag(reinterpret_cast<UINT_PTR>(this));
    // Takes the widths from the list's own table, so the row's columns follow a change made there.
    const auto width = [](CResEditPendantShowList::Column column) {
        return CResEditPendantShowList::kColumnWidths[column];
    };
    auto* row = new ZHorizontalBox;
    row->SetBorderSize(1);
    row->SetBorderColor(kRowBorder);
    _rowBox = row;

    _applyBox = makeRowCheckBox();
    row->Add(centredColumn(width(CResEditPendantShowList::kApplyColumn), {_applyBox}));

    _nameEdit = new CEditUI;
    _nameEdit->SetBorderColor(kEditBorder);
    _nameEdit->SetAttribute(L"bordersize", L"1");
    _nameEdit->SetAttribute(L"focusbordercolor", L"#FFBFBFBF");
    _nameEdit->SetAttribute(L"align", L"center");
    // The margin is taken off twice for the width and once for the left offset: a column of 100
    // would hold an edit of 92, starting at 4.
    const int nameWidth = width(CResEditPendantShowList::kNameColumn);
    // As wide as the column allows: a name the program gives ("default 1") shows whole.
    SetControlSize(_nameEdit, nameWidth - 2 * kNameMargin, 20, RECT{kNameMargin, 23, 0, 0});
    auto* nameColumn = new ZVerticalBox;
    nameColumn->SetFixedWidth(nameWidth);
    nameColumn->Add(_nameEdit);
    row->Add(nameColumn);

    auto* pictureColumn = new ZHorizontalBox;
    pictureColumn->SetFixedWidth(width(CResEditPendantShowList::kPictureColumn));
    pictureColumn->addStretch();
    _picture = new CLabelButtonUI(L"", false, true);
    SetControlSize(_picture, kPictureSide, kPictureSide, RECT{});
    _picture->SetBorderSize(1);
    _picture->SetBkColor(kPictureBackground);
    _picture->SetBorderColor(kPictureBorder);
    pictureColumn->Add(_picture);
    pictureColumn->addStretch();
    row->Add(pictureColumn);

    auto* kindColumn = new ZHorizontalBox;
    kindColumn->SetFixedWidth(width(CResEditPendantShowList::kKindColumn));
    _kindLabel = new CLabelUI;
    _kindLabel->SetTextStyle(kCentredWrapped);
    kindColumn->Add(_kindLabel);
    row->Add(kindColumn);

    _modifyButton = operationButton(L"edit.png");
    _deleteButton = operationButton(L"delete-xz.png");
    row->Add(centredColumn(width(CResEditPendantShowList::kEditColumn), {_modifyButton, _deleteButton}));

    _showBox = makeRowCheckBox();
    row->Add(centredColumn(width(CResEditPendantShowList::kShowColumn), {_showBox}));
    Add(row);
}

// Writes every field that depends on the record, including tooltip and enabled state, so that
// nothing of a formerly shown record stays behind.
void CResEditPendantShowItem::setData(int row, const PendantRecord& record, const std::wstring& namePrefix) {
    _row = row;
    // The tag is the cell's own address, valid as long as the cell lives; a handler can cast it
    // back to reach the row.
    const auto tag = reinterpret_cast<UINT_PTR>(this);
    _nameEdit->SetText(record.name.c_str());
    _nameEdit->SetName(kPendantRowNameEdit);
    _nameEdit->SetTag(tag);
    _picture->setPicture(record.picturePath);
    _picture->SetName((namePrefix + kPendantRowPicture).c_str());
    _picture->SetTag(tag);
    _kindLabel->SetText(record.kindLabel.c_str());
    _modifyButton->SetName((namePrefix + kPendantRowModify).c_str());
    _modifyButton->SetTag(tag);
    _deleteButton->SetName(kPendantRowDelete);
    _deleteButton->SetTag(tag);
    _showBox->SetName(kPendantRowShow);
    _showBox->SetTag(tag);
    _applyBox->SetName(kPendantRowApply);
    _applyBox->SetTag(tag);

    const int option = record.visibilityOption;
    // A pendant with this option counts as applied: it is shown with the show box locked, and its
    // apply box stays enabled so that it can be taken off. The role pictures below do not concern
    // it.
    if (option == kVisibilityAlways) {
        showShown(true, true);
        showApplied(true);
        return;
    }
    showShown(record.previewed, false);
    // A pendant another option claims shows that option's picture; the box is disabled while the
    // pendant serves it.
    const ApplyRole role = roleOf(option);
    // A claimed pendant is not applied, so the check is cleared even though the box may carry a
    // role's picture.
    _applyBox->SetCheck(false);
    _applyBox->SetBkImage(ProgramPicture((std::wstring(L"skin/ZRThemeDesign/png/") + role.picture).c_str()).c_str());
    const bool claimed = record.inUse;
    // The picture depends on the option alone, the tooltip and the lock on the claim as well. A
    // charging pendant in use shows the message picture with its tooltip and a disabled box; one
    // not in use keeps the picture but has an empty tooltip and an enabled box.
    _applyBox->SetToolTip(claimed && role.key != nullptr ? GetLanguageText(role.key).c_str() : L"");
    _applyBox->SetEnabled(!claimed);
}

void CResEditPendantShowItem::showShown(bool shown, bool locked) {
    _showBox->SetCheck(shown);
    _showBox->SetEnabled(!locked);
    showShownPicture(shown);
}

// Enables the box as well, which lifts the lock setData puts on a claimed pendant.
void CResEditPendantShowItem::showApplied(bool applied) {
    _applyBox->SetCheck(applied);
    _applyBox->SetEnabled(true);
    showAppliedPicture(applied);
}

void CResEditPendantShowItem::showShownPicture(bool shown) { _showBox->SetBkImage(shown ? kChecked : kUnchecked); }

// Unchecking empties the tooltip, so the text for an applied pendant does not linger on the box.
void CResEditPendantShowItem::showAppliedPicture(bool applied) {
    _applyBox->SetBkImage(applied ? kChecked : kUnchecked);
    _applyBox->SetToolTip(applied ? GetLanguageText(L"kTransformation_lock_picture_apply").c_str() : L"");
}
