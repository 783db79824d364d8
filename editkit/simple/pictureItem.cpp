// Building a picture list cell, showing its entry, its hover buttons and saving a copy.
#include "editkit/simple/pictureItem.h"

#include <algorithm>

#include "editkit/pictures/fileDialogs.h"
#include "editkit/pictures/labelImageUI.h"
#include "editkit/pictures/pictureSaveCopy.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/editUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

// Stacks a picture box, a name field and two text labels into one cell, with two hidden buttons
// floating over the picture. setData copies an entry into these controls, and the later setters
// and the save dialog work from that copy. Once DoInit has registered the cell with the paint
// manager, Notify shows or hides the buttons and starts a save, until the destructor unregisters
// it. heightFor adds up the constants the constructor lays out with, so a changed row height must
// go through them.
constexpr int kTopSpace = 10;
constexpr int kButtonHeight = 16;
constexpr DWORD kButtonColour = 0xFF919191;
constexpr int kNameFieldHeight = 20;
constexpr int kLabelHeight = 15;
// The cell's texts are small: three lines of the size fit kSizeLines * kSizeLineHeight.
constexpr int kCaptionFont = 2;
// The size text takes up to three lines of this height ("Size:Suggested size 182*130") in the face
// the cell was laid out in; a face with taller lines makes the cell higher.
constexpr int kSizeLines = 3;
constexpr int kSizeLineHeight = 15;
constexpr int kLineGap = 2;
// What the cell holds above the size text, the picture box aside.
constexpr int kAboveSize = kTopSpace + kNameFieldHeight + kLineGap + kLabelHeight + kLineGap;
constexpr DWORD kFrameColour = 0xFFDFDFDF;
constexpr DWORD kHighlightColour = 0xFFFF0000;
constexpr const wchar_t* kNinePatchEnding = L".9.png";
constexpr const wchar_t* kPngEnding = L".png";

// The button floats, so it takes no room from the picture beside it. DuiLib counts negative
// offsets from the parent's right and bottom edges: at y -18 and -1, two 16-pixel buttons sit one
// above the other with one pixel between them.
CButtonUI* hoverButton(int width, int x, int y, const std::wstring& text) {
    auto* button = new CButtonUI;
    button->SetFloat(true);
    button->SetFixedXY(SIZE{x, y});
    button->SetFixedWidth(width);
    button->SetFixedHeight(kButtonHeight);
    button->SetBkColor(kButtonColour);
    button->SetText(text.c_str());
    button->SetVisible(false);
    return button;
}

CControlUI* space(int height) {
    auto* control = new CControlUI;
    control->SetFixedHeight(height);
    return control;
}

}  // namespace

SaveCopySuggestion SuggestSaveCopy(const std::wstring& pictureName) {
    // This ending must be tested first, because ".9.png" also contains ".png": "menu.9.png" gives
    // "menu" and "9.png", while the second search alone would give "menu.9". Both searches are
    // case-sensitive.
    const std::size_t ninePatch = pictureName.find(kNinePatchEnding);
    if (ninePatch != std::wstring::npos)
        return {pictureName.substr(0, ninePatch), L"9.png"};
    const std::size_t png = pictureName.find(kPngEnding);
    return {png == std::wstring::npos ? std::wstring() : pictureName.substr(0, png), L"png"};
}

CPictureItem::CPictureItem(int pictureWidth, int pictureHeight) {
    setHotTrack(false);
    // The children are stacked in the order they are added. DuiLib containers delete their
    // children, so the member pointers are valid as long as the cell and need no delete.
    auto* body = new CVerticalLayoutUI;
    body->Add(space(kTopSpace));

    auto* box = new CHorizontalLayoutUI;
    box->SetFixedWidth(pictureWidth);
    box->SetFixedHeight(pictureHeight);
    _picture = new CLabelImageUI(L"", true, false, true);
    _picture->SetFixedWidth(pictureWidth);
    box->Add(_picture);
    _saveButton = hoverButton(pictureWidth, -1, -18, GetLanguageText(L"file_load"));
    box->Add(_saveButton);
    _replaceButton = hoverButton(pictureWidth, -1, -1, GetKeyMapText("replace_file"));
    box->Add(_replaceButton);
    body->Add(box);

    _nameField = new CEditUI;
    _nameField->SetFixedHeight(kNameFieldHeight);
    _nameField->SetAttribute(L"endellipsis", L"true");
    _nameField->SetAttribute(L"readonly", L"true");
    _nameField->SetFont(kCaptionFont);
    body->Add(_nameField);
    body->Add(space(kLineGap));
    _firstLabel = new CLabelUI;
    _firstLabel->SetFixedHeight(kLabelHeight);
    _firstLabel->SetTextStyle(DT_SINGLELINE | DT_VCENTER);
    _firstLabel->SetFont(kCaptionFont);
    body->Add(_firstLabel);
    body->Add(space(kLineGap));
    // The size wraps onto more lines rather than being cut: a picture of another size is refused,
    // so the designer reads it whole. It takes the rest of the cell (see heightFor).
    _secondLabel = new CLabelUI;
    _secondLabel->SetTextStyle(DT_WORDBREAK);
    _secondLabel->SetFont(kCaptionFont);
    body->Add(_secondLabel);
    Add(body);
}

CPictureItem::~CPictureItem() {
    // The manager keeps a plain pointer to each notifier, so a cell that stayed registered would
    // be called after its destruction. A cell that was never attached has no manager.
    if (m_pManager != nullptr)
        m_pManager->RemoveNotifier(this);
}

void CPictureItem::setData(int groupIndex, int cellIndex, const SimplePictureEntry& entry) {
    // Returns before anything is stored, so the cell keeps its former entry and indices.
    if (cellIndex < 0)
        return;
    _groupIndex = groupIndex;
    _cellIndex = cellIndex;
    _entry = entry;
    _replaceButton->SetName(
        (entry.moduleName + L"|" + entry.moduleTitle + L"|" + entry.pictureName + L"|picture|" + L"button").c_str());
    // The tag leads a click handler from the button back to this cell; the pointer holds only
    // while the cell exists.
    _replaceButton->SetTag(reinterpret_cast<UINT_PTR>(this));
    _picture->setPicture(entry.filePath);
    _picture->SetBorderSize(1);
    setHighlighted(entry.highlighted);
    _picture->SetToolTip(entry.toolTip.c_str());
    _nameField->SetText(entry.pictureName.c_str());
    _firstLabel->SetText(entry.formatText.c_str());
    _secondLabel->SetText(sizeCaption(entry).c_str());
}

std::wstring CPictureItem::sizeCaption(const SimplePictureEntry& entry) {
    std::wstring size = GetLanguageText(L"kIcon_systemIcon_static_size");
    // After an ASCII colon ("Size:") a space lets a long size wrap between the two words.
    if (!size.empty() && size.back() == L':')
        size += L' ';
    return size + entry.sizeText;
}

// DT_CALCRECT measures instead of painting: the text wraps at cellWidth and lines.bottom receives
// its height. The three lines are a minimum, also used without a manager or caption. For a picture
// 85 high, that is 49 + 85 + 45 = 179; a caption measuring 60 makes it 194.
int CPictureItem::heightFor(CPaintManagerUI* manager, int cellWidth, int pictureHeight, const std::wstring& caption) {
    int sizeHeight = kSizeLines * kSizeLineHeight;
    if (manager != nullptr && !caption.empty()) {
        RECT lines{0, 0, cellWidth, 0};
        CRenderEngine::DrawText(nullptr, manager, lines, caption.c_str(), 0, kCaptionFont, DT_WORDBREAK | DT_CALCRECT);
        sizeHeight = std::max(sizeHeight, static_cast<int>(lines.bottom - lines.top));
    }
    return kAboveSize + pictureHeight + sizeHeight;
}

void CPictureItem::getIndices(int& groupIndex, int& cellIndex) const {
    groupIndex = _groupIndex;
    cellIndex = _cellIndex;
}

void CPictureItem::setHighlighted(bool on) {
    _entry.highlighted = on;
    _picture->SetBorderColor(on ? kHighlightColour : kFrameColour);
    _picture->Invalidate();
}

void CPictureItem::setImagePath(const std::wstring& path) {
    if (_picture == nullptr || path.empty())
        return;
    // Only the path changes, while name, format and size texts stay. Storing it in the entry makes
    // a later save copy the new file.
    _entry.filePath = path;
    _picture->setPicture(path);
}

void CPictureItem::savePictureAs() {
    std::wstring source = _entry.filePath;
    std::replace(source.begin(), source.end(), L'\\', L'/');
    // The suggestion comes from the resource's name, not from the path of the file being copied.
    const SaveCopySuggestion suggestion = SuggestSaveCopy(_entry.pictureName);
    zth::win::SaveFileRequest request;
    request.owner = m_pManager != nullptr ? m_pManager->GetPaintWindow() : nullptr;
    request.title = GetLanguageText(L"kDialog_Title_save_picture");
    request.defaultExtension = suggestion.extension;
    request.initialName = suggestion.name;
    request.purpose = kPicturesPurpose;
    SaveFileCopyAs(source, request);
}

void CPictureItem::DoInit() {
    ZListCell::DoInit();
    // Registration waits until here because the constructor has no manager yet.
    if (m_pManager != nullptr)
        m_pManager->AddNotifier(this);
}

void CPictureItem::Notify(TNotifyUI& msg) {
    // A notifier receives the messages of all the window's controls, so the sender decides. This
    // test must precede the next one, which drops everything not sent by the cell itself,
    // including clicks on the replace button.
    if (msg.pSender == _saveButton && msg.sType == DUI_MSGTYPE_CLICK) {
        savePictureAs();
        return;
    }
    if (msg.pSender != this || m_pManager == nullptr)
        return;
    if (msg.sType == kListItemMouseEnter) {
        showButtons(true);
        m_pManager->SendNotify(this, kNotifyPicHint);
    } else if (msg.sType == kListItemMouseLeave) {
        showButtons(false);
        m_pManager->SendNotify(this, kNotifyPicHintReset);
    }
}

void CPictureItem::showButtons(bool on) {
    _saveButton->SetVisible(on);
    _replaceButton->SetVisible(on);
}
