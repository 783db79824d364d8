// One row of a lock-screen reminder list (unread messages, missed calls, the charging text or the
// battery pictures shown while charging): the reminder's style combo and sample, and for the text
// reminders its colour swatch, font size and alignment buttons. The row only shows; the list
// writes the designer's choices and tells the row what to show. Every control the list must find
// again carries the row as its tag.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictures/pictureItemInfo.h"
#include "model/utils/stringMap.h"
#include "ui/duiNames.h"
#include "ui/zListCell.h"

class CComboUI;
class CLabelButtonUI;
class Combo;
class ZHorizontalBox;
class ZResPicturePage;

class CRemindInfoListItem : public ZListCell {
public:
    // Builds the controls of the row kind that `rowName` names ("UnReadMms" and "UnReadPhone": a
    // message row, "ChargingRemind": the charging row, "PicSample": the battery pictures, which
    // need an open theme); any other name gives an empty row. The row is not kept.
    CRemindInfoListItem(const std::wstring& rowName, int row, bool pictureStyle);
    ~CRemindInfoListItem() override;

    // The control centred in a column of that width; an empty box without a control.
    static ZHorizontalBox* wrapColumn(CControlUI* control, int width);
    // The least width of each column of a message row (style, sample, colour, size, alignment,
    // pendant): the columns share the row's width but none goes below what its control needs. The
    // list's captions take the same, so that each stands over its column however wide the room.
    static std::vector<int> messageColumnWidths();

    // With a non-empty map and a row of 0 or more: keeps the row and key, then shows in turn the
    // colour, the size and the alignment, stopping at the first the map lacks.
    void showAttributes(const StringMap& attributes, const std::string& elementKey, int row);
    // Keeps the alignment and lights its button ("left", "center", any other word the right one).
    void setAlign(const std::string& alignment);
    void showAlignButtons();
    void setPictureStyle(bool on) { pictureStyle = on; }
    // The sample picture of a message row for its row name, picture style and the interface language.
    std::wstring stylePicturePath() const;
    int rowIndex() const { return elementRow; }

    // Null while the row kind has no such control.
    CComboUI* styleCombo = nullptr;
    Combo* fontSizeCombo = nullptr;
    CButtonUI* colorButton = nullptr;
    CButtonUI* alignLeftButton = nullptr;
    CButtonUI* alignCenterButton = nullptr;
    CButtonUI* alignRightButton = nullptr;
    CLabelButtonUI* addPendantButton = nullptr;
    ZResPicturePage* batteryPicturePage = nullptr;
    std::vector<std::string> attributeNames;
    int elementRow = -1;
    std::string elementKey;
    std::string align;
    bool pictureStyle;
    ZResPicturePage* leftPicturePage = nullptr;
    std::vector<PictureItemInfo> leftPictureItems;
    std::vector<PictureItemInfo> batteryPictureItems;
    ZResPicturePage* stylePicturePage = nullptr;
    std::vector<PictureItemInfo> stylePictureItems;
    std::wstring rowName;

private:
    void buildMessageRow();
    void buildChargingRow();
    void buildPictureSampleRow();
    void buildTextStyleControls(ZHorizontalBox* rowBox);
    CControlUI* buildSizeColumn();
    CControlUI* buildAlignColumn();
    // The row under a separator line, added to the cell.
    void addWithSeparator(ZHorizontalBox* rowBox);
    ZResPicturePage* newPicturePage();
};
