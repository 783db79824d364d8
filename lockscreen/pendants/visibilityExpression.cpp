// The visibility option codes and their expressions.
#include "lockscreen/pendants/visibilityExpression.h"

#include <algorithm>
#include <iterator>

#include "model/utils/textUtils.h"

namespace {

// Maps option codes to the text of a pendant's "visible" attribute and recognises the texts that
// count as always visible. Both directions share the constants below, so what the builder writes
// for options 2, 7, 8 and 9 is recognised again.
constexpr const char* kOwnerInfoAlways = "system.ownerinfo.show or !system.ownerinfo.show";
constexpr const char* kMusicHidden = "system.music_visible eq 0";

constexpr const char* kAlwaysVisible[] = {
    "",
    "true",
    kOwnerInfoAlways,
    "system.press or !system.press",
    "system.charge.show or !system.charge.show",
    kMusicHidden,
};

}  // namespace

// Any state other than 0 counts as 1: the name "lock" with state 0 gives "system.lock_state eq 0".
std::string StateVisibilityExpression(const std::string& name, int state) {
    return "system." + name + (state == 0 ? "_state eq 0" : "_state eq 1");
}

std::string BuildVisibilityExpression(int option, const std::wstring& name) {
    switch (option) {
        case kVisibilityHidden:
            return "false";
        case kVisibilityAmPm:
            return "system.time.showamp";
        // Three codes share one text, so the code cannot be told from the expression alone.
        case kVisibilityAlways:
        case kVisibilityAlwaysRecorded:
        case kVisibilityOnUnlockArea:
            return kOwnerInfoAlways;
        case kVisibilityMessages:
            return "system.message.count gt 0";
        case kVisibilityCalls:
            return "system.call.count gt 0";
        case kVisibilityCharging:
            return "system.charge.show and system.music_visible eq 0";
        case kVisibilityMusicHidden:
            return kMusicHidden;
        case kVisibilityState0:
        case kVisibilityState1:
        case kVisibilityMoveWith: {
            std::string utf8;
            WideToUtf8Into(name, utf8);
            // The bare name, without the "system." prefix the state forms get.
            if (option == kVisibilityMoveWith)
                return utf8;
            return StateVisibilityExpression(utf8, option == kVisibilityState0 ? 0 : 1);
        }
        default:
            // The empty text counts as always visible, so options 6 and 10 pass
            // IsAlwaysVisibleExpression.
            return {};
    }
}

// The std::string operand makes this compare characters, not pointers; "True" or an added space
// does not match.
bool IsAlwaysVisibleExpression(const std::string& expression) {
    return std::find(std::begin(kAlwaysVisible), std::end(kAlwaysVisible), expression) != std::end(kAlwaysVisible);
}
