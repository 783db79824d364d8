// The record of one lock-screen or preview element that the pages hand to the preview canvas: the
// element's rectangle, the name the canvas keeps it under and the item that draws it. A value
// type, copied whole.
#pragma once

#include <string>

#include "editkit/canvas/canvasGeometry.h"
#include "ui/duiNames.h"

class CDrawItem;

struct LockElementRecord {
    // Design pixels (made with canvasGeometry.h from a layout's values); the canvas takes a record
    // only when all four are 0 or more.
    RECT rect{0, 0, 0, 0};
    std::string name;
    // The canvas takes ownership of it when the record is added under a new name.
    CDrawItem* item = nullptr;
    // The pendant's display index for a pendant's record; -1 for other elements.
    int elementId = -1;
    // The action target ("default", "message", "camera", "calllog") of an end pendant's record.
    std::string target;
    // What the page made the item of (its place, pictures and their file stamps, texts): a page
    // that finds the same under the name on a reload keeps the item instead of making it again.
    // Empty: the item is made again every time.
    std::string signature;
};
