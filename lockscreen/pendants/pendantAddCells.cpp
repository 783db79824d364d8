// The pendant add page's card and kind cells.
#include "lockscreen/pendants/pendantAddCells.h"

#include "editkit/canvas/drawPendant.h"
#include "editkit/canvas/drawPreview.h"
#include "editkit/pictures/pictureViewCell.h"
#include "model/theme/themeResource.h"
#include "model/utils/pathUtils.h"
#include "platform/duilib/buttonUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/optionUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "ui/languageTables.h"
#include "ui/linesAndBoxes.h"
#include "ui/notifyTypes.h"
#include "ui/themePicturePaths.h"

namespace {

constexpr DWORD kCardBorder = 0xFF007DFF;
constexpr DWORD kButtonBackground = 0xFF919191;
constexpr int kButtonHeight = 20;
constexpr int kPictureButtonY = 78;
// The buttons stack without overlapping: the upper one covers 78 to 98, and this one covers 100 to
// 120, ending exactly at the card's lower edge. Changing the height or kSide means working out
// both positions again.
constexpr int kPendantButtonY = 100;
// Room for the longest kind name ("Displace") beside the box, within the narrowest cell (140).
constexpr int kCheckWidth = 84;
constexpr int kCheckHeight = 25;
constexpr int kDesignWidth = 1080;
constexpr int kDesignHeight = 1920;

// Floating takes the button out of the normal layout, so it lies over the picture at a fixed
// place. It starts hidden and is shown by Notify. The caller has to add it to a container, which
// then looks after it.
CButtonUI* cardButton(const wchar_t* name, int y) {
    auto* button = new CButtonUI;
    button->SetName(name);
    button->SetFloat(true);
    button->SetFixedXY(SIZE{0, y});
    button->SetFixedWidth(CPendantAddCell::kSide);
    button->SetFixedHeight(kButtonHeight);
    button->SetBkColor(kButtonBackground);
    button->SetTextColor(0xFFFFFFFF);
    button->SetVisible(false);
    return button;
}

PictureCellOptions cardOptions() {
    PictureCellOptions options;
    options.nameEdit = false;
    options.firstLabel = false;
    options.state.fitByWidth = true;
    options.state.fitByHeight = true;
    options.state.cellStateFlag = true;
    return options;
}

// The template's lock wallpaper the kind cells stand on: VEXO9.1's with a VEXO9.1 theme open,
// VEXO8.0's otherwise.
std::wstring kindWallpaper() {
    const bool tall = g_currentTheme != nullptr && g_currentTheme->getVersion() == kVersionVexo91;
    // The pieces are joined with no separator added, so this relies on GetModuleDir ending in one.
    return GetModuleDir() +
           (tall ? L"default9.1/wallpaper/unlock_wallpaper_1.jpg" : L"default8.0/wallpaper/unlock_wallpaper_1.jpg");
}

}  // namespace

CPendantAddCell::CPendantAddCell()
    : _picture(new CPictureViewCell(cardOptions(), kSide, kSide, kSide, kSide)),
      _pictureButton(cardButton(L"ResEditUnlockChangePendantAddItemPicBtn", kPictureButtonY)),
      _pendantButton(cardButton(L"ResEditUnlockChangePendantAddItemPendBtn", kPendantButtonY)) {
    setHotTrack(false);
    SetFixedWidth(kSide);
    SetFixedHeight(kSide);
    _picture->setBorder(true, 1, kCardBorder);
    _picture->setPicture(GetDefaultPicturePath());
    _picture->setNoHoverButtons(true);
    // The picture goes in before the buttons, because later children are painted over earlier
    // ones.
    Add(_picture);
    Add(_pictureButton);
    Add(_pendantButton);
    relabel();
}

// The paint manager keeps a plain pointer to each notifier, so the cell must be taken off its list
// before it is gone. A cell that never reached a window has no manager and nothing to undo.
CPendantAddCell::~CPendantAddCell() {
    if (m_pManager != nullptr)
        m_pManager->RemoveNotifier(this);
}

void CPendantAddCell::DoInit() {
    ZListCell::DoInit();
    if (m_pManager != nullptr)
        m_pManager->AddNotifier(this);
}

void CPendantAddCell::Notify(TNotifyUI& msg) {
    // A notifier hears the messages of all controls in the window, so other senders, the card's
    // own two buttons included, are ignored here.
    if (msg.pSender != this)
        return;
    if (msg.sType == kListItemMouseEnter || msg.sType == kListItemMouseLeave) {
        const bool shown = msg.sType == kListItemMouseEnter;
        _pictureButton->SetVisible(shown);
        _pendantButton->SetVisible(shown);
    }
}

void CPendantAddCell::show(const std::wstring& picturePath, const std::wstring& name) {
    _picture->setPicture(picturePath);
    // The label belongs to the page, so it can be found only once the card has a manager. Until
    // then just the picture changes, and the search is repeated on each call until it succeeds;
    // afterwards the pointer is kept.
    if (_nameLabel == nullptr && m_pManager != nullptr)
        _nameLabel = dynamic_cast<CLabelUI*>(m_pManager->FindControl(L"ResEditUnlockChangePendantAddItemNameLab"));
    if (_nameLabel != nullptr)
        _nameLabel->SetText(name.c_str());
}

void CPendantAddCell::relabel() {
    _pictureButton->SetText(GetLanguageText(L"replace_picture_file").c_str());
    _pendantButton->SetText(GetLanguageText(L"replace_pendant_file").c_str());
}

CPendantAddPreview::CPendantAddPreview(int kind, int canvasWidth, int canvasHeight)
    : _canvas(new CDrawPreview(kDesignWidth, kDesignHeight, true)), _check(new CCheckBoxUI), _kind(kind) {
    setHotTrack(false);
    auto* box = new ZVerticalBox;
    _canvas->SetFixedWidth(canvasWidth);
    _canvas->SetFixedHeight(canvasHeight);
    box->Add(_canvas);
    _check->SetFixedWidth(kCheckWidth);
    _check->SetFixedHeight(kCheckHeight);
    // The left padding of 50 and the width of 84 end at 134, inside the narrowest cell of 140. A
    // wider box or padding has to keep that sum in bounds.
    _check->SetAttribute(L"padding", L"50,5,0,0");
    _check->SetAttribute(L"textpadding", L"20,5,0,0");
    // The tag carries the cell's address, so code that has only the check box can get back to its
    // cell.
    _check->SetTag(reinterpret_cast<UINT_PTR>(this));
    _check->SetEnabled(false);
    box->Add(_check);
    Add(box);
    setState(KindCellState::Unchecked);
}

// The pendant must still be alive here, because release passes it to the canvas. The page
// therefore destroys or releases its cells before it deletes their pendants.
CPendantAddPreview::~CPendantAddPreview() {
    release();
}

// Any former pendant is taken off first, so a cell can be attached again without leaving two on
// its canvas. play comes last because it needs the pendant in place.
void CPendantAddPreview::attach(CDrawPendant* pendant, const std::wstring& label) {
    release();
    _pendant = pendant;
    _canvas->addChildItem(pendant);
    _canvas->setBackgroundPicture(kindWallpaper());
    _check->SetText(label.c_str());
    _check->SetName(L"ResEditUnlockChangePendantAddPendCheck");
    play();
}

void CPendantAddPreview::DoInit() {
    ZListCell::DoInit();
    // Repeats the start that attach could not make for an animated kind while there was no
    // manager.
    play();
}

void CPendantAddPreview::SetInternVisible(bool visible) {
    // The base call comes first, so that IsVisible below answers for the new state. A playback
    // already running is left alone, and a repeated show does not throw the animation back to its
    // start.
    ZListCell::SetInternVisible(visible);
    if (_pendant == nullptr)
        return;
    if (!IsVisible())
        _canvas->stopPlayback();
    else if (!_canvas->isPlaybackRunning())
        play();
}

void CPendantAddPreview::play() {
    // A cell made or reloaded while its page is hidden plays nothing until it shows.
    if (_pendant == nullptr || !_canvas->IsVisible())
        return;
    if (isAnimatedKind(_kind)) {
        // Without a window there is no timer yet: DoInit starts it.
        if (m_pManager != nullptr)
            _canvas->startPlayback(this);
    } else {
        // The still kinds show their picture as a stopped playback does.
        _canvas->setStoredTextAndFlag(_pendant->getImagePath(), true);
    }
}

// Undoes what play set up, by the same split of kinds: the timer stops, or the still picture is
// cleared and the canvas repainted. Only then does the pendant leave the canvas, so no timer tick
// can meet a half-removed entry. Clearing _pendant makes a second call do nothing.
void CPendantAddPreview::release() {
    if (_pendant == nullptr)
        return;
    if (isAnimatedKind(_kind)) {
        _canvas->stopPlayback();
    } else {
        _canvas->setStoredTextAndFlag(L"", false);
        _canvas->Invalidate();
    }
    _canvas->removeEntryOfItem(_pendant);
    _pendant = nullptr;
}

// Only the stored state and the check box's picture change. The box's own selected flag is not
// touched, so read the choice from state() and not from the check box.
void CPendantAddPreview::setState(KindCellState state) {
    _state = state;
    _check->SetAttribute(L"bkimage", KindCellStateImage(state));
}
