// The theme error page showing a check's list of 1,000 and of 10,000 errors: the list arrives, the
// page turns it into its report and the window paints the page. The goal: 10,000 errors take at
// most 12x the time of 1,000, a cost that grows with the errors and not with their square.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/benchProgramFolder.h"
#include "bench/support/benchWindow.h"
#include "bench/support/ratioReporter.h"
#include "platform/duilib/dialogBuilder.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"
#include "ui/dialogBuilderCallbackEx.h"
#include "ui/languageTables.h"
#include "ui/notifyTypes.h"
#include "ui/resEditErrorPage.h"

namespace {

using namespace zth::duilib;
using zth::bench::BenchWindow;

constexpr PageCreator kErrorPageTable[] = {
    {L"errorPage", TagMatch::exact, &CreatePageOf<CResEditErrorPage>},
};

// A check's list of `count` errors as a broken lock screen gives them: missing pictures, each of
// its own name, among the modules' missing files.
std::vector<std::string> errorList(int count) {
    std::vector<std::string> errors;
    errors.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        errors.push_back(i % 4 == 0 ? "ZRTheme/contacts/image/contact_list_bg" + std::to_string(i) + ".png/-2"
                                    : "ZRTheme/unlock/amazing/drawable-hdpi/pendant" + std::to_string(i) + ".png/-2");
    return errors;
}

// The page beside the title label, in a window of the main window's height, with the program's
// skin and Chinese texts.
struct Fixture {
    zth::bench::BenchProgramFolder folder{std::initializer_list<int>{}};
    BenchWindow window;
    CResEditErrorPage* page = nullptr;
    zth::win::HeadlessBackend* backend = nullptr;
    const std::vector<std::string> thousand = errorList(1000);
    const std::vector<std::string> tenThousand = errorList(10000);

    Fixture() {
        auto owned = std::make_unique<zth::win::HeadlessBackend>();
        backend = owned.get();
        zth::win::StartWindowSystem(std::move(owned));
        CPaintManagerUI::SetResourcePath(zth::sys::utf8ToWide(folder / "skin/ZRThemeDesign").c_str());
        SetLanguageIndex(0);
        LoadLanguageIni();
        InstallPageCreators(kErrorPageTable);
        window.Create(nullptr, L"bench", zth::win::WS_POPUP | zth::win::WS_VISIBLE, 0, 0, 0, 600, 775);
        CDialogBuilderCallbackEx factory;
        factory.setOwner(&window.manager());
        CDialogBuilder builder;
        CControlUI* root = builder.Create(L"<HorizontalLayout><Label name=\"ThemeTitle\" width=\"200\" "
                                          L"text=\"VEXO9.1:Ocean\"/><errorPage name=\"errorPage\"/></HorizontalLayout>",
                                          nullptr, &factory, &window.manager());
        window.manager().AttachDialog(root);
        backend->pumpUntilIdle();
        page = dynamic_cast<CResEditErrorPage*>(window.manager().FindControl(L"errorPage"));
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void showErrors(benchmark::State& state, const std::vector<std::string>& errors) {
    Fixture& f = fixture();
    if (f.page == nullptr || f.page->exportButton() == nullptr) {
        state.SkipWithError("no error page");
        return;
    }
    const std::wstring theme = L"Ocean";
    for (auto _ : state) {
        f.window.manager().SendNotify(f.page, kNotifyErrorListMsg, reinterpret_cast<WPARAM>(&errors),
                                      reinterpret_cast<LPARAM>(&theme));
        f.backend->pumpUntilIdle();
    }
}

void BM_showErrors1000(benchmark::State& state) { showErrors(state, fixture().thousand); }
void BM_showErrors10000(benchmark::State& state) { showErrors(state, fixture().tenThousand); }

BENCHMARK(BM_showErrors1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_showErrors10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatios(argc, argv, [] { fixture(); },
                                     {{"BM_showErrors10000", "BM_showErrors1000",
                                       "error page showing 10,000 check errors", "the page showing 1,000", 12.0}});
}
