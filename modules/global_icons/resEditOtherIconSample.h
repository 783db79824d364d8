// The icon style page of the other apps' icons sub-page: the pictures that give other apps' icons
// the theme's look, which are the background (up to four kept numbered), the mask and the cover,
// each in a picture grid, and one sample icon on the sub-page's preview drawn with the chosen
// background as layer 1, the mask as layer 2 and the cover as layer 3.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class ZResPicturePage;

class CResEditOtherIconSample : public ZLayoutPage {
public:
    // Backgrounds shown at most, the add placeholder counted.
    static constexpr int kMaxBackgrounds = 4;

    // Builds "res_edit_icon_other_sample_page.xml"; the preview is the sub-page's (may be null).
    CResEditOtherIconSample(CPaintManagerUI* manager, CDrawPreview* preview);
    ~CResEditOtherIconSample() override;

    // The style pictures of the open theme into the grids and the sample icon.
    void ReloadFromTheme();
    // The texts of the page's titles and hints in the current language.
    void ApplyLanguage();

    // The number of a background name: "icon_background_NN.png" gives NN, "icon_background.png" 0
    // (the theme's unnumbered background), any other name -1.
    static int BackgroundNumber(const std::wstring& name);

    const std::vector<PictureItemInfo>& backgrounds() const { return _backgrounds; }
    ZResPicturePage* backgroundGrid() const { return _backgroundGrid; }
    ZResPicturePage* maskGrid() const { return _maskGrid; }
    ZResPicturePage* coverGrid() const { return _coverGrid; }

    // The legend picture shows beside the layers only where it leaves their lines the width they
    // need (not beside the error panel on a 1280-wide screen).
    void SetPos(RECT rc, bool bNeedInvalidate = true) override;

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    ZResPicturePage* makeGrid(const wchar_t* name, std::vector<PictureItemInfo>& items, bool background);
    void fillBackgroundList();
    void fillSingleList(std::vector<PictureItemInfo>& list, ZResPicturePage* grid, const char* name, int layer);
    PictureItemInfo placeholder() const;
    int nextBackgroundNumber();
    bool numberInUse(int number) const;
    void setLayer(int layer, const std::wstring& path);
    void showBackgrounds();

    void onClickBackground(ZResPicturePage* grid, int index);
    void onAddBackground(ZResPicturePage* grid);
    void onDeleteBackground(ZResPicturePage* grid, int index);
    void onReplacePicture(ZResPicturePage* grid, int index);
    // Stores the file as a new background and shows it in place of the placeholder.
    void addBackground(const std::wstring& file);
    void showUploadError(int code);

    CDrawPreview* _preview;
    ZResPicturePage* _backgroundGrid = nullptr;
    ZResPicturePage* _maskGrid = nullptr;
    ZResPicturePage* _coverGrid = nullptr;
    CControlUI* _backdrop = nullptr;
    CContainerUI* _area = nullptr;
    StringMap _style;
    std::vector<PictureItemInfo> _backgrounds;
    std::vector<PictureItemInfo> _mask;
    std::vector<PictureItemInfo> _cover;
    int _highestNumber = -1;
    std::vector<int> _freedNumbers;
};
