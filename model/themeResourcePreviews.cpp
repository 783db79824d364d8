// The theme manager's preview and module-picture operations of a version change.
#include "model/themeResource.h"

void ThemeResource::rebuildPreviewNodes(int) {}

void ThemeResource::recheckModuleImages() {}
