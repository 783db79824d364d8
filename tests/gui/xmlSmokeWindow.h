// The end-to-end tests' window of the control library: built from an XML layout (a caption, a
// label, two edits and a button with a tooltip), with every notification of its controls and
// every key code it gets in a journal.
#pragma once

#include <string>
#include <vector>

#include "platform/duilib/windowImplBase.h"
#include "tests/gui/messagePump.h"

namespace zth::win::test {

struct XmlSmokeNotification {
    std::wstring type;
    duilib::CControlUI* sender;
};

class XmlSmokeWindow : public duilib::WindowImplBase {
public:
    // The layout, written by the test into a folder of its own.
    static const char* const kLayout;
    static constexpr const wchar_t* kLayoutFile = L"smoke.xml";

    // `skinFolder` holds kLayoutFile.
    explicit XmlSmokeWindow(std::wstring skinFolder) : _skinFolder(std::move(skinFolder)) {}

    // A visible popup window at (x, y) in screen coordinates, sized by the layout.
    HWND create(int x, int y);
    duilib::CPaintManagerUI& manager() { return m_PaintManager; }
    duilib::CControlUI* find(const wchar_t* name) { return m_PaintManager.FindControl(name); }

    std::vector<XmlSmokeNotification> notifications(const wchar_t* type) const;
    // The virtual keys of the WM_KEYDOWN messages, in order.
    const std::vector<WPARAM>& keyDowns() const { return _keyDowns; }
    void clear() {
        _journal.clear();
        _keyDowns.clear();
    }
    void Notify(duilib::TNotifyUI& msg) override;

    // Runs the layer's message loop until `done` holds; false when ten seconds of the program's
    // clock pass first or the loop ends.
    template <class Done>
    bool pumpUntil(Done done) {
        return PumpUntil(GetHWND(), _expired, done);
    }

protected:
    duilib::LPCTSTR GetWindowClassName() const override { return L"ZthXmlSmokeWindow"; }
    duilib::CDuiString GetSkinFolder() override { return _skinFolder.c_str(); }
    duilib::CDuiString GetSkinFile() override { return kLayoutFile; }
    LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;

private:
    std::wstring _skinFolder;
    bool _expired = false;
    std::vector<XmlSmokeNotification> _journal;
    std::vector<WPARAM> _keyDowns;
};

}  // namespace zth::win::test
