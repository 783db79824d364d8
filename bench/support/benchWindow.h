// The window the page benchmarks show their pages in: a popup of the control library whose paint
// manager the pages are attached to, without a skin file of its own.
#pragma once

#include "platform/duilib/paintManagerUI.h"
#include "platform/duilib/windowImplBase.h"

namespace zth::bench {

class BenchWindow : public zth::duilib::WindowImplBase {
public:
    zth::duilib::CPaintManagerUI& manager() { return m_PaintManager; }

protected:
    zth::duilib::LPCTSTR GetWindowClassName() const override { return L"ZthBenchWindow"; }
    zth::duilib::CDuiString GetSkinFolder() override { return L""; }
    zth::duilib::CDuiString GetSkinFile() override { return L""; }
};

}  // namespace zth::bench
