// The icon pictures that are no app's own: the frames the launcher puts other apps' icons in
// (mask, border, shortcut badge, folder ring), the dynamic calendar, clock and weather pictures,
// and the parts of the launcher's cleaning widget.
#pragma once

#include <cairo.h>

#include <string>

// Draws the picture of that file name into a square of the side at the origin; false, drawing
// nothing, when the name is none of these pictures.
bool drawIconFolderPicture(cairo_t* cairo, const std::string& name, double side);
