// The launcher module: its colours, pictures and common settings.
#include "model/nodes/lancherNode.h"

#include "model/nodes/colorTextResNode.h"
#include "model/nodes/commonSettingNode.h"
#include "model/nodes/moduleColorNode.h"
#include "model/nodes/moduleImageNodes.h"
#include "platform/sys/zassert.h"

namespace {

// Shadow colours whose defaults are fully transparent; the designer may still make them opaque.
constexpr const char* kOpaqueableShadows[] = {"folder_app_text_shadowColor", "folderadd_text_shadowColor"};

}  // namespace

LancherNode::LancherNode(ResNode* parent) : ResNode(parent, kFlagsEveryTheme, "launcher") {
    _folder = "com.quelta.android.launcher/";
    addChild(new ImageLancherNode(rootPath()));

    ResNode* text = addChild(newModuleColorNode(this, _flags, launcherColors(), _folder));
    for (const char* name : kOpaqueableShadows) {
        auto* node = dynamic_cast<ColorTextResNode*>(text->findChild(name));
        if (ZASSERT(node))
            node->setMaxAlpha(255);
    }

    // The launcher's common settings belong to small themes as well, and to no VEXO5.0 theme.
    auto* commonSetting = new CommonSettingNode(this);
    for (ResNode* node : commonSetting->collectAll()) {
        node->clearFlags(kFlagVexo50);
        node->addFlags(kFlagSmallTheme);
    }
    addChild(commonSetting);
}
