// The messaging page's previews on a theme of each version: every sub-page its bar offers shows
// its example screens, and a VEXO9.1 theme only the simple page with its samples.
#include <gtest/gtest.h>

#include "mmsPageFixture.h"
#include "support/modulePreviewSweep.h"

namespace zth::test {
namespace {

using MmsPreviewSweepTest = ModulePreviewSweepTest<MmsPageTest>;

TEST_P(MmsPreviewSweepTest, EverySubPageTheBarOffersShowsItsPreviewsPainted) { expectPreviewsPainted(); }

// Opening a page on a theme whose folder name is no UTF-8 aborted: a path made of it could not be
// converted. Each preview shows what it shows for the theme under a UTF-8 name.
TEST_P(MmsPreviewSweepTest, AThemeFolderNamedInBytesThatAreNoUtf8ShowsItsPreviews) {
    expectPreviewsAsUnderAUtf8Name();
}

INSTANTIATE_TEST_SUITE_P(Versions, MmsPreviewSweepTest, PreviewSweepVersions());

}  // namespace
}  // namespace zth::test
