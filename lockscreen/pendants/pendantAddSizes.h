// The sizes of the pendant add page by screen size: its kind cells, their canvases and the width
// cap of its content.
#pragma once

#include <optional>

struct PendantAddSizes {
    int cellWidth = 0;
    int cellHeight = 0;
    int canvasWidth = 0;
    int canvasHeight = 0;
    // The content's maximum width; none from 1280 up, where the content keeps its own.
    std::optional<int> contentMaxWidth;
};

// Fixed sizes up to 1024 and from 1280 up; between them the 1024 sizes scaled by width / 1024,
// truncated (so 1279 still gives less than 1280). On a screen whose full-screen room is less than
// 750 high the cells and canvases keep the 1024 sizes, the content cap its width's.
PendantAddSizes PendantAddSizesFor(int screenWidth, int screenHeight);
