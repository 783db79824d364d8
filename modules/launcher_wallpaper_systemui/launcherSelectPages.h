// The launcher's selection pages, one class per page, as its screen pages create them: passive
// colour pages (the module page serves their element buttons) and the two picture pages of
// {"launcher","image"}, which the module page loads.
#pragma once

#include "editkit/modulePage/colorSelectPage.h"
#include "editkit/modulePage/pictureSelectPage.h"

enum class LauncherColorPageId { folderA, folderB, otherA, otherB, otherC, simpleA, simpleB };
enum class LauncherPicturePageId { folder, other };

const ColorSelectPageSheet& LauncherColorPageSheetOf(LauncherColorPageId id);
const PictureSelectPageSheet& LauncherPicturePageSheetOf(LauncherPicturePageId id);

template <LauncherColorPageId Id>
class LauncherColorPage final : public CColorSelectPage {
public:
    explicit LauncherColorPage(CPaintManagerUI* manager) : CColorSelectPage(manager, LauncherColorPageSheetOf(Id)) {}
};

template <LauncherPicturePageId Id>
class LauncherPicturePage final : public CPictureSelectPage {
public:
    explicit LauncherPicturePage(CPaintManagerUI* manager)
        : CPictureSelectPage(manager, LauncherPicturePageSheetOf(Id)) {}
    using CPictureSelectPage::LoadPictures;
};

using CResEditLauncherFoldSelectAColor = LauncherColorPage<LauncherColorPageId::folderA>;
using CResEditLauncherFoldSelectBColor = LauncherColorPage<LauncherColorPageId::folderB>;
using CResEditLauncherOtherSelectAColor = LauncherColorPage<LauncherColorPageId::otherA>;
using CResEditLauncherOtherSelectCColor = LauncherColorPage<LauncherColorPageId::otherC>;
using CResEditLauncherSimpleSelectAColor = LauncherColorPage<LauncherColorPageId::simpleA>;
using CResEditLauncherSimpleSelectBColor = LauncherColorPage<LauncherColorPageId::simpleB>;
using CResEditLauncherFoldSelectAPicturer = LauncherPicturePage<LauncherPicturePageId::folder>;
using CResEditLauncherOtherSelectAPicture = LauncherPicturePage<LauncherPicturePageId::other>;
