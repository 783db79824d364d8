// The flow grid at work on the headless backend: a reload of a grid of 10,000 picture-sized cells
// at the top and scrolled to the middle, one wheel step and one resize through it. Only the cells of
// the visible rows are made on each rebuild (the "cells" counter), however many the source holds.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/benchWindow.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/scrollBarUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowPlacement.h"
#include "platform/win/windowSystem.h"
#include "ui/zFlowView.h"

namespace {

using namespace zth::duilib;

constexpr int kCells = 10000;

// Cells as cheap as a page's: a coloured box with a name.
class ColourSource : public ZFlowViewDataSource {
public:
    int numberOfCells() override { return kCells; }
    SIZE cellSize() override { return SIZE{96, 96}; }
    CControlUI* cellAtIndex(int index) override {
        ++made;
        auto* cell = new CControlUI;
        cell->SetBkColor(0xFF000000u | static_cast<DWORD>(index * 2654435761u >> 8));
        return cell;
    }

    long long made = 0;
};

using zth::bench::BenchWindow;

struct GridScene {
    ColourSource source;
    BenchWindow window;
    ZFlowView* grid = nullptr;
    zth::win::HeadlessBackend* backend = nullptr;

    GridScene() {
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        backend = owned.get();
        zth::win::StartWindowSystem(std::move(owned));
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 1000, 700);
        grid = new ZFlowView;
        grid->setDataSource(&source);
        grid->setSpacing(8, 8);
        window.manager().AttachDialog(grid);
        backend->pumpUntilIdle();
    }

    ~GridScene() { zth::win::StopWindowSystem(); }

    // Cells made per iteration, and the controls the grid holds.
    void report(benchmark::State& state, long long madeBefore) const {
        state.counters["cells"] = static_cast<double>(grid->cellCount());
        state.counters["made"] = benchmark::Counter(static_cast<double>(source.made - madeBefore),
                                                    benchmark::Counter::kAvgIterations);
    }
};

void ReloadTenThousandCellsAtTheTop(benchmark::State& state) {
    GridScene scene;
    const long long before = scene.source.made;
    for (auto _ : state) {
        scene.grid->reloadData();
        // The released cells are destroyed by the manager's clean-up.
        scene.backend->pumpUntilIdle();
    }
    scene.report(state, before);
}
BENCHMARK(ReloadTenThousandCellsAtTheTop);

void ReloadTenThousandCellsInTheMiddle(benchmark::State& state) {
    GridScene scene;
    scene.grid->SetScrollPos(SIZE{0, scene.grid->GetVerticalScrollBar()->GetScrollRange() / 2});
    const long long before = scene.source.made;
    for (auto _ : state) {
        scene.grid->reloadData();
        scene.backend->pumpUntilIdle();
    }
    scene.report(state, before);
}
BENCHMARK(ReloadTenThousandCellsInTheMiddle);

void OneWheelStepThroughTenThousandCells(benchmark::State& state) {
    GridScene scene;
    scene.grid->SetScrollPos(SIZE{0, scene.grid->GetVerticalScrollBar()->GetScrollRange() / 2});
    const long long before = scene.source.made;
    bool down = true;
    for (auto _ : state) {
        down ? scene.grid->LineDown() : scene.grid->LineUp();
        down = !down;
        scene.backend->pumpUntilIdle();
    }
    scene.report(state, before);
}
BENCHMARK(OneWheelStepThroughTenThousandCells);

void ResizeATenThousandCellGrid(benchmark::State& state) {
    GridScene scene;
    const long long before = scene.source.made;
    bool wide = false;
    for (auto _ : state) {
        zth::win::SetWindowPos(scene.window.GetHWND(), nullptr, 0, 0, wide ? 1000 : 900, 700,
                               zth::win::SWP_NOMOVE | zth::win::SWP_NOZORDER);
        wide = !wide;
        scene.backend->pumpUntilIdle();
    }
    scene.report(state, before);
}
BENCHMARK(ResizeATenThousandCellGrid);

}  // namespace

BENCHMARK_MAIN();
