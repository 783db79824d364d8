// The reading of one attribute of a pendant's animation element into its animation record, as
// the preview plays it.
#pragma once

#include <string>

#include "editkit/canvas/pendantAnimation.h"

// Stores one attribute of an animation element in the record: "type" (the effect of that layout
// type text, exactly; the still picture, which plays nothing, for any other), the from and to
// values, the pivot and "duration"; other keys change nothing.
void ParseAnimationAttribute(PendantAnimation& animation, const std::string& key, const std::string& value);
