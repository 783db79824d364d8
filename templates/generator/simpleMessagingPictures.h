// The sample pictures of the messaging and notification-panel simple pages, listed from the pages'
// own tables for "skin/ZRThemeDesign/simplepic/{cn,en}/{mms,systemui}/<sample>/": the frame
// "<sample>_bg1.png", one "<layer>.png" per colour layer (its shape in the top-left width x height
// of the picture, the region the page recolours and draws at the layer's rectangle), the status
// bars "vexo_color_gray_10_ss.png" and "..._qs.png", and the overlays "signal.png" and "image.png"
// (these plain pictures at half the screen's size: the page stretches them over it).
#pragma once

#include <vector>

#include "templates/generator/samplePictureWriter.h"

// The messaging page's files and the notification panel's.
std::vector<SamplePicturePage> messagingSamplePicturePages();
