// The global-settings simple page (tab 1 of the module page): the one page of VEXO9.1 themes.
// Its samples are still to come: for now it has no previews and no pictures.
#pragma once

#include <string>

#include "editkit/colorAndPictureManagerPage.h"

class CSimpleGoblePage final : public CColorAndPictureManagerPage {
public:
    explicit CSimpleGoblePage(CPaintManagerUI* manager) : CColorAndPictureManagerPage(manager) {}

protected:
    void initPreviewItems() override {}
    void initPreviewPictures() override {}
    void initPictureGroups() override {}
    void onColorChanged(const std::wstring&, const std::wstring&, int) override {}
    int onPictureChanged(int, const std::wstring&, const std::wstring&, int, int) override { return 0; }
    void onPreviewSelected(int, const std::wstring&) override {}
};
