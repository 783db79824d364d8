// The effect strip: its entries, the cells it makes for its flow view, the names of a translate
// followed by a frame animation, and the press, drag and release of its cells.
#include "lockscreen/pendants/resDynamicPendant.h"

#include <utility>

#include "lockscreen/pendants/resDynamicControl.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/win/messages.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"

namespace {

// A translate followed by a frame animation is labelled as one pair on the translate's cell, in
// the names the language files give the two effects; the edit page finds the frame by that name.
struct CombinedName {
    const wchar_t* translate;
    const wchar_t* frame;
    const wchar_t* pair;
};
// The names are compared with the language texts held in the entries, so a row works only while
// its spelling equals those texts exactly. The spaces inside the pair name count too, because
// entryAt recognises the pair by the whole string.
constexpr CombinedName kCombinedNames[] = {
    {L"位移", L"帧动画", L"位移                         帧动画"},
    {L"Displace", L"Frame", L"Displace               Frame"},
};

}  // namespace

CResDynamicPendant::CResDynamicPendant(CControlUI* owner) : _flowView(new ZFlowView), _owner(owner) {
    // The names must be loaded before appendEntry runs, which copies them into the entries.
    loadEffectNames();
    _flowView->setDataSource(this);
    Add(_flowView);
}

CResDynamicPendant::~CResDynamicPendant() {
    // The flow view, a child, is destroyed after the data source it points to.
    _flowView->setDataSource(nullptr);
    if (m_pManager != nullptr) {
        m_pManager->RemoveNotifier(this);
        m_pManager->RemoveMessageFilter(this);
    }
}

void CResDynamicPendant::setCellSize(int width, int height) { _cellSize = SIZE{width, height}; }

void CResDynamicPendant::setName(const std::wstring& name) {
    if (!name.empty())
        _deleteName = name + L"_ITEM_BTN_DEL";
}

void CResDynamicPendant::reload() {
    _flowView->setSpacing(0, 0);
    _flowView->reloadData();
}

void CResDynamicPendant::selectCell(int index) {
    // The comparison uses the index bound to each cell, so an index without a cell, such as -1,
    // turns every cell grey.
    for (int i = 0; i < _flowView->cellCount(); ++i)
        if (auto* cell = dynamic_cast<CResDynamicControl*>(_flowView->cellAt(i)))
            cell->setHighlighted(cell->index() == index);
}

void CResDynamicPendant::appendEntry(PendantEffect effect) {
    PendantEffectEntry entry;
    // The size before the push is the new entry's position. Effects have to be appended before the
    // add entry, since the last entry gets no cell.
    entry.index = static_cast<int>(_entries.size());
    entry.effect = effect;
    entry.name = effectName(effect);
    _entries.push_back(entry);
}

void CResDynamicPendant::appendAddEntry() {
    // Clearing the entries does not reset this flag; setAddEntryFlag(false) must be called before
    // another add entry can be appended.
    if (_addEntryAppended)
        return;
    PendantEffectEntry entry;
    entry.index = static_cast<int>(_entries.size());
    _entries.push_back(entry);
    _addEntryAppended = true;
}

void CResDynamicPendant::clearEntries() {
    _entries.clear();
    sendReload();
}

void CResDynamicPendant::removeEntry(int index) {
    if (index >= 0 && index < static_cast<int>(_entries.size())) {
        _entries.erase(_entries.begin() + index);
        // Each index must equal the position. Removing 1 from a list of four moves the old entries
        // 2 and 3 to positions 1 and 2, and they are renumbered to match.
        for (std::size_t i = static_cast<std::size_t>(index); i < _entries.size(); ++i)
            _entries[i].index = static_cast<int>(i);
    }
    sendReload();
}

PendantEffectEntry* CResDynamicPendant::entryAt(int index) {
    if (index < 0 || index >= static_cast<int>(_entries.size()))
        return nullptr;
    // Looking up any entry may rename the first one. Three entries are two effects and the add
    // entry, so translate plus frame gives the first the pair name. Once the list is down to two,
    // one effect and the add entry, a pair name goes back to the plain translate name.
    std::wstring& first = _entries[0].name;
    for (const CombinedName& names : kCombinedNames) {
        if (_entries.size() == 3 && first == names.translate && _entries[1].name == names.frame) {
            first = names.pair;
            break;
        }
        if (_entries.size() == 2 && first == names.pair) {
            first = names.translate;
            break;
        }
    }
    return &_entries[static_cast<std::size_t>(index)];
}

void CResDynamicPendant::swapEntries(int a, int b) {
    const auto count = static_cast<int>(_entries.size());
    if (count < 2 || a == b || a < 0 || b < 0 || a >= count || b >= count)
        return;
    auto& first = _entries[static_cast<std::size_t>(a)];
    auto& second = _entries[static_cast<std::size_t>(b)];
    // The still picture and the add entry stay where they are.
    if (first.effect == PendantEffect::Still || second.effect == PendantEffect::Still)
        return;
    std::swap(first, second);
    // The swap moved the whole entries, their indexes included, so both indexes are set back to
    // the positions.
    first.index = a;
    second.index = b;
    // The two cells are refilled in place instead of being rebuilt, so the cells and their
    // highlight stay where they are.
    for (int i = 0; i < _flowView->cellCount(); ++i) {
        auto* cell = dynamic_cast<CResDynamicControl*>(_flowView->cellAt(i));
        if (cell != nullptr && (cell->index() == a || cell->index() == b))
            cell->bind(_entries[static_cast<std::size_t>(cell->index())], cell->index(), _deleteName);
    }
    notifyOwner(kSowpPendantItem, static_cast<WPARAM>(a), b);
}

CControlUI* CResDynamicPendant::cellAtIndex(int index) {
    // The last entry is the add entry, which has no cell.
    if (index < 0 || index >= static_cast<int>(_entries.size()) - 1)
        return nullptr;
    // The count includes the add entry: three entries mean two effects, and both cells get a
    // delete button, while a single effect gets none.
    auto* cell = new CResDynamicControl(_entries.size() > 2);
    cell->bind(_entries[static_cast<std::size_t>(index)], index, _deleteName);
    // Every rebuild highlights the first cell again; a different selection has to be restored with
    // selectCell.
    cell->setHighlighted(index == 0);
    return cell;
}

void CResDynamicPendant::DoInit() {
    CContainerUI::DoInit();
    if (m_pManager != nullptr) {
        m_pManager->AddNotifier(this);
        m_pManager->AddMessageFilter(this);
    }
}

void CResDynamicPendant::Notify(TNotifyUI& msg) {
    if (msg.sType == kNotifyReloadDataMsg && msg.pSender == nullptr) {
        loadEffectNames();
        // The names are taken afresh from each entry's effect, which also replaces a pair name on
        // the first entry until entryAt sets it again.
        for (PendantEffectEntry& entry : _entries)
            entry.name = effectName(entry.effect);
        sendReload();
    } else if (msg.sType == DUI_MSGTYPE_CLICK && msg.pSender != nullptr && !_deleteName.empty() &&
               msg.pSender->GetName() == _deleteName.c_str()) {
        // The button was recognised by its name, which the cells of a strip share; the tag tells
        // which cell it belongs to.
        const auto* cell = reinterpret_cast<const CResDynamicControl*>(msg.pSender->GetTag());
        // The strip removes nothing itself: it only reports the cell, and the entry goes when
        // removeEntry is called. With two entries left, the last effect and the add entry, the
        // click is ignored.
        if (cell != nullptr && _entries.size() > 2)
            notifyOwner(kDelPendantItem, reinterpret_cast<WPARAM>(this), cell->index());
    } else if (msg.sType == kNotifyReloadPendants && msg.pSender == this) {
        _flowView->reloadData();
    }
}

LRESULT CResDynamicPendant::MessageHandler(UINT uMsg, WPARAM, LPARAM lParam, bool&) {
    if (!IsVisible())
        return 0;
    // Only mouse messages carry a point in lParam. For other messages the value means nothing, and
    // the branches below do not use it.
    const POINT pt{zth::win::GET_X_LPARAM(lParam), zth::win::GET_Y_LPARAM(lParam)};
    const bool inside = PtInRect(_flowView->GetPos(), pt);
    if (uMsg == zth::win::WM_LBUTTONDOWN) {
        // Every press starts anew, wherever it happens; only one on a cell starts a drag.
        clearDrag();
        const CResDynamicControl* cell = inside ? cellAtPoint(pt) : nullptr;
        if (cell == nullptr)
            return 0;
        _pressed = true;
        _pressedIndex = cell->index();
        notifyOwner(kClickPendantItem, reinterpret_cast<WPARAM>(this), _pressedIndex);
    } else if (uMsg == zth::win::WM_MOUSEMOVE && inside && _pressed) {
        // One move inside the strip after a press is enough to count as a drag; whether it reached
        // another cell is decided on release.
        _dragging = true;
    } else if (uMsg == zth::win::WM_LBUTTONUP) {
        if (inside)
            onRelease(pt);
        // A release anywhere ends the drag, so that no later press exchanges effects.
        clearDrag();
    }
    return 0;
}

void CResDynamicPendant::onRelease(POINT pt) {
    const CResDynamicControl* target = cellAtPoint(pt);
    // The target is looked up before clearDrag runs, while the pressed index is still known. A
    // release on the pressed cell itself exchanges nothing.
    if (target == nullptr || !_pressed || !_dragging || _pressedIndex < 0)
        return;
    if (target->index() != _pressedIndex && target->index() >= 0)
        swapEntries(_pressedIndex, target->index());
}

void CResDynamicPendant::clearDrag() {
    _pressed = false;
    _dragging = false;
    _pressedIndex = -1;
}

void CResDynamicPendant::loadEffectNames() {
    _effectNames.clear();
    for (const PendantEffectType& type : kPendantEffects)
        _effectNames.push_back(GetLanguageText(type.labelKey));
}

const std::wstring& CResDynamicPendant::effectName(PendantEffect effect) const {
    static const std::wstring none;
    // The effect's numeric value is the row in kPendantEffects, so the table must keep the order
    // of the enumerators. A value beyond the table gives the empty name.
    const auto row = static_cast<std::size_t>(effect);
    return row < _effectNames.size() ? _effectNames[row] : none;
}

CResDynamicControl* CResDynamicPendant::cellAtPoint(POINT pt) const {
    return dynamic_cast<CResDynamicControl*>(_flowView->cellAtPoint(pt));
}

void CResDynamicPendant::notifyOwner(const wchar_t* type, WPARAM wParam, LPARAM lParam) {
    // The last argument queues the notification, so the owner acts after the current click or
    // mouse message has been handled. Before the strip has a manager the notification is dropped.
    if (_owner != nullptr && m_pManager != nullptr)
        m_pManager->SendNotify(_owner, type, wParam, lParam, true);
}

void CResDynamicPendant::sendReload() {
    if (m_pManager != nullptr)
        m_pManager->SendNotify(this, kNotifyReloadPendants);
}
