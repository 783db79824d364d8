// The layout check looks at the texts of a picture grid's cells: a caption that its cell cuts at
// the bottom is named (the picture cells' format lines were passed over), at 1x and 2x.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/duilib/labelUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "support/duiFixture.h"
#include "support/layoutCheck.h"
#include "ui/zFlowView.h"

namespace zth::test {
namespace {

using duilib::CControlUI;

// Cells of a picture and two caption lines, the second as high as the test asks.
class CaptionCells : public ZFlowViewDataSource {
public:
    explicit CaptionCells(int lastLineHeight) : _lastLineHeight(lastLineHeight) {}

    int numberOfCells() override { return 3; }
    SIZE cellSize() override { return SIZE{90, 130}; }
    CControlUI* cellAtIndex(int index) override {
        auto* cell = new duilib::CVerticalLayoutUI;
        auto* picture = new CControlUI;
        picture->SetFixedHeight(80);
        cell->Add(picture);
        const std::pair<const wchar_t*, int> lines[] = {{L"Size: 1080*1920", 20}, {L"Format: jpg", _lastLineHeight}};
        for (const auto& [text, height] : lines) {
            auto* line = new duilib::CLabelUI;
            line->SetText(text);
            line->SetFixedHeight(height);
            cell->Add(line);
        }
        cell->SetName((L"Cell" + std::to_wstring(index)).c_str());
        return cell;
    }

private:
    int _lastLineHeight;
};

class LayoutCheckGridCellsTest : public duilib::test::DuiTest, public ::testing::WithParamInterface<int> {};

TEST_P(LayoutCheckGridCellsTest, ACaptionItsCellCutsIsNamed) {
    backend->setScale(GetParam());
    struct Case {
        const char* what;
        int height;
        bool cut;
    };
    // The default face is 12 px high: no face draws its letters within 6 px, every one within 20.
    const Case cases[] = {{"a caption line 6 high", 6, true}, {"a caption line 20 high", 20, false}};
    for (const Case& c : cases) {
        // The source outlives the window, which owns the grid.
        CaptionCells cells(c.height);
        duilib::test::HostWindow window;
        auto* grid = new ZFlowView;
        grid->setDataSource(&cells);
        ASSERT_NE(open(window, grid, 400, 300), nullptr) << c.what;
        const std::vector<std::string> findings = CheckLayout(grid);
        for (const char* cell : {"Cell0", "Cell1", "Cell2"}) {
            const std::string named = std::string("LabelUI \"Format: jpg\" in ") + cell + ": ";
            const bool found = std::any_of(findings.begin(), findings.end(), [&named](const std::string& finding) {
                return finding.find(named) != std::string::npos;
            });
            EXPECT_EQ(found, c.cut) << c.what << ", " << cell << "\n" << FindingLines(findings);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, LayoutCheckGridCellsTest, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) { return "x" + std::to_string(info.param); });

}  // namespace
}  // namespace zth::test
