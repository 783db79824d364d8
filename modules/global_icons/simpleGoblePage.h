// The global-settings simple page (tab 1 of the module page), the one page of VEXO9.1 themes:
// four sample screens of the dialler and the contacts app (dial, dialing settings, contact list,
// contact details) that show the theme-wide colours of the "commonSetting" simple mode beside the
// contacts colours, and a replaced picture stored in the common picture folder of seven modules.
#pragma once

#include <string>

#include "editkit/simple/colorAndPictureManagerPage.h"

class CSimpleGoblePage : public CColorAndPictureManagerPage {
public:
    explicit CSimpleGoblePage(CPaintManagerUI* manager) : CColorAndPictureManagerPage(manager) {}

    // The modules whose {module, "commonSetting", "image"} receive a replaced picture, in order.
    static constexpr const char* kPictureModules[] = {"contacts", "launcher", "mms",     "systemui",
                                                      "phone",    "recorder", "telecom"};

protected:
    void initPreviewItems() override;
    void initPreviewPictures() override;
    void initPictureGroups() override;
    // Carries an edited colour to the items of other samples that show it under other names.
    void onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int previewIndex) override;
    // Stores the picture for the seven modules and repaints the previews that show it.
    int onPictureChanged(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath,
                         int reserved1, int reserved2) override;
    void onPreviewSelected(int, const std::wstring&) override {}

private:
    // The picture as the module's common picture: the model's code, 1 without a theme.
    static int storeCommonPicture(const std::string& module, const std::string& name, const std::string& path);
    // Stores it for every module: the first code other than 0; a failing contacts store stops
    // before the others.
    static int storeCommonPictureForModules(const std::string& name, const std::string& path);
    void carryDialBackground(int previewIndex);
    void carryFirstLevelIconText(const std::string& sample, const std::string& label);
    void carrySecondaryIconText(const std::string& sample);
};
