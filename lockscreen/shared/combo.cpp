// The font-size combo of the lock-screen text rows.
#include "lockscreen/shared/combo.h"

#include "ui/zListCell.h"

Combo::Combo(ZListCell* owner) : _owner(owner) {}

void Combo::PaintText(HDC hDC) {
    if (_owner != nullptr && _owner->fontSizeEdit != nullptr)
        return;
    CComboUI::PaintText(hDC);
}
