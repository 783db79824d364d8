// Picking a control's state picture and the attributes of the state pictures.
#include "platform/duilib/stateImages.h"

namespace zth::duilib {

namespace {

// The clickable control's attributes first.
const StateImages::Attribute kSelectableAttributes[] = {
    {L"normalimage", &StateImages::normal},           {L"hotimage", &StateImages::hot},
    {L"pushedimage", &StateImages::pushed},           {L"focusedimage", &StateImages::focused},
    {L"disabledimage", &StateImages::disabled},       {L"selectedimage", &StateImages::selected},
    {L"selectedhotimage", &StateImages::selectedHot},
};
// The leading rows that a clickable control gets: normalimage to disabledimage, without the two
// selected ones. A row added for clickable controls must stand before selectedimage, with this
// count raised.
constexpr std::size_t kClickableCount = 5;

}  // namespace

std::span<const StateImages::Attribute> StateImages::clickableAttributes() {
    return std::span<const Attribute>(kSelectableAttributes).first(kClickableCount);
}

std::span<const StateImages::Attribute> StateImages::selectableAttributes() {
    return kSelectableAttributes;
}

StateImages::StateImages(std::span<const Attribute> attributes, Order order)
    : m_attributes(attributes), m_order(order) {}

// The table is shared between objects, so it stores member pointers; applying one to this object
// yields its own string, which the caller may write to.
CDuiString* StateImages::slotFor(const CDuiString& attribute) {
    for (const Attribute& a : m_attributes)
        if (attribute == a.name)
            return &(this->*a.picture);
    return nullptr;
}

const CDuiString& StateImages::current(bool enabled, bool isPushed, bool isHot, bool isFocused, bool isSelected) const {
    // Tested before the enabled state, so a disabled control that is selected still shows its
    // selected picture. With neither selected picture usable, the choice goes on as if unselected.
    if (isSelected) {
        if (isHot && enabled && !selectedHot.IsEmpty())
            return selectedHot;
        if (!selected.IsEmpty())
            return selected;
    }
    if (!enabled)
        return disabled.IsEmpty() ? normal : disabled;
    if (isPushed && !pushed.IsEmpty())
        return pushed;
    // A state without a picture drops out before the order is applied: hot and focused with
    // FocusedOverHot gives the focused picture, but the hot one when the focused string is empty.
    const bool showHot = isHot && !hot.IsEmpty();
    const bool showFocused = isFocused && !focused.IsEmpty();
    if (showHot && (m_order == Order::HotOverFocused || !showFocused))
        return hot;
    if (showFocused)
        return focused;
    return normal;
}

}  // namespace zth::duilib
