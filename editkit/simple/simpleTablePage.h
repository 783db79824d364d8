// A simple page whose samples are described by tables (editkit/simple/simpleSampleTables.h): it builds
// the previews, their pictures and colours and the picture groups from them. The messaging and
// notification-panel simple pages derive from it and add their reactions to colour and picture
// changes.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/colorAndPictureManagerPage.h"
#include "editkit/simple/simpleSampleTables.h"
#include "model/utils/stringMap.h"

class CSimpleTablePage : public CColorAndPictureManagerPage {
public:
    CSimpleTablePage(CPaintManagerUI* manager, const SimplePageTables& tables);

    // What the page shows, for the tests: previews in order and what each draws.
    const std::vector<std::string>& previewNames() const { return _previewNames; }
    const std::map<std::wstring, DrawPictureInfo>& previewData() const { return _previewData; }
    const std::map<std::wstring, std::vector<SimplePictureGroup>>& pictureData() const { return _pictureData; }

protected:
    // The samples shown for the model's simple-mode groups of the module; the groups unchanged here.
    virtual std::vector<std::string> samplesOf(std::vector<std::string> modelGroups) const;

    void initPreviewItems() override;
    void initPreviewPictures() override;
    void initPictureGroups() override;
    // The layers of other names that follow the label take its colour; the base recolours those
    // named like it afterwards.
    void onColorChanged(const std::wstring& previewName, const std::wstring& entryName, int previewIndex) override;
    void onPreviewSelected(int, const std::wstring&) override {}

private:
    void appendLayers(DrawPictureInfo& data, const SampleScreen& screen) const;
    SimpleItem makeLayer(const SampleLayer& row, const std::string& sample, const StringMap& textColours) const;
    static void fillEntries(DrawPictureInfo& data, const SampleScreen& screen);

    const SimplePageTables& _tables;
};
