// The icon pictures page of the other apps' icons sub-page: a grid of the theme's pictures of other
// apps' icons (one PNG per app, named after its package), with upload from the open dialog or by
// dropping files on the grid, replace, delete, delete all and the naming rule, and a preview of up
// to 20 of the icons on the sub-page's phone preview. A batch of more than 500 files is stored by a
// worker while the wait window keeps the designer out.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "model/utils/stringMap.h"
#include "modules/global_icons/drawnIconPreview.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class CResApkPackLoading;
class ThemeResource;
class ZResPicturePage;

class CResEditOtherIconPicture : public ZLayoutPage {
public:
    // Batches of more files than this are stored by the worker.
    static constexpr std::size_t kDirectBatchLimit = 500;
    // How long the wait window waits for the worker.
    static constexpr unsigned kWaitSeconds = 120;
    // Icons on one preview page.
    static constexpr int kPageSize = 20;

    // Builds "res_edit_icon_other_picture_page.xml"; the preview is the sub-page's (may be null).
    CResEditOtherIconPicture(CPaintManagerUI* manager, CDrawPreview* preview);
    ~CResEditOtherIconPicture() override;

    // The icons of the open theme into the grid and the preview.
    void ReloadFromTheme();
    // The texts and the widths of the upload button and the top area in the current language.
    void ApplyLanguage();

    // Stores the files as icons and tells the designer how many were stored, then shows the
    // theme's icons again. A batch asked for while one is being stored is refused.
    void BatchUpload(std::vector<std::string> paths);

    // What the last finished batch counted.
    int lastTotal() const { return _lastTotal; }
    int lastSucceeded() const { return _lastSucceeded; }
    ZResPicturePage* grid() const { return _grid; }
    const std::vector<PictureItemInfo>& pictures() const { return _pictures; }
    // The index whose preview page is shown.
    int currentIndex() const { return _currentIndex; }
    // How often the preview page was laid out anew (not only repainted).
    int previewBuilds() const { return _previewBuilds; }

protected:
    void initControls() override;
    void onNotify(TNotifyUI& msg) override;

private:
    // The counts of a stored batch.
    struct BatchCounts {
        int total = 0;
        int succeeded = 0;
    };

    void onClick(const CDuiString& name);
    void chooseAndUpload();
    void uploadDroppedFiles(TNotifyUI& msg);
    void uploadOnWorker(const std::vector<std::string>& paths);
    void onUploadFinished(WPARAM batch);
    void showSituation(const BatchCounts& counts);
    void onReplacePicture(int index);
    void onDeletePicture(int index);
    void clearAll();
    void showRules();

    void refresh(int index);
    // The preview's text colour and icon shadow from the theme.
    void applyTextSettings();
    // The key of the first preview page's drawing.
    std::string firstPageKey() const;
    void showPreviewPage(int index);
    void rebuildPictureList();
    void showPictures();
    void repaintPreview();
    void setUploadBusy(bool busy);

    // Stores the files into the theme (none stored without one); any thread.
    static BatchCounts storeBatch(ThemeResource* theme, const std::vector<std::string>& paths);

    CDrawPreview* _preview;
    CControlUI* _gridHost = nullptr;
    CControlUI* _uploadButton = nullptr;
    CControlUI* _emptyButton = nullptr;
    CControlUI* _topLayout = nullptr;
    CControlUI* _uploadIcon = nullptr;
    ZResPicturePage* _grid = nullptr;
    StringMap _names;
    std::vector<PictureItemInfo> _pictures;
    int _currentIndex = 0;
    int _iconCount = 0;
    int _previewBuilds = 0;
    // The first preview page the canvas holds.
    DrawnIconPreview _drawn;
    bool _uploadBusy = false;
    bool _batchRunning = false;
    // The batch on the worker: its number, which its finish notice carries, its result, and the
    // wait window while it runs.
    WPARAM _batchNumber = 0;
    std::future<BatchCounts> _workerResult;
    std::unique_ptr<CResApkPackLoading> _waitWindow;
    int _lastTotal = 0;
    int _lastSucceeded = 0;
};
