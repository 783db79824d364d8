// The base of the six effect pages of a pendant (still, frame, scale, translate, alpha, rotate),
// which the pendant edit page hosts one per effect: a skin layout that sets itself up once from
// its own queued initialisation notification and then tells the edit page so, the edit page's
// shared edit info, the page's preview item, its one-picture grid, help buttons, label texts and
// the width caps of narrow screens. Every look-up stays inside the page, so several pages of one
// kind in one window keep to their own controls.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "lockscreen/pendants/pendantEditInfo.h"
#include "lockscreen/pendants/transformPageSheet.h"
#include "model/amazing/pendantEffects.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zLayoutPage.h"

class CDrawPendant;
class ZResPicturePage;

class CPendantEffectPage : public ZLayoutPage {
public:
    // Deletes the preview item the page made itself, never a borrowed one.
    ~CPendantEffectPage() override;

    // Joins the notifications and queues the page's initialisation notification to itself, once.
    void Init() override;

    // The edit page's edit info, shared by every page of the pendant; refreshed by setEditInfo.
    virtual void setEditInfo(PendantEditInfo* info);
    PendantEditInfo* editInfo() const { return _editInfo; }
    // A preview item the edit page lends (pages opened from one); null is ignored.
    void setPreviewItem(CDrawPendant* item);
    CDrawPendant* previewItem() const { return _previewItem; }

    // The effect the page edits.
    PendantEffect effect() const { return _effect; }
    int pageIndex() const { return _pageIndex; }
    bool isFromItem() const { return _fromItem; }
    ZResPicturePage* pictureGrid() const { return _grid; }

    // The page's own control of that name; null when the page has none.
    CControlUI* findControl(const std::wstring& name) const;

    // What the layout stores of the effect, handed over before the page sets itself up: the
    // attributes of its animation and, in playing order, those of its frames ("duration", "src"),
    // the first frame's picture becoming the edit info's. A page takes what it edits and ignores
    // the rest; the still picture takes nothing.
    virtual void loadStoredEffect(const StringMap& animation, const std::vector<StringMap>& frames,
                                  PendantEditInfo* info);
    // The preview item built from the page's inputs; null when the page has none. It stays the
    // page's.
    virtual CDrawPendant* buildPreviewItem() = 0;
    // The attributes of the effect's animation from the page's inputs, valid until the next call
    // on the page; empty for the still picture, which is no animation.
    virtual const StringMap& collectAnimationAttributes();
    // The attributes of each frame from the page's inputs, in playing order; none but on the frame
    // animation page.
    virtual std::vector<StringMap> collectFrames();

protected:
    // Builds the layout; a page not opened from a preview item makes its own, of the effect, with
    // an empty rectangle.
    CPendantEffectPage(CPaintManagerUI* manager, LPCTSTR layoutFile, const wchar_t* initNotification, int pageIndex,
                       bool fromItem, PendantEffect effect);

    // Every notification but the page's own initialisation one.
    virtual void onPageNotify(TNotifyUI& msg) = 0;

    // Makes the 80 x 80 one-cell grid named by the format and the page index in the container
    // (nothing when the container is missing or the grid exists), its file buttons hidden while
    // the pendant is visible, and fills it with the default picture.
    void createPictureGrid(const std::wstring& container, const wchar_t* nameFormat);
    // Grid item 0 shows the picture.
    void showGridPicture(const std::wstring& path);

    // The upload check of a pendant picture (JPG or PNG, at most 1024 KB), which gives its width
    // and height; a refusal shows its message.
    static bool checkPendantPicture(const std::wstring& path, int& width, int& height);
    // The picture the grid's replace action chose, when the pendant file-name rule and the upload
    // check take it; each refusal shows its own message.
    bool acceptChosenPicture(std::wstring& path, int& width, int& height) const;
    // Replaces the picture of the one-picture grid's cell (also as the cell's caption when asked)
    // with the chosen one: it becomes the pendant's picture and size, and the other pages are
    // told. Nothing for a refused picture.
    void replacePendantPicture(int cell, bool caption);
    // A known size (both non-zero) becomes the pendant's and its preview item's picture size.
    void takePictureSize(int width, int height);
    // The picture file's own size becomes the pendant's and the preview item's, 0 x 0 when it
    // cannot be read (a page opened from a preview item takes the size of its picture).
    void takeSizeOfPicture(const std::wstring& path);

    // A click on one of the help buttons shows its language text ("<n>" a line break) in a rule
    // dialog of 220 x height at the click point; an empty text shows nothing. True for a help
    // button of this page, shown or not; another page's button of the same name is left to it.
    bool showHelp(const TNotifyUI& msg, std::span<const wchar_t* const> helpButtons, int height) const;
    // Each key's text goes to the page's control that the key map names first for it.
    void applyLabelTexts(std::span<const wchar_t* const> keys) const;
    // Below a full-screen width of 1280 the control's maximum width becomes the base (up to 1024)
    // or the base scaled by the width / 1024; nothing for a missing control.
    static void capWidth(CControlUI* control, int base);
    void capWidths(std::span<const WidthCap> caps) const;

private:
    void onNotify(TNotifyUI& msg) final;
    void setPendantSize(int width, int height);

    const wchar_t* _initNotification;
    PendantEffect _effect;
    PendantEditInfo* _editInfo = nullptr;
    CDrawPendant* _previewItem = nullptr;
    bool _ownsPreviewItem = false;
    ZResPicturePage* _grid = nullptr;
    int _pageIndex;
    bool _fromItem;
    bool _initQueued = false;
};
