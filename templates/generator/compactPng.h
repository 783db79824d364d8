// The template pictures as small PNG files: the colour type with the fewest bits per pixel that
// holds every pixel exactly, each row of 8-bit colours behind the filter that suits it, deflated
// (few colours at zlib's highest level), so that templates, new themes and their packages stay
// small.
#pragma once

#include <cstdint>
#include <string>

// The PNG file of width x height pixels, each 0xAARRGGBB without premultiplied alpha, row by row.
std::string encodeCompactPng(const uint32_t* argb, uint32_t width, uint32_t height);
