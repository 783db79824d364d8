// One animation of a pendant on the lock screen: what the layout says it does (kind, from and to
// values, pivot, duration) and the state the preview's playback keeps while it runs. Copied whole
// with the element record that carries it.
#pragma once

#include <cstdint>

#include "model/amazing/pendantEffects.h"

struct PendantAnimation {
    // The still picture stands for none.
    PendantEffect type = PendantEffect::Still;
    // Start and end offset (translate) or scale (scale).
    float fromX = 0;
    float fromY = 0;
    float toX = 0;
    float toY = 0;
    // Start and end alpha (0 to 1) or degrees.
    float fromValue = 0;
    float toValue = 0;
    float pivotX = 0;
    float pivotY = 0;
    // Playback state from here on.
    float progress = 0;
    // Milliseconds.
    std::int32_t duration = 0;
    std::int32_t elapsed = 0;
    std::int32_t frameIndex = 0;
    // The matrix the playback builds for alpha.
    float colorMatrix[5][5] = {};
    bool hasRun = false;
    bool matrixReady = false;
    bool frameLoaded = false;
    bool finished = false;
};
