// The sweeps of the layout check over the pages of a folder: a page test fixture run at 1x and
// 2x in each language (0 Chinese, 1 English), the findings gathered per page; any finding fails.
// The windows paint as on the desktop, each paint on a part of its own, and what they show is
// checked for pixels of alpha 0 (support/opacityCheck.h) after each settle and with each page's
// findings; the test's host window of a page stands in for the main window and is passed over.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/coverCheck.h"
#include "support/layoutCheck.h"
#include "support/opacityCheck.h"
#include "support/wheelCheck.h"

namespace zth::test {

// Display scale and language.
using SweepConfig = std::tuple<int, int>;

inline auto SweepConfigs() { return ::testing::Combine(::testing::Values(1, 2), ::testing::Values(0, 1)); }

inline std::string SweepConfigName(const ::testing::TestParamInfo<SweepConfig>& info) {
    return "x" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) == 0 ? "Chinese" : "English");
}

// `Fixture` is a PageTest; the scale is set before any window opens and the language loaded.
template <class Fixture>
class LayoutSweepTest : public Fixture, public ::testing::WithParamInterface<SweepConfig> {
protected:
    void SetUp() override {
        Fixture::SetUp();
        this->backend->setWindowSurfacesKept(false);
        this->backend->setScale(scale());
        this->useLanguage(language());
    }

    int scale() const { return std::get<0>(this->GetParam()); }
    int language() const { return std::get<1>(this->GetParam()); }

    // Lays the windows out and paints them, between the tabs of a sweep; what they show then is
    // checked, its findings going with the next page added.
    std::function<void()> settle() {
        return [this] {
            this->backend->pumpUntilIdle();
            for (std::string& finding : CheckOpaque(*this->backend, {L"DuiTestHost"}))
                _seeThrough.push_back(std::move(finding));
        };
    }
    // The texts that other controls cover, the command captions cut and the wheel held from a
    // view over its content, on every page that the tab layouts below `root` can show.
    std::vector<std::string> checkCoverAndWheelAllTabs(duilib::CControlUI* root) {
        std::set<std::string> found;
        ForEveryTab(root, settle(), [&](duilib::CControlUI* shown) {
            for (std::vector<std::string> kind :
                 {CheckCoveredTexts(shown), CheckCommandCaptions(shown), CheckWheelOverContent(*this->backend, shown)})
                found.insert(kind.begin(), kind.end());
        });
        return {found.begin(), found.end()};
    }

    // The page's findings, with those of what the windows show now and showed at the settles
    // since the last page.
    void add(const std::string& page, const std::vector<std::string>& found) {
        std::vector<std::string> all = found;
        all.insert(all.end(), _seeThrough.begin(), _seeThrough.end());
        _seeThrough.clear();
        for (std::string& finding : CheckOpaque(*this->backend, {L"DuiTestHost"}))
            all.push_back(std::move(finding));
        for (const std::string& finding : all)
            if (_seen.insert(page + ": " + finding).second)
                _findings.push_back(page + ": " + finding);
    }
    // Every finding fails the test.
    void expectClean() {
        EXPECT_TRUE(_findings.empty()) << SweepConfigName({this->GetParam(), 0}) << ": " << _findings.size()
                                       << " findings\n"
                                       << FindingLines(_findings);
    }

private:
    std::vector<std::string> _findings;
    std::set<std::string> _seen;
    std::vector<std::string> _seeThrough;
};

}  // namespace zth::test
