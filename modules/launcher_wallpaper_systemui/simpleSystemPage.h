// The notification-panel simple page (tab 4 of the module page): the one page of VEXO9.1 themes.
// Its samples are still to come: for now it has no previews and no pictures.
#pragma once

#include <string>

#include "editkit/colorAndPictureManagerPage.h"

class CSimpleSystemPage final : public CColorAndPictureManagerPage {
public:
    explicit CSimpleSystemPage(CPaintManagerUI* manager) : CColorAndPictureManagerPage(manager) {}

protected:
    void initPreviewItems() override {}
    void initPreviewPictures() override {}
    void initPictureGroups() override {}
    void onColorChanged(const std::wstring&, const std::wstring&, int) override {}
    int onPictureChanged(int, const std::wstring&, const std::wstring&, int, int) override { return 0; }
    void onPreviewSelected(int, const std::wstring&) override {}
};
