// The registers of named preview items: set-or-insert by name, and no entry outliving its item
// on the canvas. Under AddressSanitizer a read of a deleted item would fail the test.
#include "editkit/canvas/previewItemRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editkit/canvas/drawItem.h"
#include "editkit/canvas/drawPreview.h"

namespace {

std::vector<std::string> namesOf(const PreviewItemRegistry& registry) {
    std::vector<std::string> names;
    for (const auto& [name, item] : registry)
        names.push_back(name);
    return names;
}

TEST(PreviewItemRegistry, SetReplacesByNameIgnoresNullAndKeepsByteOrder) {
    PreviewItemRegistry registry;
    CDrawItem first(0, 0, 1, 1);
    CDrawItem second(0, 0, 1, 1);
    registry.set("b", &first);
    registry.set("b", &second);
    registry.set("b", nullptr);
    registry.set("absent", nullptr);
    EXPECT_EQ(registry.find("b"), &second);
    EXPECT_EQ(registry.find("absent"), nullptr);
    EXPECT_EQ(registry.items().size(), 1u);

    for (const char* name : {"\xC3\xA9", "Z", "a", "_", "A"})
        registry.set(name, &first);
    EXPECT_EQ(namesOf(registry), (std::vector<std::string>{"A", "Z", "_", "a", "b", "\xC3\xA9"}));
    registry.clear();
    EXPECT_TRUE(registry.items().empty());
}

// An entry leaves with its item: whatever way the canvas lets an item go, no register keeps it.
TEST(PreviewItemRegistry, EntriesLeaveWithTheirCanvasItems) {
    struct Case {
        const char* what;
        void (*drop)(std::unique_ptr<CDrawPreview>& canvas);
    };
    const Case cases[] = {
        {"removeItem", [](std::unique_ptr<CDrawPreview>& canvas) { canvas->removeItem("one"); }},
        {"removeAllItems", [](std::unique_ptr<CDrawPreview>& canvas) { canvas->removeAllItems(); }},
        {"replaced under its name",
         [](std::unique_ptr<CDrawPreview>& canvas) {
             canvas->addItem({{0, 0, 5, 5}, "one", new CDrawItem(0, 0, 5, 5)});
         }},
        {"deleteItem", [](std::unique_ptr<CDrawPreview>& canvas) { canvas->deleteItem(canvas->findItem("one")); }},
        {"canvas destroyed", [](std::unique_ptr<CDrawPreview>& canvas) { canvas.reset(); }},
    };
    PreviewItemRegistry first;
    PreviewItemRegistry second;
    for (const Case& c : cases) {
        auto canvas = std::make_unique<CDrawPreview>(1080, 1920, false);
        auto* one = new CDrawItem(0, 0, 10, 10);
        auto* other = new CDrawItem(0, 0, 10, 10);
        canvas->registerItemName("one");
        canvas->registerItemName("other");
        ASSERT_TRUE(canvas->addItem({{0, 0, 10, 10}, "one", one}));
        ASSERT_TRUE(canvas->addItem({{0, 0, 10, 10}, "other", other}));
        first.set("one", one);
        first.set("alias", one);
        second.set("one", one);
        first.set("other", other);
        c.drop(canvas);
        for (const PreviewItemRegistry* registry : {&first, &second})
            for (const auto& [name, item] : *registry) {
                EXPECT_NE(item, one) << c.what << ": " << name;
                // Reading every item that is left: a freed one fails under AddressSanitizer.
                EXPECT_GE(item->getBounds().right, 0) << c.what;
            }
        first.clear();
        second.clear();
    }
}

}  // namespace
