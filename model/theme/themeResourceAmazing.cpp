// The theme manager's operations on the amazing lock screen's model: each hands its arguments
// to the theme's amazing lock-screen node.
#include "model/amazing/amazingUnlockNode.h"
#include "model/theme/themeResource.h"
#include "model/utils/resultCodes.h"
#include "platform/sys/zassert.h"

int32_t ThemeResource::setScreenHeight(int32_t height) {
    if (!ZASSERT(amazingNode))
        return kResultNoSuchNode;
    return amazingNode->setScreenHeight(height);
}
