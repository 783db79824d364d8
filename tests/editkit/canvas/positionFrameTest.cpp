// The position frame between the four number fields of a host page and an attribute map.
#include "editkit/canvas/positionFrame.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/duilib/editUI.h"

namespace {

// The host page's four fields, showing x 7, y 8, width 9 and height 10.
struct HostFields {
    HostFields() {
        x->SetText(L"7");
        y->SetText(L"8");
        width->SetText(L"9");
        height->SetText(L"10");
    }
    // The frame receives raw pointers while ownership stays with this struct, so the fields must
    // outlive any use of the frame.
    void storeAllIn(CPositionFrame& frame) const {
        frame.xEdit = x.get();
        frame.yEdit = y.get();
        frame.widthEdit = width.get();
        frame.heightEdit = height.get();
    }
    // These initializers run before the constructor body, which is why the body can already call
    // SetText on each field.
    std::unique_ptr<CEditUI> x = std::make_unique<CEditUI>();
    std::unique_ptr<CEditUI> y = std::make_unique<CEditUI>();
    std::unique_ptr<CEditUI> width = std::make_unique<CEditUI>();
    std::unique_ptr<CEditUI> height = std::make_unique<CEditUI>();
};

TEST(PositionFrame, ReadingTheFieldsAddsOnlyKeysTheMapLacks) {
    HostFields fields;
    CPositionFrame frame;
    fields.storeAllIn(frame);
    // The map's x of 5 differs from the field's 7 on purpose: 5 surviving shows that an existing
    // key wins over the field.
    StringMap attributes = {{"x", "5"}, {"name", "clock"}};
    EXPECT_TRUE(frame.getValues(attributes));
    const StringMap expected = {{"x", "5"}, {"y", "8"}, {"w", "9"}, {"h", "10"}, {"name", "clock"}};
    EXPECT_EQ(attributes, expected);
}

TEST(PositionFrame, AFrameWithOnlyTheXFieldReadsEmptyTextsForTheOthers) {
    HostFields fields;
    CPositionFrame frame;
    frame.xEdit = fields.x.get();
    StringMap attributes;
    EXPECT_TRUE(frame.getValues(attributes));
    // One field is enough for a true result, and the three null ones still add their keys, with
    // empty values.
    const StringMap expected = {{"x", "7"}, {"y", ""}, {"w", ""}, {"h", ""}};
    EXPECT_EQ(attributes, expected);
}

TEST(PositionFrame, WritingTheFieldsAddsAnEmptyValueForAMissingKey) {
    HostFields fields;
    CPositionFrame frame;
    fields.storeAllIn(frame);
    // The y bytes are UTF-8 for one character: E4 B8 80 carries the bits 0100 111000 000000, which
    // is U+4E00, so the wide text below checks the conversion. With h left out, the height field's
    // earlier 10 must be cleared.
    StringMap attributes = {{"x", "1"}, {"y", "\xE4\xB8\x80"}, {"w", "3"}};
    EXPECT_TRUE(frame.setValues(attributes));
    EXPECT_EQ(fields.x->GetText().str(), L"1");
    EXPECT_EQ(fields.y->GetText().str(), L"\u4E00");
    EXPECT_EQ(fields.width->GetText().str(), L"3");
    EXPECT_EQ(fields.height->GetText().str(), L"");
    const StringMap expected = {{"x", "1"}, {"y", "\xE4\xB8\x80"}, {"w", "3"}, {"h", ""}};
    EXPECT_EQ(attributes, expected);

    // A field the frame lacks neither shows nor adds its key.
    CPositionFrame onlyWidth;
    // Unlike getValues, which adds keys even for null fields, setValues skips them, so x, y and h
    // stay out of the map.
    onlyWidth.widthEdit = fields.width.get();
    StringMap sparse = {{"w", "42"}};
    EXPECT_TRUE(onlyWidth.setValues(sparse));
    EXPECT_EQ(fields.width->GetText().str(), L"42");
    EXPECT_EQ(sparse, (StringMap{{"w", "42"}}));
}

TEST(PositionFrame, AFrameWithoutFieldsLeavesTheMapAlone) {
    HostFields fields;
    CPositionFrame frame;
    frame.upButton = fields.x.get();  // buttons are no number fields
    StringMap attributes = {{"x", "5"}};
    EXPECT_FALSE(frame.getValues(attributes));
    EXPECT_FALSE(frame.setValues(attributes));
    EXPECT_EQ(attributes, (StringMap{{"x", "5"}}));
    // Still 7 rather than the map's 5, so nothing was written through upButton.
    EXPECT_EQ(fields.x->GetText().str(), L"7");
}

}  // namespace
