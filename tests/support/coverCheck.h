// The cover check of a window's control tree: a control that paints over another's text as it
// shows (a floating button over a list's lines, a card laid over a column of labels), and a
// command's caption (a button's text) cut to end in "…", hover buttons and the cells of picture
// grids included, where the word cut is the command the designer has to read.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/controlUI.h"

namespace zth::test {

// One line per text under `root` that a control painted after it covers in part: one that is
// neither inside the text's control nor around it, with a background of its own (a colour or a
// picture), over the part of the text that its containers show. A text that a control draws
// without the common text layout (a view of many lines) counts as filling the control.
std::vector<std::string> CheckCoveredTexts(duilib::CControlUI* root);

// One line per button under `root` (shown, or hidden until the pointer shows it in a container
// that shows) whose caption does not fit whole in the room its size gives the text.
std::vector<std::string> CheckCommandCaptions(duilib::CControlUI* root);

}  // namespace zth::test
