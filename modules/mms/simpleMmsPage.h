// The messaging simple page (tab 6 of the module page): the one page of VEXO9.1 themes, the sample
// screens of the messaging app beside their colour and picture set pages. Its screens are still to
// come: for now it has no previews, pictures or groups.
#pragma once

#include <string>

#include "editkit/colorAndPictureManagerPage.h"
#include "ui/duiNames.h"

class CSimpleMmsPage final : public CColorAndPictureManagerPage {
public:
    explicit CSimpleMmsPage(CPaintManagerUI* manager);

protected:
    void initPreviewItems() override {}
    void initPreviewPictures() override {}
    void initPictureGroups() override {}
    void onColorChanged(const std::wstring&, const std::wstring&, int) override {}
    // Nothing to write yet: the page offers no pictures.
    int onPictureChanged(int, const std::wstring&, const std::wstring&, int, int) override { return 0; }
    void onPreviewSelected(int, const std::wstring&) override {}
};
