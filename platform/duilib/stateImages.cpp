// Picking a control's state picture and the attributes of the state pictures.
#include "platform/duilib/stateImages.h"

namespace zth::duilib {

CDuiString* StateImages::slotFor(const CDuiString& attribute) {
    if (attribute == L"normalimage")
        return &normal;
    if (attribute == L"hotimage")
        return &hot;
    if (attribute == L"pushedimage")
        return &pushed;
    if (attribute == L"focusedimage")
        return &focused;
    if (attribute == L"disabledimage")
        return &disabled;
    return nullptr;
}

const CDuiString& StateImages::current(bool enabled, bool isPushed, bool isHot, bool isFocused) const {
    if (!enabled)
        return disabled.IsEmpty() ? normal : disabled;
    if (isPushed && !pushed.IsEmpty())
        return pushed;
    if (isHot && !hot.IsEmpty())
        return hot;
    if (isFocused && !focused.IsEmpty())
        return focused;
    return normal;
}

}  // namespace zth::duilib
