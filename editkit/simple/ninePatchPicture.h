// 9-patch pictures in the source form the theme templates hold (".9.png" with a 1-pixel border of
// black marks) stretched as a phone stretches them: the border left out, the corners at their own
// size and the parts between the marks stretched. Drawn whole, the marks would show as dark
// blurred bars along the edges of the picture.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace zth::gdiplus {
class SharedPixels;
}

// Whether the pixels (straight ARGB, width x height) are a source-form 9-patch: at least 3 x 3,
// every border pixel transparent or opaque black, and a mark on the top row and on the left column.
bool IsSourceNinePatch(const std::uint32_t* straight, int width, int height);

// The ".9.png" file's picture stretched to a rectangle of `width` x `height` design pixels,
// drawn at `pixelScaleX` x `pixelScaleY` device pixels per design pixel: a picture of the
// rectangle's device size, its corners `pixelScale` times their own size (shrunk alike where the
// rectangle is smaller than they are). Kept by the picture cache for that size. Null for a file
// that is no source-form 9-patch (a compiled one has no border to leave out: it is drawn as any
// picture), or that does not load.
std::shared_ptr<const zth::gdiplus::SharedPixels> StretchedNinePatch(const std::wstring& path, int width, int height,
                                                                     double pixelScaleX, double pixelScaleY);
