// The list of live custom message handlers.
#include "ui/customMessageHandler.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks that constructing a handler appends it to the shared CustomMessageHandlers list and that
// destroying it takes out that entry alone, leaving the others in order.
class Page : public ICustomMessageHandler {
public:
    LRESULT handleCustomMessage(UINT, WPARAM, LPARAM, bool&) override { return 0; }
};

std::vector<ICustomMessageHandler*> expected(std::initializer_list<ICustomMessageHandler*> pages) { return pages; }

TEST(CustomMessageHandler, HandlersJoinInOrderOfConstructionAndLeaveWhenDestroyed) {
    const std::size_t before = CustomMessageHandlers().size();
    auto first = std::make_unique<Page>();
    auto second = std::make_unique<Page>();
    auto third = std::make_unique<Page>();
    // The list may already hold other handlers, so only its last three entries are compared.
    const std::vector<ICustomMessageHandler*> all(CustomMessageHandlers().end() - 3, CustomMessageHandlers().end());
    EXPECT_EQ(all, expected({first.get(), second.get(), third.get()}));

    // The pointer is taken before the reset; afterwards only its value is compared, never what it
    // pointed to.
    ICustomMessageHandler* middle = second.get();
    second.reset();
    const std::vector<ICustomMessageHandler*> rest(CustomMessageHandlers().end() - 2, CustomMessageHandlers().end());
    EXPECT_EQ(rest, expected({first.get(), third.get()}));
    EXPECT_EQ(std::count(CustomMessageHandlers().begin(), CustomMessageHandlers().end(), middle), 0);

    first.reset();
    third.reset();
    EXPECT_EQ(CustomMessageHandlers().size(), before);
}

}  // namespace
