// The messaging simple page (tab 6 of the module page): the one page of VEXO9.1 themes, the four
// sample screens of the messaging app beside their colour and picture set pages. The samples
// come from its tables (modules/mms/simpleMmsTables.h); replacing the theme background redraws
// all four.
#pragma once

#include <string>

#include "editkit/simple/simpleTablePage.h"
#include "ui/duiNames.h"

class CSimpleMmsPage final : public CSimpleTablePage {
public:
    explicit CSimpleMmsPage(CPaintManagerUI* manager);

protected:
    // The theme background of sample 0's group is stored as the module-global picture and every
    // sample redrawn with it; -1 without a theme, 0 for any other picture.
    int onPictureChanged(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath, int,
                         int) override;
};
