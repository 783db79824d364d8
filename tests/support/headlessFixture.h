// A running window system on the headless backend for each test, and windows whose procedure
// writes every message into one journal shared by all windows of the test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/defWindowProc.h"
#include "platform/win/headlessBackend.h"
#include "platform/win/window.h"
#include "platform/win/windowSystem.h"

namespace zth::win::test {

struct JournalEntry {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

using Journal = std::vector<JournalEntry>;

// A window object reached from its procedure through GWLP_USERDATA, set on WM_NCCREATE from the
// creation parameter, the way window classes of the program find their objects.
class TestWindow {
public:
    // Answers a message itself when it returns a value; DefWindowProcW handles the rest.
    using Handler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

    explicit TestWindow(Journal& journal, Handler handler = {}) : _journal(journal), _handler(std::move(handler)) {}
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    // Windows still alive are let go of first, then destroyed.
    ~TestWindow() {
        for (HWND hwnd : _windows) {
            if (IsWindow(hwnd) && GetWindowLongPtrW(hwnd, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this)) {
                SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
                DestroyWindow(hwnd);
            }
        }
    }

    static constexpr const wchar_t* kClass = L"ZthTestWindow";

    static void registerClass() {
        WNDCLASSEXW windowClass;
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = &TestWindow::proc;
        windowClass.lpszClassName = kClass;
        RegisterClassExW(&windowClass);
    }

    HWND create(const wchar_t* title, DWORD style, RECT rect, HWND parentOrOwner = nullptr, DWORD exStyle = 0,
                int id = 0) {
        return CreateWindowExW(exStyle, kClass, title, style, rect.left, rect.top, rect.right - rect.left,
                               rect.bottom - rect.top, parentOrOwner,
                               reinterpret_cast<void*>(static_cast<std::intptr_t>(id)), nullptr, this);
    }

    void setHandler(Handler handler) { _handler = std::move(handler); }

    std::vector<UINT> messagesOf(HWND hwnd) const {
        std::vector<UINT> result;
        for (const JournalEntry& entry : _journal)
            if (entry.hwnd == hwnd)
                result.push_back(entry.message);
        return result;
    }

private:
    static LRESULT proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (message == WM_NCCREATE) {
            self = static_cast<TestWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
            self->_windows.push_back(hwnd);
        }
        if (self != nullptr) {
            self->_journal.push_back({hwnd, message, wParam, lParam});
            if (self->_handler)
                if (const std::optional<LRESULT> result = self->_handler(hwnd, message, wParam, lParam))
                    return *result;
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }

    Journal& _journal;
    Handler _handler;
    std::vector<HWND> _windows;
};

// Messages of one kind in a journal, in order, with the window that got them.
inline std::vector<JournalEntry> entriesOf(const Journal& journal, UINT message) {
    std::vector<JournalEntry> result;
    for (const JournalEntry& entry : journal)
        if (entry.message == message)
            result.push_back(entry);
    return result;
}

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        ASSERT_TRUE(StartWindowSystem(std::move(owned)));
        TestWindow::registerClass();
    }

    void TearDown() override {
        StopWindowSystem();
        backend = nullptr;
    }

    // Messages of one kind in the journal, in order, with the window that got them.
    std::vector<JournalEntry> entries(UINT message) const { return entriesOf(journal, message); }

    HeadlessBackend* backend = nullptr;
    Journal journal;
};

}  // namespace zth::win::test
