// What the tests of the control library and of the layers above it share: a running window system
// on the headless backend, a window of the library whose content a test builds in code, controls
// and notifiers that record what reaches them.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/duilib/verticalLayoutUI.h"
#include "platform/duilib/windowImplBase.h"
#include "platform/gdiplus/pictureLoader.h"
#include "platform/sys/utf.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/windowSystem.h"

namespace zth::duilib::test {

inline std::string narrow(const CDuiString& text) { return sys::wideToUtf8(text.str()); }

struct RecordedEvent {
    int type;
    CControlUI* sender;
    POINT point;
    WPARAM wParam;
};

// A control that records its events and answers the class name it is given.
template <class Base>
class Probe : public Base {
public:
    explicit Probe(const wchar_t* className = L"ProbeUI", const wchar_t* name = L"") : _className(className) {
        this->SetName(name);
    }

    LPCTSTR GetClass() const override { return _className.c_str(); }
    void DoEvent(TEventUI& event) override {
        events.push_back(RecordedEvent{event.Type, event.pSender, event.ptMouse, event.wParam});
        if (onEvent && onEvent(event))
            return;
        Base::DoEvent(event);
    }
    void DoInit() override {
        ++initCount;
        Base::DoInit();
    }

    std::vector<int> types() const {
        std::vector<int> result;
        for (const RecordedEvent& event : events)
            result.push_back(event.type);
        return result;
    }

    int count(int type) const {
        int n = 0;
        for (const RecordedEvent& event : events)
            n += event.type == type ? 1 : 0;
        return n;
    }

    std::vector<RecordedEvent> events;
    // Returns true when it handled the event itself.
    std::function<bool(TEventUI&)> onEvent;
    int initCount = 0;

private:
    std::wstring _className;
};

using ProbeUI = Probe<CControlUI>;
using ProbeLayoutUI = Probe<CVerticalLayoutUI>;

// Writes "tag:type:sender name" for each notification into a shared log and runs an action.
class LogNotifier : public INotifyUI {
public:
    LogNotifier(std::vector<std::string>& log, std::string tag, std::function<void(TNotifyUI&)> action = {})
        : _log(log), _tag(std::move(tag)), _action(std::move(action)) {}

    void Notify(TNotifyUI& msg) override {
        _log.push_back(_tag + ":" + narrow(msg.sType) + ":" +
                       (msg.pSender != nullptr ? narrow(msg.pSender->GetName()) : std::string("-")));
        last = msg;
        if (_action)
            _action(msg);
    }

    TNotifyUI last;

private:
    std::vector<std::string>& _log;
    std::string _tag;
    std::function<void(TNotifyUI&)> _action;
};

// A window whose content the test attaches in code (or builds from a skin file when given one).
class HostWindow : public WindowImplBase {
public:
    explicit HostWindow(CDuiString skinFile = L"", CDuiString skinFolder = L"")
        : _skinFile(std::move(skinFile)), _skinFolder(std::move(skinFolder)) {}

    CPaintManagerUI& manager() { return m_PaintManager; }
    std::vector<std::string> clicks;
    std::function<CControlUI*(LPCTSTR)> createControl;
    int initWindowCount = 0;

    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        return createControl ? createControl(pstrClass) : nullptr;
    }
    void OnClick(TNotifyUI& msg) override { clicks.push_back(narrow(msg.pSender->GetName())); }

protected:
    LPCTSTR GetWindowClassName() const override { return L"DuiTestHost"; }
    CDuiString GetSkinFolder() override { return _skinFolder; }
    CDuiString GetSkinFile() override { return _skinFile; }
    void InitWindow() override { ++initWindowCount; }

private:
    CDuiString _skinFile;
    CDuiString _skinFolder;
};

class DuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<win::HeadlessBackend>();
        backend = owned.get();
        ASSERT_TRUE(win::StartWindowSystem(std::move(owned)));
    }

    void TearDown() override {
        // The picture loader's workers post to the windows: they end first.
        gdiplus::PictureLoader::instance().stop();
        win::StopWindowSystem();
        backend = nullptr;
    }

    // Creates the window at (0, 0) with the given client size, attaches the root (when given) and
    // lets it lay out and paint.
    HWND open(HostWindow& window, CControlUI* root, int width, int height) {
        const HWND hwnd = window.Create(nullptr, L"host", win::WS_POPUP | win::WS_VISIBLE, 0, 0, 0, width, height);
        if (hwnd != nullptr && root != nullptr)
            window.manager().AttachDialog(root);
        backend->pumpUntilIdle();
        return hwnd;
    }

    win::HeadlessBackend* backend = nullptr;
};

}  // namespace zth::duilib::test
