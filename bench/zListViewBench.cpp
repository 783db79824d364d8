// The sectioned list view at work on the headless backend: a reload of 10,000 rows of varied
// heights in 20 sections, at the top and scrolled to the middle (every height is added up on each
// rebuild; only the rows of the visible band are made), and one wheel step through that list.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/support/benchWindow.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "ui/zListBody.h"
#include "ui/zListCell.h"
#include "ui/zListView.h"

namespace {

using namespace zth::duilib;

constexpr int kSections = 20;
constexpr int kRowsPerSection = 500;

// Heights from 24 to 83 pixels, the way a list of pictures and texts varies.
class VariedSource : public ZListViewDataSource {
public:
    int numberOfSections() override { return kSections; }
    int sectionHeaderHeight(int) override { return 28; }
    ZListCell* sectionHeaderView(int) override {
        auto* header = new ZListCell;
        header->setNormalColor(0xFFDDDDDD);
        return header;
    }
    int numberOfRows(int) override { return kRowsPerSection; }
    int rowHeight(int section, int row) override { return 24 + (section * 131 + row * 37) % 60; }
    ZListCell* cellForRow(int, int) override { return new ZListCell; }
    int listHeaderHeight() override { return 30; }
    CControlUI* listHeaderView() override { return nullptr; }
};

using zth::bench::BenchWindow;

struct ListScene {
    VariedSource source;
    BenchWindow window;
    ZListView* view = nullptr;
    zth::win::HeadlessBackend* backend = nullptr;

    ListScene() {
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        backend = owned.get();
        zth::win::StartWindowSystem(std::move(owned));
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 400, 700);
        view = new ZListView;
        view->setDataSource(&source);
        view->createContent();
        window.manager().AttachDialog(view);
        backend->pumpUntilIdle();
    }

    ~ListScene() { zth::win::StopWindowSystem(); }
};

void ReloadTenThousandRowsAtTheTop(benchmark::State& state) {
    ListScene scene;
    for (auto _ : state) {
        scene.view->reloadData(false);
        // The released rows are destroyed by the manager's clean-up.
        scene.backend->pumpUntilIdle();
    }
    state.counters["rows"] = static_cast<double>(scene.view->body()->GetCount());
}
BENCHMARK(ReloadTenThousandRowsAtTheTop);

void ReloadTenThousandRowsInTheMiddle(benchmark::State& state) {
    ListScene scene;
    scene.view->setScrollY(scene.view->body()->GetScrollRange().cy / 2);
    for (auto _ : state) {
        scene.view->reloadData(false);
        scene.backend->pumpUntilIdle();
    }
    state.counters["rows"] = static_cast<double>(scene.view->body()->GetCount());
}
BENCHMARK(ReloadTenThousandRowsInTheMiddle);

void OneWheelStepThroughTenThousandRows(benchmark::State& state) {
    ListScene scene;
    ZListBody* body = scene.view->body();
    const int middle = body->GetScrollRange().cy / 2;
    bool down = true;
    scene.view->setScrollY(middle);
    for (auto _ : state) {
        down ? body->LineDown() : body->LineUp();
        down = !down;
        scene.backend->pumpUntilIdle();
    }
}
BENCHMARK(OneWheelStepThroughTenThousandRows);

}  // namespace

BENCHMARK_MAIN();
