// Geometry values of the amazing layout between plain pixels of one screen and the form relative
// to "system.screen_height", so that one layout serves the 1920- and the 2160-pixel screens.
#pragma once

#include <cstdint>
#include <string>

// Pixel positions from here down to the screen's bottom edge are stored bottom-relative.
constexpr int32_t kBottomRelativeFrom = 911;

// Normalises a geometry value read from a layout: blanks and other stray characters vanish,
// plain arithmetic is folded to its value, and a value over the screen height below the height
// becomes "system.screen_height-" and its distance from the bottom. A value that holds any other
// name, or that has no value, comes back as its concatenated tokens; one longer than
// intexpr::kMaxExpressionLength comes back as it is. The height is 1920 or 2160.
std::string convertHeightExpression(const std::string& text, int32_t height);

// A pixel value from kBottomRelativeFrom up to the height becomes bottom-relative, its move term
// kept; every other text (already relative, smaller, larger, or not a geometry value) is
// returned as it is.
std::string toScreenHeightForm(const std::string& value, int32_t height);

// A bottom-relative value becomes pixels, its move term kept; every other text is returned as
// it is.
std::string toPixelsKeepingMove(const std::string& value, int32_t height);

// The pixel number of a geometry value, its move term dropped; a text that is not a geometry
// value is returned as it is.
std::string toPixels(const std::string& value, int32_t height);
