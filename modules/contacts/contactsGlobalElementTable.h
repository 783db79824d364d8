// The 69 swatches of the contacts module-global page: swatch name to the colour resource it edits,
// all of them in {"contacts","commonSetting","text"}.
#pragma once

#include <span>

struct ContactsGlobalElement {
    const char* button;
    const char* resource;
};

std::span<const ContactsGlobalElement> ContactsGlobalElements();
