// The values of the amazing layout that a phone can use, stated once: the bounds of an element's
// place and size, of an animation's timings and of a picture name, and the rule each value breaks.
// The reader keeps a refused geometry text as it is, the node's pixel view holds values within
// the bounds, and the theme check names every refused value with its element and attribute.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class AmazingChild;

// The tallest screen is 2160 pixels (the width is 1080): an element larger than twice that shows
// only a part of itself on any screen, and one placed further than that from the screen's edge
// lies wholly outside it whatever its size. The pages' typed places and sizes use the same bounds.
constexpr int32_t kMaxLayoutSize = 4320;
constexpr int32_t kMaxLayoutPlace = kMaxLayoutSize;

// The phone keeps an animation's durations, delays and intervals as 32-bit whole milliseconds.
constexpr int64_t kMaxAnimationMillis = INT32_MAX;

// No file system takes a longer file name (in bytes).
constexpr size_t kMaxFileNameBytes = 255;

// The rule a geometry value ("x", "y", "w", "h") breaks on a screen of that height: 0 when the
// phone can use it; kResultNotANumber (no value, an operand that is neither a number nor a
// variable, a text longer than any expression), kResultDividesByZero, kResultOverflows (a
// quotient beyond 32 bits), kResultBeyondScreen (a place beyond kMaxLayoutPlace, a size beyond
// kMaxLayoutSize, a value beyond 32 bits) or, for `sizeMustShow` (a picture or a text),
// kResultSizeNotPositive. A value over a variable other
// than the screen height is checked as far as it can be: only its form and its divisions.
int32_t geometryRefusal(const std::string& name, const std::string& value, int32_t screenHeight,
                        bool sizeMustShow);

// The rule an animation timing ("duration", "delay", "interval") breaks: 0, or
// kResultTimingUnusable for anything but whole milliseconds from 0 to kMaxAnimationMillis.
int32_t timingRefusal(const std::string& value);

// Whether the name is an attribute that geometryRefusal or timingRefusal judges. A picture's
// (an "image" or a "frame") "src" longer than kMaxSrcLength names no file and is refused with
// kResultSrcTooLong.
bool isGeometryAttribute(const std::string& name);
bool isTimingAttribute(const std::string& name);

// The rule a rectangle typed on a page breaks: kResultBeyondScreen for a place beyond
// kMaxLayoutPlace or a size beyond kMaxLayoutSize, else 0 (a page judges sizes below 1 itself).
int32_t typedRectRefusal(int64_t x, int64_t y, int64_t width, int64_t height);

// A geometry value from the pages' side: a whole number of pixels held within the bounds (a place
// within +-kMaxLayoutPlace, a size within 0 to kMaxLayoutSize); any other text comes back as it is.
std::string boundedPixels(const std::string& name, const std::string& pixels);

// A value as a check item shows it: its first few dozen bytes, cut at a character, then "…" when
// it is longer; so a megabyte value makes a line, not a page.
std::string shownCheckValue(const std::string& value);

// Appends one check item per refused value (an empty one is never written, and so passed over)
// of the listed layout elements (none null) and of their descendants, each as "label/name=\"value\"/code" with the value as shownCheckValue gives
// it. An element's label is its tag and its number from 1 among the elements of that tag beside
// it, below its parent's label: "image[3]/animationset[1]/animation[2]".
void appendValueRefusals(const std::vector<const AmazingChild*>& elements, int32_t screenHeight,
                         std::vector<std::string>& items);
