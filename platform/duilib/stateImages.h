// The pictures of a clickable control's states (normal, hot, pushed, focused, disabled) as image
// strings, with the attributes that set them and the choice of the one to draw.
#pragma once

#include "platform/duilib/duiString.h"

namespace zth::duilib {

struct StateImages {
    // The picture an attribute sets ("normalimage", "hotimage", "pushedimage", "focusedimage",
    // "disabledimage"); nullptr for any other name.
    CDuiString* slotFor(const CDuiString& attribute);

    // Disabled shows its picture when it has one; an enabled control shows the first of pushed,
    // hot and focused that holds and has a picture. Otherwise the normal one, which may be empty.
    const CDuiString& current(bool enabled, bool isPushed, bool isHot, bool isFocused) const;

    CDuiString normal;
    CDuiString hot;
    CDuiString pushed;
    CDuiString focused;
    CDuiString disabled;
};

}  // namespace zth::duilib
