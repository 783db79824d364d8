// The animation attribute reader.
#include "lockscreen/pendants/pendantAnimationAttributes.h"

#include "lockscreen/pendants/pendantAttributes.h"

// Files one attribute's text into the animation record by comparing the key with each known name
// in turn. The alpha and degree keys share fromValue and toValue, so the later of two such keys
// wins.
void ParseAnimationAttribute(PendantAnimation& animation, const std::string& key, const std::string& value) {
    // Read before the key is known; "duration" goes through LeadingInt instead, so "250.7" is
    // stored as 250.
    const float number = LeadingFloat(value);
    if (key == "type")
        animation.type = PendantEffectOfTypeName(value);
    else if (key == "fromX")
        animation.fromX = number;
    else if (key == "fromY")
        animation.fromY = number;
    else if (key == "toX")
        animation.toX = number;
    else if (key == "toY")
        animation.toY = number;
    else if (key == "fromAlpha" || key == "fromDegrees")
        animation.fromValue = number;
    else if (key == "toAlpha" || key == "toDegrees")
        animation.toValue = number;
    else if (key == "pivotX")
        animation.pivotX = number;
    else if (key == "pivotY")
        animation.pivotY = number;
    else if (key == "duration")
        animation.duration = LeadingInt(value);
}
