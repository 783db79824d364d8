// The installed maker of the pendant picker.
#include "editkit/pictures/pendantPicker.h"

#include <utility>

namespace {

PendantPickerMaker& installedMaker() {
    // Built on first use, so a maker can be installed even during static initialisation.
    static PendantPickerMaker maker;
    return maker;
}

}  // namespace

void SetPendantPickerMaker(PendantPickerMaker maker) { installedMaker() = std::move(maker); }

std::unique_ptr<PendantPicker> MakePendantPicker() {
    const PendantPickerMaker& maker = installedMaker();
    // Calling an empty std::function would throw, hence the test.
    return maker ? maker() : nullptr;
}
