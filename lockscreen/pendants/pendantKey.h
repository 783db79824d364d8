// The one key of a pendant on the preview canvas and in the pages' record maps: its display
// index, "#", its name, and "#" with an action target or a visibility option when the key needs
// one. The index comes first and the parts are separated, so two pendants never share a key
// whatever their names ("2#A1" and "12#A"). Keys never reach a file.
#pragma once

#include <string>

std::string PendantKey(int displayIndex, const std::string& name, const std::string& suffix = {});
