// The layout check of the frame animation page with four frames and of the still picture page at
// 1x and 2x in both languages, and their screenshots for a person to look at.
#include <gtest/gtest.h>

#include <string>

#include "framePageFixture.h"
#include "lockscreen/pendants/resEditChangeUnlockPendantStatic.h"
#include "support/layoutSweep.h"

namespace zth::test {
namespace {

class FrameAndStaticPagesLayoutTest : public LayoutSweepTest<FramePageTest> {
protected:
    std::string pictureName(const char* page) const {
        return std::string("pendant_") + page + "_x" + std::to_string(scale()) + (language() == 0 ? "_zh" : "_en") +
               ".png";
    }
};

TEST_P(FrameAndStaticPagesLayoutTest, TheFrameAndStillPagesAreClean) {
    openHost(kPageWidth + 400, 560);
    std::vector<StringMap> frames;
    for (const std::string& path : colourPictures(4))
        frames.push_back(storedFrame(path, 100));
    const StringMap stored{{"delay", "200"}, {"oneShot", "false"}};
    CResEditChangeUnlockPendantFrame* frame = addFramePage(1, frames, &stored);
    savePicture(hwnd, pictureName("frame"));
    add("frame", CheckLayout(frame));

    clearHost();
    auto* still = new CResEditChangeUnlockPendantStatic(&pm(), 2, false);
    still->setEditInfo(&info);
    addToHost(still);
    savePicture(hwnd, pictureName("static"));
    add("static", CheckLayout(still));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(ScalesAndLanguages, FrameAndStaticPagesLayoutTest, SweepConfigs(), SweepConfigName);

}  // namespace
}  // namespace zth::test
