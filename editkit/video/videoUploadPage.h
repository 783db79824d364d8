// The page that takes a video of the phone's screen and the picture that stands for it: the upload
// button with the video checks, a one-cell picture grid whose picture is kept as the theme's side
// file and shown on a phone preview, and the labels of the requirements. The lock-screen video page
// and the video wallpaper page are this page over a sheet each.
#pragma once

#include <string>
#include <vector>

#include "model/nodes/resNode.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPreview;
class ZResPicturePage;

// What tells the video pages apart.
struct VideoUploadSheet {
    const wchar_t* layoutFile;
    // Where the theme keeps the video, and its name there.
    NodePath videoPath;
    const char* videoName;
    // The theme's side file that keeps the picture ("config/[theme]_[name]").
    const char* sideFile;
    const wchar_t* uploadButton;
    // The grid's container, the grid's name (also the prefix of its cell buttons) and cell width.
    const wchar_t* gridContainer;
    const wchar_t* gridName;
    int cellWidth;
    // The upload button's key without a stored video, and with one (null: "Added" / "已添加").
    const wchar_t* uploadKey;
    const wchar_t* uploadKeyStored;
    // The keys of the page's other labels.
    std::vector<const wchar_t*> labelKeys;
    // The warning for a picture of another size than the screen's.
    const wchar_t* pictureSizeKey;
    // Sent without sender after a stored video, and after a new picture; null for none.
    const wchar_t* videoStoredNotify;
    const wchar_t* pictureNotify;
    // Whether every upload attempt, a cancelled one included, ends by applying the labels again.
    bool relabelAfterAttempt;
    // Besides the data reload, the notification without sender that reloads the page; null for none.
    const wchar_t* reloadNotify;
    // The page's own preview: its container, name and the label under it. Null container: the
    // page draws on the preview it is given.
    const wchar_t* previewContainer;
    const wchar_t* previewName;
    const wchar_t* previewLabel;
    // Whether a new picture is also offered to the theme as its home wallpaper, which the theme
    // takes only when the picture meets the home wallpaper's own rule.
    bool offersHomeWallpaper;
};

class CVideoUploadPage : public ZLayoutPage {
public:
    // `preview` is the canvas the page draws on when its sheet names no preview of its own.
    CVideoUploadPage(CPaintManagerUI* manager, const VideoUploadSheet& sheet, CDrawPreview* preview);

    // The labels, the preview (a page with its own) and the cell from the open theme.
    void reload();
    // The labels in the current language; the upload button says whether a video is stored.
    void relabel();

    ZResPicturePage* pictureGrid() const { return _grid; }
    CDrawPreview* preview() const { return _preview; }

protected:
    // Finds the controls, makes the one-cell grid and, for a page with its own, the preview.
    void initControls() override;
    // Clicks and hovers of the upload button, the grid's chosen picture, the reloads.
    void onNotify(TNotifyUI& msg) override;

private:
    // The file dialog, the video checks in their order and the store; each refusal is warned about.
    void uploadVideo();
    // The picture the grid's replace button chose: checked, then taken when it has the screen's size.
    void replacePicture(TNotifyUI& msg);
    // Keeps the picture as the side file first; only then the cell and the preview show it.
    void acceptPicture(const std::wstring& file, int width, int height, int cellIndex);
    // The cell's picture: the side file when it has the screen's size, else a template picture.
    void refreshCell();
    // The own preview's background: the side file, else the version's template home wallpaper.
    void refreshPreview();
    // The own preview's size and place for the open theme's version.
    void layoutPreview();
    // "Replace" / "替换" while the pointer is over the button of a stored video.
    void showUploadHover();
    void labelUploadButton();
    bool videoStored() const;
    std::string sidePath() const;

    const VideoUploadSheet& _sheet;
    CDrawPreview* _preview;
    ZResPicturePage* _grid = nullptr;
    CControlUI* _uploadButton = nullptr;
    CContainerUI* _previewContainer = nullptr;
};
