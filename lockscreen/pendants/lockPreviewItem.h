// An element the lock-screen previews and the cover show: a picture in its rectangle (a pendant, a
// clock piece, a music button) or a text in its size, colour and alignment (the date, the hints).
// A plain value.
#pragma once

#include <cstdint>
#include <string>

struct PendantRecord;

struct LockPreviewItem {
    // A pendant's id in the set, -1 for any other element; with the key and the picture it names
    // the item's canvas entry.
    std::int32_t index = -1;
    // The element key by which the canvas and the pages name the item.
    std::string key;
    std::wstring text;
    // The picture's absolute path; empty for a text element.
    std::wstring picturePath;
    // The rectangle in layout pixels.
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t textSize = 0;
    // ARGB.
    std::uint32_t textColor = 0;
    // 0 left, 1 center, 2 right.
    std::int32_t textAlign = 0;
};

// A pendant as a preview item: its picture in its rectangle, its name as the text.
LockPreviewItem PreviewItemOfPendant(const PendantRecord& pendant);
