// One cell of the pendant's effect strip: the effect's name on a small grey box, with a delete
// button that shows while the pointer is over the cell.
#pragma once

#include <string>

#include "lockscreen/pendants/pendantEffectEntry.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CResDynamicControl : public ZListCell, public INotifyUI {
public:
    // With `withDelete` the cell gets its hidden delete button, which carries the cell as its tag.
    explicit CResDynamicControl(bool withDelete);
    ~CResDynamicControl() override;

    // Shows the entry's name and keeps a copy of it with its index; names the delete button.
    void bind(const PendantEffectEntry& entry, int index, const std::wstring& deleteName);
    // White behind the name of the selected effect, light grey otherwise.
    void setHighlighted(bool on);

    int index() const { return _index; }
    const PendantEffectEntry& entry() const { return _entry; }
    CLabelUI* label() const { return _label; }
    // Null for a cell made without one.
    CButtonUI* deleteButton() const { return _deleteButton; }

    void DoInit() override;
    // The pointer entering the cell shows its delete button, leaving it hides the button.
    void Notify(TNotifyUI& msg) override;

private:
    CLabelUI* _label;
    CButtonUI* _deleteButton = nullptr;
    int _index = 0;
    PendantEffectEntry _entry;
};
