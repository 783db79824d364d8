// The editing panel of one preview of a simple module page: a colour / picture tab bar over the
// preview's colour list and its picture list with the batch-upload row.
#pragma once

#include <string>
#include <vector>

#include "editkit/simple/simplePageRecords.h"
#include "ui/duiNames.h"

class CButtonUI;
class CColorSetPage;
class COptionUI;
class CPictrueArrySetPage;
class CTabLayoutUI;

class CColorAndPictureSetPage : public CContainerUI {
public:
    // Without an open theme the page has only its tab bar.
    CColorAndPictureSetPage(const std::wstring& moduleKey, const std::wstring& previewName, CPaintManagerUI* manager);
    ~CColorAndPictureSetPage() override;

    // Gives the page its preview: refills the colour list from {module key, preview name}, hides
    // the option of a side that has nothing to show and hands the picture list its groups.
    void setData(int index, const std::wstring& previewName, std::vector<SimplePictureGroup>* pictureData);
    // Both lists lay out again. The picture list keeps its own cell size whatever the previews'
    // size: a cell as big as a preview leaves no room under the picture for its name, format,
    // size and Replace button.
    void relayoutLists();
    void setPictureData(std::vector<SimplePictureGroup>* pictureData);
    bool isPictureTabShown() const;
    // The picture chosen in the single-file dialog (a 9-patch one with the flag); empty when
    // cancelled.
    std::wstring choosePicture(bool ninePatch);
    // A click on a colour row's control, handed to the colour list.
    void pickEntryColor(CControlUI* sender, const std::wstring& entryName, int index);
    // The colour text that the colour list applied for a changed edit field; empty without one.
    std::string entryColorText(CControlUI* sender, const std::wstring& entryName, int index);

    COptionUI* colorOption() const { return _colorOption; }
    COptionUI* pictureOption() const { return _pictureOption; }
    CTabLayoutUI* tab() const { return _tab; }
    CColorSetPage* colorList() const { return _colorList; }
    CPictrueArrySetPage* pictureList() const { return _pictureList; }
    CButtonUI* uploadButton() const { return _uploadButton; }
    const std::wstring& previewName() const { return _previewName; }
    int index() const { return _index; }
    int fileDialogKind() const { return _fileDialogKind; }

private:
    // "module|preview".
    std::wstring pageKey() const { return _moduleKey + L"|" + _previewName; }
    CControlUI* buildUploadRow();
    // Fills the colour list from the simple mode; false when the preview has no keys.
    bool fillColorList();
    void relabel();

    COptionUI* _colorOption = nullptr;
    COptionUI* _pictureOption = nullptr;
    CTabLayoutUI* _tab = nullptr;
    CColorSetPage* _colorList = nullptr;
    CPictrueArrySetPage* _pictureList = nullptr;
    CButtonUI* _uploadButton = nullptr;
    std::vector<SimplePictureGroup>* _pictureData = nullptr;
    std::wstring _moduleKey;
    std::wstring _previewName;
    int _index = 0;
    CPaintManagerUI* _manager = nullptr;
    int _fileDialogKind = 0;
};
