// The sample screens a simple page's preview grid shows, read for the benchmarks of the simple
// pages, and their reference: every picture a sample draws, decoded at the size the sample shows
// it and drawn at its place on a canvas of the size the sample shows, as the samples themselves
// draw at the size they show.
#pragma once

#include <string>
#include <vector>

#include "platform/gdiplus/geometry.h"

class ZFlowView;

namespace zth::bench {

struct SampleScreen {
    // The size the sample shows at, in pixels.
    int width = 0;
    int height = 0;
    // Pixels shown per design pixel of the sample.
    double scaleX = 1;
    double scaleY = 1;
    struct Picture {
        std::wstring path;
        // Where the sample draws it, in design pixels.
        zth::gdiplus::Rect place;
    };
    std::vector<Picture> pictures;
};

// The samples the grid's cells show, with what each draws; `designWidth` x `designHeight` is
// the sample screens' own size.
std::vector<SampleScreen> ShownSamples(const ZFlowView& grid, int designWidth, int designHeight);

// The reference above: each picture decoded from its file (through the picture cache, which the
// caller empties first) at the size it shows, drawn at its shown place.
void DecodeAndDrawShown(const std::vector<SampleScreen>& samples);

// Gives every picture the samples draw a new modification time, so that what the program keeps of
// a picture's state for the rest of its run (whether its colour points cover it) no longer holds,
// as in a run that has not drawn it yet. With the picture cache emptied, the next choice of the
// page is its first after the theme was opened. False when a picture there could not be
// restamped (one the samples name but that is missing has no state to forget).
bool ForgetPictureStates(const std::vector<SampleScreen>& samples);

}  // namespace zth::bench
