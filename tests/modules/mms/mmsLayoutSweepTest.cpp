// The layout check over the messaging module page at 1x and 2x in both languages: its message
// list, search, conversation, smart-message and settings pages with each item's selection pages,
// its module-global page and its simple page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mmsPageFixture.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

class MmsLayoutSweepTest : public ModuleLayoutSweepTest<MmsPageTest> {};

TEST_P(MmsLayoutSweepTest, EveryTabOfTheMessagingPageIsClean) {
    sweepModulePage("messaging page");
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, MmsLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
