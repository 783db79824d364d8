// What the contacts page tests share: selection pages hosted the way a screen page hosts them (made
// and added to a selection tab while "windowinit" is being delivered), in the fixture's window or
// in a further window, and the data reload the main window broadcasts.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/tabLayoutUI.h"
#include "support/pageFixture.h"
#include "ui/notifyTypes.h"
#include "ui/zLayoutPage.h"

namespace zth::test {

using PageMaker = std::function<CControlUI*(CPaintManagerUI*)>;

template <class Page>
PageMaker makerOf() {
    return [](CPaintManagerUI* manager) -> CControlUI* { return new Page(manager); };
}

// A stand-in for a screen page: a selection tab that receives its pages in its own "windowinit".
class SelectionHost : public ZLayoutPage {
public:
    SelectionHost(CPaintManagerUI* manager, std::vector<PageMaker> makers)
        : ZLayoutPage(manager, L"<TabLayout name=\"testSelectionTab\" />"), _makers(std::move(makers)) {}

    std::vector<CControlUI*> pages;
    CTabLayoutUI* tab = nullptr;

protected:
    void initControls() override {
        tab = static_cast<CTabLayoutUI*>(paintManager()->FindControl(L"testSelectionTab"));
        for (const PageMaker& make : _makers) {
            CControlUI* page = make(paintManager());
            tab->Add(page);
            pages.push_back(page);
        }
        tab->SelectItem(0);
    }

private:
    std::vector<PageMaker> _makers;
};

class ContactsPageTest : public PageTest {
protected:
    void TearDown() override {
        _windows.clear();
        PageTest::TearDown();
    }

    // The pages, made by a host in a window of that size on a screen of that size: the fixture's
    // window the first time in a test, a new one after.
    std::vector<CControlUI*> host(const std::vector<PageMaker>& makers, SIZE screen = {1280, 1024},
                                  SIZE window = {900, 900}) {
        backend->setFullScreenClientSize(screen);
        CPaintManagerUI* manager = &pm();
        if (hwnd != nullptr) {
            _windows.push_back(std::make_unique<duilib::test::HostWindow>());
            manager = &_windows.back()->manager();
        }
        auto* root = new SelectionHost(manager, makers);
        if (hwnd == nullptr)
            openWith(root, window.cx, window.cy);
        else
            EXPECT_NE(open(*_windows.back(), root, window.cx, window.cy), nullptr);
        backend->pumpUntilIdle();
        _host = root;
        return root->pages;
    }

    template <class Page>
    Page* hostOne(SIZE screen = {1280, 1024}) {
        return static_cast<Page*>(host({makerOf<Page>()}, screen).front());
    }

    // Brings the page of that place in the last host's tab to the front.
    void showPage(int index) {
        _host->tab->SelectItem(index);
        backend->pumpUntilIdle();
    }

    // The main window's broadcast that the open theme's data changed, to every window's pages.
    void reload() {
        pm().SendNotify(nullptr, kNotifyReloadDataMsg);
        for (const auto& window : _windows)
            window->manager().SendNotify(nullptr, kNotifyReloadDataMsg);
        backend->pumpUntilIdle();
    }

    // Makes the open theme none.
    static void closeTheme() {
        delete g_currentTheme;
        g_currentTheme = nullptr;
    }

private:
    std::vector<std::unique_ptr<duilib::test::HostWindow>> _windows;
    SelectionHost* _host = nullptr;
};

}  // namespace zth::test
