// The messaging simple page (tab 6 of the module page): the one page of VEXO9.1 themes, the sample
// screens of the messaging app beside their colour and picture set pages. Its screens are still to
// come: for now it has no previews, pictures or groups.
#pragma once

#include <string>

#include "editkit/colorAndPictureManagerPage.h"
#include "editkit/simpleModulePage.h"
#include "ui/duiNames.h"

class CSimpleMmsPage final : public CColorAndPictureManagerPage, public ISimpleModulePage {
public:
    explicit CSimpleMmsPage(CPaintManagerUI* manager);

    // The module page's calls, to the simple-page base.
    void setPreviewSize(int width, int height) override { CColorAndPictureManagerPage::setPreviewSize(width, height); }
    void setPreviewViewSize(int width, int height) override {
        CColorAndPictureManagerPage::setPreviewViewSize(width, height);
    }
    void selectModuleKey(const std::string& moduleKey) override {
        CColorAndPictureManagerPage::selectModuleKey(moduleKey);
    }
    void captureSimplePreview() override { CColorAndPictureManagerPage::captureSimplePreview(); }

protected:
    void initPreviewItems() override {}
    void initPreviewPictures() override {}
    void initPictureGroups() override {}
    void onColorChanged(const std::wstring&, const std::wstring&, int) override {}
    // Nothing to write yet: the page offers no pictures.
    int onPictureChanged(int, const std::wstring&, const std::wstring&, int, int) override { return 0; }
    void onPreviewSelected(int, const std::wstring&) override {}
};
