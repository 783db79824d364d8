// The picture cell as other pages make it by itself: which control shows the picture, and the
// cells of VEXO9.1 themes, whose pictures are always fitted by width.
#include "editkit/pictures/pictureViewCell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editkit/pictures/labelButtonUI.h"
#include "editkit/pictures/labelImageUI.h"
#include "platform/duilib/buttonUI.h"
#include "support/pageFixture.h"

namespace zth::test {
namespace {

using PictureViewCellTest = PageTest;

// "image" or "button" with its fit flags as "wh" (width, height; "-" for off), or "add".
std::string pictureOf(const CPictureViewCell& cell) {
    // Casting a null control gives null, so a cell without a picture control falls through both
    // branches to the last line. There "add" also needs an add button; anything else becomes "?",
    // which matches no expected text.
    const auto flags = [](bool width, bool height) { return std::string(width ? "w" : "-") + (height ? "h" : "-"); };
    if (auto* image = dynamic_cast<CLabelImageUI*>(cell.labelControl()))
        return "image " + flags(image->fitByWidth(), image->fitByHeight());
    if (auto* button = dynamic_cast<CLabelButtonUI*>(cell.labelControl()))
        return "button " + flags(button->fitByWidth(), button->fitByHeight());
    return cell.addButton() != nullptr && cell.labelControl() == nullptr ? "add" : "?";
}

TEST_F(PictureViewCellTest, TheOptionsChooseThePictureControlAndVexo91FitsImagesByWidth) {
    struct Case {
        bool addButtonInstead;
        bool labelButtonPicture;
        const char* vexo80;
        const char* vexo91;
    };
    // addButtonInstead wins over labelButtonPicture, as the last two rows show. The version
    // changes only the plain image, from "-h" to "wh": the width is added and the requested height
    // stays.
    const Case cases[] = {
        {false, false, "image -h", "image wh"},
        {false, true, "button -h", "button -h"},
        {true, false, "add", "add"},
        {true, true, "add", "add"},
    };
    for (int version : {kVersionVexo80, kVersionVexo91}) {
        // The cell's constructor is given no version, so the theme has to be open before the cell
        // is made.
        ASSERT_NE(openTemplateTheme(version), nullptr);
        for (const Case& c : cases) {
            PictureCellOptions options;
            options.addButtonInstead = c.addButtonInstead;
            options.labelButtonPicture = c.labelButtonPicture;
            // Only the height is asked for, so a "w" in the answer must have been added by the
            // cell itself.
            options.state.fitByHeight = true;
            const auto cell = std::make_unique<CPictureViewCell>(options, 80, 80, 0, 0);
            EXPECT_EQ(pictureOf(*cell), version == kVersionVexo91 ? c.vexo91 : c.vexo80)
                << "add " << c.addButtonInstead << ", button " << c.labelButtonPicture << ", version " << version;
        }
    }
}

TEST_F(PictureViewCellTest, AnAddButtonInThePicturesPlaceIsNamedAndTaggedLikeTheOthers) {
    PictureCellOptions options;
    options.addButtonInstead = true;
    options.fileButtons = true;
    CPictureViewCell cell(options, 80, 80, 0, 0);
    PictureItemInfo entry;
    entry.filePath = L"/nowhere/a.png";
    // The index comes from this argument: the entry's own index is still the -1 of a new record.
    // The third argument becomes the start of the button names, as in Icons_ITEM_BTN_ADD.
    cell.bind(entry, 4, L"Icons");
    EXPECT_EQ(cell.index(), 4);
    EXPECT_EQ(cell.addButton()->GetName().str(), L"Icons_ITEM_BTN_ADD");
    // The tag holds the cell's address, which leads from a button back to its cell and is valid
    // only while that cell lives.
    EXPECT_EQ(cell.addButton()->GetTag(), reinterpret_cast<UINT_PTR>(&cell));
    EXPECT_EQ(cell.replaceButton()->GetName().str(), L"Icons_ITEM_BTN_REP");
    // With an add button in the picture's place there is nothing to update, so the call must
    // neither fail nor create a picture control.
    cell.setPicture(L"/nowhere/b.png");
    EXPECT_EQ(cell.labelControl(), nullptr) << "no picture control to show it";
}

}  // namespace
}  // namespace zth::test
