// The contacts page's previews on a theme of each version: every sub-page its bar offers shows
// its example screens, and a VEXO9.1 theme only the simple page with its samples.
#include <gtest/gtest.h>

#include "contactsModulePageFixture.h"
#include "support/modulePreviewSweep.h"

namespace zth::test {
namespace {

using ContactsPreviewSweepTest = ModulePreviewSweepTest<ContactsModulePageTest>;

TEST_P(ContactsPreviewSweepTest, EverySubPageTheBarOffersShowsItsPreviewsPainted) { expectPreviewsPainted(); }

// Opening a page on a theme whose folder name is no UTF-8 aborted: a path made of it could not be
// converted. Each preview shows what it shows for the theme under a UTF-8 name.
TEST_P(ContactsPreviewSweepTest, AThemeFolderNamedInBytesThatAreNoUtf8ShowsItsPreviews) {
    expectPreviewsAsUnderAUtf8Name();
}

INSTANTIATE_TEST_SUITE_P(Versions, ContactsPreviewSweepTest, PreviewSweepVersions());

}  // namespace
}  // namespace zth::test
