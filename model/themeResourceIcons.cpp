// The theme manager's icon operations: known icon names and the edition-dependent icon masks.
#include "model/themeResource.h"

void ThemeResource::fillKnownIconNames() {}

void ThemeResource::applyEditionMasks() {
    applyEditionIconMasks();
    applyLauncherEditImageMasks();
}

void ThemeResource::applyEditionIconMasks() {}

void ThemeResource::applyLauncherEditImageMasks() {}
