// The pendant as a picture grid shows it.
#include "lockscreen/pendants/pendantRecord.h"

PictureItemInfo PendantGridEntry(const PendantRecord& pendant) {
    PictureItemInfo entry;
    entry.index = pendant.id;
    entry.displayName = pendant.name;
    entry.filePath = pendant.picturePath;
    entry.formatText = pendant.kindLabel;
    entry.ticked = pendant.ticked;
    return entry;
}
