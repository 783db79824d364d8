// The layout check of the fade, rotate, scale and translate pages at 1x and 2x in both languages,
// with the interpolator's explanation open, and their screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "support/layoutSweep.h"
#include "transformPageFixture.h"

namespace zth::test {
namespace {

class TransformPagesLayoutTest : public LayoutSweepTest<TransformPageTest> {};

TEST_P(TransformPagesLayoutTest, EveryTransformPageIsClean) {
    openHost(kPageWidth + 400, 560);
    for (TransformKind kind : {TransformKind::Fade, TransformKind::Rotate, TransformKind::Scale,
                               TransformKind::Translate}) {
        auto* pages = static_cast<CContainerUI*>(pm().FindControl(L"pages"));
        pages->RemoveAll();
        CPendantTransformPage* page = addPage(kind);
        click(control(page, L"AccelerateTypeQBtn"));
        backend->pumpUntilIdle();
        const std::string name = std::string("pendant_") + kindName(kind) + "_x" + std::to_string(scale()) +
                                 (language() == 0 ? "_zh" : "_en") + ".png";
        savePicture(hwnd, name);
        add(kindName(kind), CheckLayout(page));
    }
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, TransformPagesLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
