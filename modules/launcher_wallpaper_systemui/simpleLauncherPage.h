// The launcher simple page (tab 4 of the module page): the one page of VEXO9.1 themes. It shows the
// home screen, an open folder and the simple home-screen style over the theme's wallpaper, beside
// the launcher's simple-mode colours and pictures; its samples come from simpleLauncherTables.
#pragma once

#include <string>

#include "editkit/simple/colorAndPictureManagerPage.h"
#include "modules/launcher_wallpaper_systemui/simpleLauncherTables.h"

class CSimpleLauncherPage final : public CColorAndPictureManagerPage {
public:
    explicit CSimpleLauncherPage(CPaintManagerUI* manager);

protected:
    void initPreviewItems() override;
    void initPreviewPictures() override;
    void initPictureGroups() override;
    void onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int previewIndex) override;
    // A replaced folder shadow repaints the folder preview while it is the one chosen.
    int onPictureChanged(int previewIndex, const std::wstring& entryName, const std::wstring& picturePath, int,
                         int) override;
    void onPreviewSelected(int, const std::wstring&) override {}

private:
    // The sample's layers and picture slots as its table describes them, and its marked areas.
    DrawPictureInfo buildSample(const launcher_simple::SampleTable& table) const;
    void addItem(DrawPictureInfo& data, const std::string& sample, const launcher_simple::ItemRow& row) const;
    void addHotspot(DrawPictureInfo& data, const std::string& sample, const launcher_simple::HotspotRow& row) const;

    // Set by the first build with a theme open: it takes every sample of the simple-mode tree;
    // later builds of a small theme show only the home screen and the folder.
    bool _sampleKeysLoaded = false;
};
