// Building a grid cell from its options, binding it to an entry and following the pointer.
#include "editkit/pictures/pictureViewCell.h"

#include <utility>

#include "editkit/pictures/labelButtonUI.h"
#include "editkit/pictures/labelImageUI.h"
#include "editkit/pictures/pictureSaveCopy.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/imageFileText.h"
#include "ui/languageTables.h"
#include "ui/shellState.h"
#include "ui/uiHelpers.h"

namespace {

constexpr int kDefaultPictureSide = 80;
constexpr DWORD kSeparatorLineColor = 0xFFBCBCBC;
constexpr int kSeparatorRowHeight = 40;
constexpr int kCheckButtonSide = 15;
constexpr int kDeleteButtonSide = 21;
constexpr int kFileButtonHeight = 16;
constexpr DWORD kFileButtonColor = 0xFF919191;
// The skin's 12-pixel font for the captions of the file buttons, and its 11-pixel font on a
// picture narrower than kNarrowPictureWidth (the lock screen's wallpaper lists, 45 pixels), where
// the 12-pixel one still cuts "Replace".
constexpr int kFileButtonFont = 2;
constexpr int kNarrowFileButtonFont = 3;
constexpr int kNarrowPictureWidth = 50;
constexpr int kNameFieldHeight = 20;
constexpr int kLabelHeight = 15;
// The space under the name field and under each hint line.
constexpr int kLineGap = 5;
// The module tab's pages whose grids offer the save button.
constexpr int kFirstSaveModulePage = 3;
constexpr int kLastSaveModulePage = 7;

std::wstring skinPicture(const wchar_t* name) {
    return ImageFileText(GetModuleDir() + L"skin/ZRThemeDesign/png/" + name);
}

// A full cell has every part whatever its options say.
PictureCellOptions effective(PictureCellOptions options) {
    // The check button and the add button in the picture's place still follow their own options. A
    // separator is left out because it is built without any of these parts.
    if (options.state.fullCell && !options.state.separator) {
        options.fileButtons = true;
        options.deleteButton = true;
        options.infoArea = true;
        options.nameEdit = true;
        options.firstLabel = true;
        options.secondLabel = true;
    }
    return options;
}

// A floating control takes no part in the box's layout, which lets the button lie over the
// picture. In DuiLib a negative x or y counts from the right or bottom edge.
CButtonUI* floatingButton(int width, int height, int x, int y) {
    auto* button = new CButtonUI;
    button->SetFloat(true);
    button->SetFixedXY(SIZE{x, y});
    button->SetFixedWidth(width);
    button->SetFixedHeight(height);
    return button;
}

// The save button shows only while the export dialog is closed, on a VEXO8.0 theme, on the
// module pages 3 to 7 of the editing page.
bool saveButtonOffered() {
    // This is asked at each hover change, not watched: a save button already showing stays until
    // the pointer next enters or leaves, even if the export dialog opens meanwhile. The null tests
    // must come before the calls on the theme and the tab.
    if (g_exportDialogOpen || g_currentTheme == nullptr || g_currentTheme->getVersion() != kVersionVexo80 ||
        g_moduleTabLayout == nullptr)
        return false;
    const int page = g_moduleTabLayout->GetCurSel();
    return page >= kFirstSaveModulePage && page <= kLastSaveModulePage;
}

void showIf(CControlUI* control, bool visible) {
    if (control != nullptr)
        control->SetVisible(visible);
}

}  // namespace

// The options pass through effective() before anything is built, so the builders can rely on
// _options alone. A separator creates none of the parts, which leaves all part pointers null; the
// methods that use a part therefore test its pointer first.
CPictureViewCell::CPictureViewCell(const PictureCellOptions& options, int cellWidth, int cellHeight,
                                   int pictureWidth, int pictureHeight)
    : _options(effective(options)) {
    setHotTrack(false);
    SetUserData(L"true");
    SetFixedWidth(cellWidth);
    SetFixedHeight(cellHeight);
    if (_options.state.separator)
        buildSeparator();
    else
        buildRegular(pictureWidth, pictureHeight);
}

// Without this the paint manager would keep a pointer to a destroyed cell and send it later
// messages. A cell that never got a manager has nothing to undo.
CPictureViewCell::~CPictureViewCell() {
    if (m_pManager != nullptr)
        m_pManager->RemoveNotifier(this);
}

void CPictureViewCell::buildSeparator() {
    auto* body = new CVerticalLayoutUI;
    auto* line = new CControlUI;
    line->SetFixedHeight(1);
    line->SetBkColor(kSeparatorLineColor);
    body->Add(line);
    auto* row = new CHorizontalLayoutUI;
    row->SetFixedHeight(kSeparatorRowHeight);
    auto* title = new CLabelUI;
    title->SetText(GetLanguageText(L"kTransformation_icon_static_special").c_str());
    row->Add(title);
    body->Add(row);
    // The blank control has no fixed height and takes what the line and the title row leave: in a
    // cell 100 pixels high, 100 - 1 - 40 = 59.
    body->Add(new CControlUI);
    Add(body);
}

void CPictureViewCell::buildRegular(int pictureWidth, int pictureHeight) {
    // Both sides must be set for either to count: 60 x 0 gives a box of 80 x 80, not 60 x 80.
    const bool sized = pictureWidth != 0 && pictureHeight != 0;
    const int width = sized ? pictureWidth : kDefaultPictureSide;
    const int height = sized ? pictureHeight : kDefaultPictureSide;
    const PictureCellState& state = _options.state;

    auto* body = new CVerticalLayoutUI;
    auto* box = new CContainerUI;
    box->SetFixedWidth(width);
    box->SetFixedHeight(height);
    // With the add button here _picture stays null, so bind() skips border, file and tooltip, and
    // setPicture() does nothing.
    if (_options.addButtonInstead) {
        _addButton = CreateAddButton(height, width);
        box->Add(_addButton);
    } else if (_options.labelButtonPicture) {
        _picture = new CLabelButtonUI(L"", state.fitByWidth, state.fitByHeight);
        box->Add(_picture);
    } else {
        // On a VEXO9.1 theme the picture is fitted by width whatever the option says. The version
        // is read while the cell is built, so an existing cell does not follow a later change of
        // theme.
        const bool wideScreens = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
        _picture = new CLabelImageUI(L"", state.fitByWidth || wideScreens, state.fitByHeight, state.fitOption);
        box->Add(_picture);
    }
    if (_options.checkButton) {
        // The check button is visible from the start, while the delete, save and replace buttons
        // are hidden until the pointer enters. All of them are added after the picture, because
        // later children are painted over earlier ones.
        _checkButton = floatingButton(kCheckButtonSide, kCheckButtonSide, 1, 1);
        _checkButton->SetBkColor(0xFFFFFFFF);
        box->Add(_checkButton);
    }
    if (_options.deleteButton) {
        _deleteButton = floatingButton(kDeleteButtonSide, kDeleteButtonSide, -1, 0);
        _deleteButton->SetBkImage(skinPicture(L"reducesmall.png").c_str());
        _deleteButton->SetVisible(false);
        box->Add(_deleteButton);
    }
    if (_options.fileButtons) {
        // The two file buttons are stacked at the bottom of the box. In a box 80 high the replace
        // button covers 63 to 79 and the save button 46 to 62, leaving one pixel between them. A
        // change of kFileButtonHeight therefore needs a new offset here too.
        _saveButton = floatingButton(width, kFileButtonHeight, 0, -18);
        _saveButton->SetText(GetLanguageText(L"file_load").c_str());
        _replaceButton = floatingButton(width, kFileButtonHeight, -1, -1);
        _replaceButton->SetText(GetKeyMapText("replace_file").c_str());
        for (CButtonUI* button : {_saveButton, _replaceButton}) {
            button->SetBkColor(kFileButtonColor);
            button->SetFont(width < kNarrowPictureWidth ? kNarrowFileButtonFont : kFileButtonFont);
            button->SetVisible(false);
            box->Add(button);
        }
    }
    body->Add(box);

    // The name and hint line options count only within the info area: without it a cell has none
    // of them, although nameEdit and firstLabel are true by default.
    if (state.fullCell || _options.infoArea) {
        if (_options.nameEdit) {
            _nameField = new CEditUI;
            _nameField->SetFixedHeight(kNameFieldHeight);
            _nameField->SetAttribute(L"endellipsis", L"true");
            _nameField->SetAttribute(L"readonly", L"true");
            // The field reaches 4 pixels left of the cell; its text starts where the lines' do.
            _nameField->SetPadding(RECT{-4, 0, 0, kLineGap});
            _nameField->SetTextPadding(RECT{4, 0, 0, 0});
            body->Add(_nameField);
        }
        // Each option is paired with the address of its member, so the loop stores the new label
        // in _firstLabel or _secondLabel itself. The order of the pairs is the order of the lines
        // under the picture.
        for (auto [wanted, label] : {std::pair{_options.firstLabel, &_firstLabel},
                                     std::pair{_options.secondLabel, &_secondLabel}}) {
            if (!wanted)
                continue;
            *label = new CLabelUI;
            (*label)->SetFixedHeight(kLabelHeight);
            (*label)->SetTextStyle(DT_SINGLELINE | DT_VCENTER);
            (*label)->SetPadding(RECT{0, 0, 0, kLineGap});
            body->Add(*label);
        }
    }
    Add(body);
}

void CPictureViewCell::bind(const PictureItemInfo& entry, int index, const std::wstring& namePrefix) {
    // This tells whether a path is set, not whether the file exists, so an entry marked as missing
    // can still show its delete button.
    _hasPicture = !entry.filePath.empty();
    // The save button works from this copy later. A change to the grid's own entry reaches the
    // cell only through another bind().
    _entry = entry;
    _index = index;
    const std::pair<CButtonUI*, const wchar_t*> buttons[] = {
        {_addButton, L"_ITEM_BTN_ADD"}, {_replaceButton, L"_ITEM_BTN_REP"}, {_deleteButton, L"_ITEM_BTN_DEL"}};
    for (auto [button, suffix] : buttons) {
        if (button == nullptr)
            continue;
        // The tag is the cell's address, which leads from a clicked button back to its cell and is
        // valid only while the cell lives. The save button is not in the list because Notify()
        // handles its click by comparing pointers.
        button->SetTag(reinterpret_cast<UINT_PTR>(this));
        if (!namePrefix.empty())
            button->SetName((namePrefix + suffix).c_str());
    }
    if (_picture != nullptr) {
        // The order matters: the default border comes first so that the red one of a missing file
        // replaces it. A marked cell keeps the border it has, and a missing file gets its red
        // border even on a cell that draws none.
        if (_drawsBorder && !_marked)
            setPictureBorder(1, kCellBorderColor);
        if (entry.fileMissing)
            setPictureBorder(1, kMissingFileBorderColor);
        setPicture(entry.filePath);
        if (!entry.toolTip.empty())
            _picture->SetToolTip(entry.toolTip.c_str());
    }
    if (_checkButton != nullptr) {
        if (!namePrefix.empty())
            _checkButton->SetName((namePrefix + L"_ITEM_BTN_CHECK").c_str());
        _checkButton->SetBkImage(skinPicture(entry.ticked ? L"ryx-x.png" : L"ryx.png").c_str());
    }
    if (_nameField != nullptr) {
        _nameField->SetText(entry.displayName.c_str());
        _nameField->SetToolTip(entry.displayName.c_str());
    }
    if (_firstLabel != nullptr)
        _firstLabel->SetText(entry.formatText.c_str());
    if (_secondLabel != nullptr)
        _secondLabel->SetText(entry.sizeText.c_str());
}

// The picture is one of two classes, tried in turn; a null _picture fails both casts and nothing
// happens. _entry keeps its path, so the save button still copies the file that was bound last.
void CPictureViewCell::setPicture(const std::wstring& path) {
    if (auto* image = dynamic_cast<CLabelImageUI*>(_picture))
        image->setPicture(path);
    else if (auto* button = dynamic_cast<CLabelButtonUI*>(_picture))
        button->setPicture(path);
}

// _drawsBorder is what bind() and setMarked() ask before they draw the default border or the mark.
// The colour given here is applied at once, even over a red mark.
void CPictureViewCell::setBorder(bool on, int size, DWORD colour) {
    _drawsBorder = on;
    setPictureBorder(on ? size : 0, colour);
}

void CPictureViewCell::setMarked(bool on) {
    // A cell without a border ignores the call entirely, and its stored mark stays as it was.
    if (!_drawsBorder)
        return;
    _marked = on;
    setPictureBorder(1, on ? kMissingFileBorderColor : kCellBorderColor);
}

void CPictureViewCell::setPictureBorder(int size, DWORD colour) {
    if (_picture == nullptr)
        return;
    _picture->SetBorderSize(size);
    _picture->SetBorderColor(colour);
    _picture->Invalidate();
}

// Buttons already showing are hidden at once. Switching the option off shows nothing by itself:
// _hovered stays false until the pointer enters again.
void CPictureViewCell::setNoHoverButtons(bool on) {
    _noHoverButtons = on;
    if (on && _hovered) {
        _hovered = false;
        updateHoverButtons();
    }
}

void CPictureViewCell::DoInit() {
    // The cell registers here and not in its constructor, where it does not belong to a window yet
    // and has no paint manager.
    ZListCell::DoInit();
    if (m_pManager != nullptr)
        m_pManager->AddNotifier(this);
}

void CPictureViewCell::Notify(TNotifyUI& msg) {
    // A notifier hears the messages of other controls too, hence the comparison of senders. The
    // null test is needed because a cell without a save button would otherwise match a message
    // without a sender.
    if (msg.pSender != nullptr && msg.pSender == _saveButton && msg.sType == DUI_MSGTYPE_CLICK) {
        if (_saveButton->IsVisible() && m_pManager != nullptr)
            SavePictureCopy(_entry, m_pManager->GetPaintWindow());
        return;
    }
    if (msg.pSender != this)
        return;
    // With hover buttons switched off, entering stores false, so the update below keeps the
    // buttons hidden.
    if (msg.sType == kListItemMouseEnter)
        _hovered = !_noHoverButtons;
    else if (msg.sType == kListItemMouseLeave)
        _hovered = false;
    else
        return;
    updateHoverButtons();
}

void CPictureViewCell::updateHoverButtons() {
    showIf(_replaceButton, _hovered);
    showIf(_deleteButton, _hovered && _hasPicture);
    showIf(_saveButton, _hovered && saveButtonOffered());
}
