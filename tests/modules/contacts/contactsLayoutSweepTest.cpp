// The layout check over the contacts module page at 1x and 2x in both languages: its five screen
// pages with each item's selection pages, its More page, its module-global page and its simple
// page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "contactsModulePageFixture.h"
#include "support/moduleLayoutSweep.h"

namespace zth::test {
namespace {

class ContactsLayoutSweepTest : public ModuleLayoutSweepTest<ContactsModulePageTest> {};

TEST_P(ContactsLayoutSweepTest, EveryTabOfTheContactsPageIsClean) {
    sweepModulePage("contacts page");
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, ContactsLayoutSweepTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
