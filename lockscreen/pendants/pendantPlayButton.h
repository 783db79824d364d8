// The play button of the pendant pages: its text follows the preview's playback, and stopping the
// preview puts it back to "play".
#pragma once

#include "ui/duiNames.h"

class CDrawPreview;

// The stop text while playing, else the play text; nothing without a button.
void setPlayButtonText(CControlUI* button, bool playing);
// Stops the canvas's playback (when there is a canvas) and clears `playing`, then sets the
// button's text.
void stopPendantPreview(CDrawPreview* canvas, bool& playing, CControlUI* button);
