// The swatches of the contacts screens' passive colour pages, which the contacts module page serves:
// each swatch's name with the colour resource it edits, and the node whose colour file holds that
// resource.
#pragma once

#include <span>
#include <string>

#include "editkit/pictures/tooltipHelpers.h"
#include "model/nodes/resNode.h"

struct ContactsElementButton {
    const char* button;
    const char* resource;
};

// The 71 swatches of the 17 colour pages of the dialler, call-settings, contact-list, add-contact
// and contact-details screens.
std::span<const ContactsElementButton> ContactsElementButtons();

// The swatch table as the page looks clicks up in it.
ElementButtonMap ContactsElementButtonMap();

// {"phone","text"} or {"recorder","text"} for the four resources of each that the phone and recorder
// apps keep; {"contacts","text"} for every other name.
NodePath ContactsResourcePath(const std::string& resource);
