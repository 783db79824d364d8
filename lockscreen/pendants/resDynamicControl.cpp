// The effect cell: its box, label and delete button, and the button shown under the pointer.
#include "lockscreen/pendants/resDynamicControl.h"

#include "platform/duilib/buttonUI.h"
#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/labelUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/renderEngine.h"
#include "ui/codeBuiltControls.h"

namespace {

constexpr int kCellWidth = 80;
constexpr int kCellHeight = 30;
constexpr int kDeleteSide = 15;
constexpr DWORD kNameColor = 0xFF4B4F59;
constexpr DWORD kNormalBackground = 0xFFF8F8F8;
constexpr DWORD kSelectedBackground = 0xFFFFFFFF;
constexpr const wchar_t* kDeletePicture = L"skin/ZRThemeDesign/png/del.png";

}  // namespace

// The label is made here and never replaced, so bind and setHighlighted use it without a null
// check. The delete button is optional, and every use of it outside this constructor has to test
// for null.
CResDynamicControl::CResDynamicControl(bool withDelete) : _label(new CLabelUI) {
    auto* box = new CHorizontalLayoutUI;
    box->SetFixedWidth(kCellWidth);
    box->SetFixedHeight(kCellHeight);
    _label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    _label->SetAttribute(L"align", L"center");
    _label->SetTextColor(kNameColor);
    _label->SetBkColor(kNormalBackground);
    box->Add(_label);
    if (withDelete) {
        _deleteButton = new CButtonUI;
        // A floating control takes no part in the horizontal layout, so the label keeps the full
        // width of the box and the button lies over it.
        _deleteButton->SetFloat(true);
        // A negative x places the button from the box's right edge.
        _deleteButton->SetFixedXY(SIZE{-1, 1});
        _deleteButton->SetFixedWidth(kDeleteSide);
        _deleteButton->SetFixedHeight(kDeleteSide);
        _deleteButton->SetBkImage(ProgramPicture(kDeletePicture).c_str());
        // The strip's click handler casts this tag straight back to CResDynamicControl to read the
        // index, so it must hold exactly this pointer type.
        _deleteButton->SetTag(reinterpret_cast<UINT_PTR>(this));
        _deleteButton->SetVisible(false);
        box->Add(_deleteButton);
    }
    Add(box);
    setHotTrack(false);
    SetUserData(L"false");
}

CResDynamicControl::~CResDynamicControl() {
    // Undoes the registration made in DoInit; otherwise the manager would go on notifying a
    // destroyed cell.
    if (m_pManager != nullptr)
        m_pManager->RemoveNotifier(this);
}

void CResDynamicControl::bind(const PendantEffectEntry& entry, int index, const std::wstring& deleteName) {
    // Also runs on live cells after two effects are exchanged. It leaves the highlight alone,
    // which therefore stays with the position and not with the effect.
    _entry = entry;
    _index = index;
    _label->SetText(entry.name.c_str());
    if (_deleteButton != nullptr)
        _deleteButton->SetName(deleteName.c_str());
}

void CResDynamicControl::setHighlighted(bool on) { _label->SetBkColor(on ? kSelectedBackground : kNormalBackground); }

void CResDynamicControl::DoInit() {
    ZListCell::DoInit();
    if (m_pManager != nullptr)
        m_pManager->AddNotifier(this);
}

void CResDynamicControl::Notify(TNotifyUI& msg) {
    // A notifier hears the notifications of the whole window, so those of other cells are dropped
    // here.
    if (msg.pSender != this || _deleteButton == nullptr)
        return;
    if (msg.sType == kListItemMouseEnter)
        _deleteButton->SetVisible(true);
    else if (msg.sType == kListItemMouseLeave)
        _deleteButton->SetVisible(false);
}
