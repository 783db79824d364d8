// Making an animation editor's grid and refreshing a grid's tooltips.
#include "editkit/pictures/picturePageHelpers.h"

#include "editkit/pictures/zResPicturePage.h"
#include "ui/languageTables.h"

namespace {
// The open dialog's filter of the animation editors' pictures.
constexpr int kAnimationPictureFilter = 2;
}  // namespace

ZResPicturePage* CreatePicturePage(CControlUI* owner, const std::wstring& namePrefix, int cellWidth, int cellHeight,
                                   bool hideFileButtons, bool dropReorder, bool verticalScroll) {
    auto* page = new ZResPicturePage(owner, dropReorder, nullptr, 80, 80, 0, 0);
    page->EnableScrollBar(verticalScroll, false);
    page->enableScrollBar(verticalScroll, false);
    page->setCellSize(cellWidth, cellHeight);
    page->setName(namePrefix);
    page->setFileFilter(kAnimationPictureFilter);
    page->setFramedPictureStyle();
    page->setShowFileButtons(!hideFileButtons);
    return page;
}

void CollectPictureItems(std::vector<PictureItemInfo>& list, ZResPicturePage* grid) {
    if (grid == nullptr)
        return;
    list = grid->items();
    if (list.empty())
        return;
    for (PictureItemInfo& entry : list)
        entry.toolTip = GetLanguageText(entry.resourceName + L"_context");
    // The grid appends its own add placeholder again.
    std::vector<PictureItemInfo> pictures = list;
    if (grid->showsAddCell())
        pictures.pop_back();
    grid->setItems(pictures, false);
    grid->reload();
}
