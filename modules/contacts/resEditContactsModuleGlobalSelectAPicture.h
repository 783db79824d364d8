// The picture selection page of the contacts module-global page: the pictures that the contacts,
// phone, recorder and telecom apps share. A replace writes the file into all four modules; the
// screen page loads the pictures.
#pragma once

#include "editkit/modulePage/moduleGlobalPicturePage.h"

class CResEditContactsModuleGlobalSelectAPicture final : public CModuleGlobalPicturePage {
public:
    explicit CResEditContactsModuleGlobalSelectAPicture(CPaintManagerUI* manager);
};
