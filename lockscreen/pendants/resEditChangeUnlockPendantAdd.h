// The page that starts a new pendant of the amazing lock screen (tab 4 of the lock-screen module):
// its name and the kinds of animation it gets. The page's controls are still to come; until then
// no name is ever chosen.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/verticalLayoutUI.h"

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
    // The name typed and the kinds chosen (indexes of the set's kind labels).
    void getChosenPendant(std::wstring& name, std::vector<int>& kinds) const {
        name.clear();
        kinds.clear();
    }

private:
    UnlockPendantSet* _set = nullptr;
};
