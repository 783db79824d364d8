// The strip of the effects of the pendant being edited: one small cell per effect, which the
// designer presses to select the effect, deletes by the cell's button and drags onto another cell
// to exchange the two. It tells its owner page by notifications and never touches the theme.
#pragma once

#include <string>
#include <vector>

#include "lockscreen/pendants/pendantEffectEntry.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"
#include "ui/zFlowView.h"

class CResDynamicControl;

// The last entry is the add entry, which gets no cell. Notifications to the owner, queued, wParam the strip unless said otherwise:
// "CLICK_PENDANT_ITEM" (lParam the pressed cell), "DEL_PENDANT_ITEM" (lParam the cell whose delete
// button was clicked) and "SOWP_PENDANT_ITEM" (wParam and lParam the two exchanged positions).
class CResDynamicPendant : public CContainerUI,
                           public INotifyUI,
                           public ZFlowViewDataSource,
                           public IMessageFilterUI {
public:
    explicit CResDynamicPendant(CControlUI* owner);
    ~CResDynamicPendant() override;

    // The size of every cell; the edit page uses 80 x 30.
    void setCellSize(int width, int height);
    void setEntries(const std::vector<PendantEffectEntry>& entries) { _entries = entries; }
    std::vector<PendantEffectEntry>& entries() { return _entries; }
    // Names the delete buttons name + "_ITEM_BTN_DEL"; nothing for an empty name.
    void setName(const std::wstring& name);
    // Rebuilds the cells, without gaps between them.
    void reload();
    // The cell of that index white behind its name, every other one grey.
    void selectCell(int index);
    // Appends an effect (no reload).
    void appendEntry(PendantEffect effect);
    // Appends the add entry once.
    void appendAddEntry();
    void setAddEntryFlag(bool on) { _addEntryAppended = on; }
    // Removes every entry, then rebuilds the cells.
    void clearEntries();
    // Removes the entry (one outside the list: none) and renumbers those after it, then rebuilds
    // the cells.
    void removeEntry(int index);
    // The entry, named by the rule for a translate followed by a frame animation; null outside
    // the list.
    PendantEffectEntry* entryAt(int index);
    // Exchanges two effects that are neither the still picture nor the add entry, refills their
    // cells and tells the owner; anything else changes nothing.
    void swapEntries(int a, int b);

    // The data source: one cell per effect, with delete buttons while there are two or more.
    int numberOfCells() override { return static_cast<int>(_entries.size()); }
    SIZE cellSize() override { return _cellSize; }
    CControlUI* cellAtIndex(int index) override;

    void DoInit() override;
    // A language or theme reload renames the effects; a delete button's click; the strip's own
    // reload rebuilds the cells.
    void Notify(TNotifyUI& msg) override;
    // Press, drag and release of the left button over the strip; never consumes a message.
    LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;

private:
    void loadEffectNames();
    const std::wstring& effectName(PendantEffect effect) const;
    // The laid-out effect cell under the client point; null for none.
    CResDynamicControl* cellAtPoint(POINT pt) const;
    void notifyOwner(const wchar_t* type, WPARAM wParam, LPARAM lParam);
    void sendReload();
    void onRelease(POINT pt);
    void clearDrag();

    bool _addEntryAppended = false;
    ZFlowView* _flowView;
    CControlUI* _owner;
    std::wstring _deleteName;
    // A drag starts only with a press on a cell and ends with any press or release.
    bool _pressed = false;
    bool _dragging = false;
    int _pressedIndex = -1;
    SIZE _cellSize{0, 0};
    std::vector<std::wstring> _effectNames;
    std::vector<PendantEffectEntry> _entries;
};
