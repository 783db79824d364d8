// Every layout of the skin builds through the program's control factory (or, for the windows that
// make their own controls, through the window itself) without a word from the dialog builder: no
// tag it cannot make, no attribute no control takes.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/shellPages.h"
#include "editkit/device/resApkPackLoading.h"
#include "export/resApkPackPage.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/sys/utf.h"
#include "support/pageFixture.h"
#include "ui/dialogBuilderCallbackEx.h"

namespace zth::test {
namespace {

using SkinLayoutsTest = PageTest;

TEST_F(SkinLayoutsTest, EveryLayoutBuildsWithoutAReport) {
    InstallShellPages();
    namespace fs = std::filesystem;
    const fs::path skin = fs::path(programFolder()) / "skin";
    // The windows that are their layout's own control factory.
    CResApkPackPage packingWindow;
    CResApkPackLoading waitWindow;
    const std::map<std::string, duilib::IDialogBuilderCallback*> ownFactories = {
        {"ApkPackPage.xml", &packingWindow},
        {"ApkPackLoading.xml", &waitWindow},
    };
    int built = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(skin)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".xml")
            continue;
        CDialogBuilderCallbackEx factory;
        factory.setOwner(&pm());
        const auto own = ownFactories.find(entry.path().filename().string());
        duilib::IDialogBuilderCallback* callback = own != ownFactories.end() ? own->second : &factory;
        CDialogBuilder builder;
        testing::internal::CaptureStderr();
        std::unique_ptr<CControlUI> root(
            builder.Create(sys::utf8ToWide(entry.path().string()).c_str(), nullptr, callback, &pm()));
        const std::string reports = testing::internal::GetCapturedStderr();
        EXPECT_NE(root, nullptr) << entry.path() << ": " << sys::wideToUtf8(builder.GetLastErrorMessage().str());
        EXPECT_EQ(reports, "") << entry.path();
        ++built;
    }
    EXPECT_GE(built, 2) << "the skin's layouts were not found under " << skin;
}

}  // namespace
}  // namespace zth::test
