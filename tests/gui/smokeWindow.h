// The window the end-to-end tests drive: a caption band that drags the window, a painted button
// area, and an EDIT control, with every message it and its control send to it in a journal.
#pragma once

#include <functional>
#include <vector>

#include "platform/win/winTypes.h"
#include "tests/gui/messagePump.h"

namespace zth::win::test {

struct SmokeMessage {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class SmokeWindow {
public:
    static constexpr RECT kButton = {20, 120, 140, 156};
    static constexpr RECT kEdit = {20, 70, 260, 96};
    static constexpr int kEditId = 100;
    static constexpr int kCaptionHeight = 32;

    // Registers the window class; once per running window system.
    static void registerClass();

    SmokeWindow() = default;
    ~SmokeWindow();
    SmokeWindow(const SmokeWindow&) = delete;
    SmokeWindow& operator=(const SmokeWindow&) = delete;

    // A visible popup window at `rect` (screen coordinates) that accepts dropped files.
    HWND create(const RECT& rect, HWND owner = nullptr);
    HWND hwnd() const { return _hwnd; }
    HWND edit() const { return _edit; }

    std::vector<SmokeMessage> messages(UINT message) const;
    // Called for each WM_TIMER other than the deadline's.
    std::function<void(UINT_PTR)> onTimer;
    void clear() { _journal.clear(); }
    // Runs the layer's message loop until `done` holds; false when ten seconds of the program's
    // clock pass first or the loop ends.
    template <class Done>
    bool pumpUntil(Done done) {
        return PumpUntil(_hwnd, _expired, done);
    }

private:
    static LRESULT proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();

    HWND _hwnd = nullptr;
    HWND _edit = nullptr;
    bool _expired = false;
    std::vector<SmokeMessage> _journal;
};

}  // namespace zth::win::test
