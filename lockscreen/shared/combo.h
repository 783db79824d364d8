// The drop-down list of font sizes that the text rows of the lock-screen pages put beside their
// number-only size edit: a stock combo that knows the row owning it and paints no selected text
// while that row has its size edit, which shows the size instead.
#pragma once

#include "platform/duilib/comboUI.h"
#include "ui/duiNames.h"

class ZListCell;

// Selecting an item is the base's routine: every change of the selection reports "itemselect"
// with the new index as wParam and the previous one as lParam.
class Combo : public CComboUI {
public:
    // The owner may be null; it is not owned.
    explicit Combo(ZListCell* owner);

    // Nothing while the owner row has its size edit; otherwise the selected item's text.
    void PaintText(HDC hDC) override;

private:
    ZListCell* _owner;
};
