// A floating top-to-bottom box (the tag "KeptInsideLayout") that stays whole inside its parent:
// at its fixed place while the parent holds it there, else moved back just far enough to rest on
// the parent's far edge, so a panel placed for a tall window stays readable in a short one.
#pragma once

#include "platform/duilib/verticalLayoutUI.h"
#include "ui/duiNames.h"

class CKeptInsideLayoutUI : public CVerticalLayoutUI {
public:
    // "KeptInsideLayoutUI".
    LPCTSTR GetClass() const override;
    // A floating box is moved inside its parent before its children are laid out; a box in the
    // flow is laid out where its parent puts it.
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;
};
