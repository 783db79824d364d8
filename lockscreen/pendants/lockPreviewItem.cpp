// A pendant as a preview item.
#include "lockscreen/pendants/lockPreviewItem.h"

#include "lockscreen/pendants/pendantRecord.h"

// Text size, colour and alignment are not set here and keep their defaults of 0. The strings are
// the item's own, so it does not depend on the record afterwards.
LockPreviewItem PreviewItemOfPendant(const PendantRecord& pendant) {
    LockPreviewItem item;
    item.index = pendant.id;
    item.key = pendant.stateName;
    item.text = pendant.name;
    item.picturePath = pendant.picturePath;
    item.x = pendant.x;
    item.y = pendant.y;
    item.width = pendant.width;
    item.height = pendant.height;
    return item;
}
