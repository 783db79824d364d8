// The pictures of a control's states (normal, hot, pushed, focused, disabled, and for a control
// that stays selected: selected and selected-hot) as image strings, the attributes that set them
// and the choice of the one to draw.
#pragma once

#include <span>

#include "platform/duilib/duiString.h"

namespace zth::duilib {

struct StateImages {
    // An attribute of the control and the picture it sets.
    struct Attribute {
        const wchar_t* name;
        CDuiString StateImages::*picture;
    };
    // "normalimage", "hotimage", "pushedimage", "focusedimage", "disabledimage": the attributes
    // of a clickable control.
    static std::span<const Attribute> clickableAttributes();
    // Those and "selectedimage", "selectedhotimage": the attributes of a control that stays
    // selected.
    static std::span<const Attribute> selectableAttributes();

    // Which picture shows while the control is both hot and focused.
    enum class Order { HotOverFocused, FocusedOverHot };

    // The control's attributes for its pictures (a table that outlives the object).
    explicit StateImages(std::span<const Attribute> attributes = clickableAttributes(),
                         Order order = Order::HotOverFocused);

    // The picture the attribute sets; nullptr for a name that is not one of the control's.
    CDuiString* slotFor(const CDuiString& attribute);

    // A selected control shows its selected picture (hot: its own one when it has one and is
    // enabled) when it has one, whatever its other states. Otherwise disabled shows its picture
    // when it has one; an enabled control shows the first of pushed, hot and focused (in the
    // order given) that holds and has a picture. Otherwise the normal one, which may be empty.
    const CDuiString& current(bool enabled, bool isPushed, bool isHot, bool isFocused, bool isSelected = false) const;

    CDuiString normal;
    CDuiString hot;
    CDuiString pushed;
    CDuiString focused;
    CDuiString disabled;
    CDuiString selected;
    CDuiString selectedHot;

private:
    std::span<const Attribute> m_attributes;
    Order m_order;
};

}  // namespace zth::duilib
