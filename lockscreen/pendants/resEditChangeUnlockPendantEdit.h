// The page that edits one pendant of the amazing lock screen (tab 5 of the lock-screen module):
// its pictures and animations. The page's controls are still to come.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/verticalLayoutUI.h"

class CDrawPendant;

class CResEditChangeUnlockPendantEdit : public CVerticalLayoutUI {
public:
    // `host` is the lock-screen module page, which the page tells when it closes.
    explicit CResEditChangeUnlockPendantEdit(CControlUI* host) : _host(host) {}
    CControlUI* host() const { return _host; }

    // Starts a pendant of that name with the add page's preview pendants of its effects (the page
    // takes copies of them).
    void openNewPendant(const std::wstring&, const std::vector<CDrawPendant*>&) {}

private:
    CControlUI* _host;
};
