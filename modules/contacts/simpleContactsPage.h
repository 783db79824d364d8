// The contacts simple page (tab 7 of the module page): the one page of VEXO9.1 themes, with the
// sample preview of a 1080 x 2160 screen. Its content comes with the simple-page base: for now it
// keeps what the module page asked of it, and a capture saves nothing.
#pragma once

#include <string>

#include "editkit/simpleModulePage.h"
#include "platform/duilib/containerUI.h"
#include "ui/duiNames.h"

class CSimpleContactsPage final : public CContainerUI, public ISimpleModulePage {
public:
    explicit CSimpleContactsPage(CPaintManagerUI* manager);

    void setPreviewSize(int width, int height) override { _previewSize = {width, height}; }
    void setPreviewViewSize(int width, int height) override { _previewViewSize = {width, height}; }
    void selectModuleKey(const std::string& moduleKey) override { _moduleKey = moduleKey; }
    void captureSimplePreview() override {}

    SIZE previewSize() const { return _previewSize; }
    SIZE previewViewSize() const { return _previewViewSize; }
    // Empty until the module page chose the module.
    const std::string& moduleKey() const { return _moduleKey; }

private:
    SIZE _previewSize{};
    SIZE _previewViewSize{};
    std::string _moduleKey;
};
