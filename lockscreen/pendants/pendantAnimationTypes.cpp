// The effect codings and the animation attribute reader.
#include "lockscreen/pendants/pendantAnimationTypes.h"

#include "lockscreen/pendants/pendantAttributes.h"

// Turns the texts of an animation element into the numbers of the pendant's animation record.
// AnimationTypeFromName walks kPendantEffectTypes, passing over the row with page code 0, and
// ParseAnimationAttribute calls it for the "type" key: "rotate" gives 4, "Rotate" gives 0.
int AnimationTypeFromName(const std::string& name) {
    for (const PendantEffectType& type : kPendantEffectTypes)
        if (type.pageCode != 0 && name == type.typeName)
            return type.pageCode;
    return 0;
}

// Keys are compared exactly, one after another. Alpha and degrees share one pair of fields, so the
// record's type tells which of them the pair means.
void ParseAnimationAttribute(PendantAnimation& animation, const std::string& key, const std::string& value) {
    const float number = LeadingFloat(value);
    if (key == "type")
        animation.type = AnimationTypeFromName(value);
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
