// The page that starts a new pendant of the amazing lock screen (tab 4 of the lock-screen module):
// its name and the kinds of animation it gets. The page's controls are still to come; until then
// no name is ever chosen.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/verticalLayoutUI.h"

class CDrawPendant;
class UnlockPendantSet;

class CResEditChangeUnlockPendantAdd : public CVerticalLayoutUI {
public:
    // The host's set, which the page reads and never frees.
    void setPendantSet(UnlockPendantSet* set) { _set = set; }
    UnlockPendantSet* pendantSet() const { return _set; }

    // Shows the page anew for the next pendant.
    void reload() {}
    // Clears the name and the chosen kinds.
    void reset() {}
    // Clears the chosen pictures.
    void resetPictures() {}
    // Fills `pendants` with the preview pendants of the checked kinds (the page keeps them) and
    // answers the name typed.
    std::wstring getChosenPendant(std::vector<CDrawPendant*>& pendants) const {
        pendants.clear();
        return {};
    }

private:
    UnlockPendantSet* _set = nullptr;
};
