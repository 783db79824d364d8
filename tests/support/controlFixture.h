// What the tests of controls and pages share: a host window whose notifications are recorded, the pointer
// and keyboard driven at controls, pixels read back from the window, and pictures of one colour
// written for the image attributes.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/duilib/horizontalLayoutUI.h"
#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/verticalLayoutUI.h"
#include "platform/win/gdi.h"
#include "support/duiFixture.h"
#include "support/tempDir.h"

namespace zth::duilib::test {

// The background of the windows the tests open.
constexpr DWORD kWhite = 0xFFFFFFFF;

// A notification as a notifier saw it.
struct Seen {
    std::string type;
    CControlUI* sender;
    WPARAM wParam;
    LPARAM lParam;
    POINT ptMouse;
};

class Recorder : public INotifyUI {
public:
    void Notify(TNotifyUI& msg) override {
        seen.push_back(Seen{narrow(msg.sType), msg.pSender, msg.wParam, msg.lParam, msg.ptMouse});
        if (onNotify)
            onNotify(msg);
    }

    // The notifications of one type, in order.
    std::vector<Seen> of(const std::string& type) const {
        std::vector<Seen> result;
        for (const Seen& s : seen)
            if (s.type == type)
                result.push_back(s);
        return result;
    }

    // "type:sender name" of every notification but "windowinit".
    std::vector<std::string> log() const {
        std::vector<std::string> result;
        for (const Seen& s : seen)
            if (s.type != "windowinit")
                result.push_back(s.type + ":" + (s.sender != nullptr ? narrow(s.sender->GetName()) : std::string("-")));
        return result;
    }

    std::vector<Seen> seen;
    std::function<void(TNotifyUI&)> onNotify;
};

inline std::string show(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + ")";
}

// A PNG of one colour; returns its path.
inline std::string solidPng(const zth::test::TempDir& dir, const std::string& name, int width, int height,
                            DWORD argb) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_source_rgba(cairo, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                          ((argb >> 24) & 0xFF) / 255.0);
    cairo_paint(cairo);
    cairo_destroy(cairo);
    const std::string path = dir / name;
    cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    return path;
}

class ControlTest : public DuiTest {
protected:
    // Opens a window of the size with the root attached and the recorder listening.
    void openWith(CControlUI* root, int width, int height) {
        hwnd = open(window, root, width, height);
        ASSERT_NE(hwnd, nullptr);
        pm().AddNotifier(&recorder);
    }

    // Opens a window of the size whose white column holds the controls one above the other, with
    // empty space below them.
    void openColumnOf(std::initializer_list<CControlUI*> controls, int width, int height) {
        auto* root = new CVerticalLayoutUI;
        root->SetBkColor(kWhite);
        for (CControlUI* control : controls)
            root->Add(control);
        root->Add(new CControlUI);
        openWith(root, width, height);
    }

    // Opens a window of the size whose white column starts with a row of the height holding the
    // controls side by side; empty space lies to their right and below the row.
    void openRowOf(int rowHeight, std::initializer_list<CControlUI*> controls, int width, int height) {
        auto* row = new CHorizontalLayoutUI;
        row->SetFixedHeight(rowHeight);
        for (CControlUI* control : controls)
            row->Add(control);
        row->Add(new CControlUI);
        openColumnOf({row}, width, height);
    }

    // The control with the name (none for nullptr) and the fixed width and height (0 leaves one free).
    template <class Control>
    static Control* fixed(Control* control, const wchar_t* name, int width, int height) {
        if (name != nullptr)
            control->SetName(name);
        if (width > 0)
            control->SetFixedWidth(width);
        if (height > 0)
            control->SetFixedHeight(height);
        return control;
    }

    CPaintManagerUI& pm() { return window.manager(); }

    static POINT centre(const CControlUI* control) {
        const RECT& rc = control->GetPos();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }

    // As a user does it: the pointer moves there, then the button goes down and up.
    void click(const CControlUI* control) { click(centre(control)); }
    void click(POINT pt) { clickIn(hwnd, pt); }
    void clickIn(HWND window, POINT pt) {
        backend->mouseMove(window, pt.x, pt.y);
        backend->click(window, pt.x, pt.y);
    }
    void key(WPARAM virtualKey) { backend->key(hwnd, virtualKey); }
    void type(const std::wstring& text) { backend->typeText(hwnd, text); }

    // The pixel of the window after everything pending was painted (premultiplied ARGB, which
    // equals the colour for opaque pixels).
    DWORD pixel(int x, int y) {
        backend->pumpUntilIdle();
        return painted(x, y);
    }

    // The smallest box around the pixels of an area that differ from a colour; empty when none.
    RECT ink(const RECT& area, DWORD background) {
        backend->pumpUntilIdle();
        RECT box{area.right, area.bottom, area.left, area.top};
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (painted(x, y) == background)
                    continue;
                box.left = std::min(box.left, static_cast<LONG>(x));
                box.top = std::min(box.top, static_cast<LONG>(y));
                box.right = std::max(box.right, static_cast<LONG>(x + 1));
                box.bottom = std::max(box.bottom, static_cast<LONG>(y + 1));
            }
        }
        return box.right > box.left ? box : RECT{};
    }

    HostWindow window;
    HWND hwnd = nullptr;
    Recorder recorder;

private:
    DWORD painted(int x, int y) {
        cairo_surface_t* surface = win::GetWindowSurface(hwnd);
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    }
};

}  // namespace zth::duilib::test
