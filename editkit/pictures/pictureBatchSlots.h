// How a batch of pictures for a numbered set is matched to the set's entries by the number in
// each file name: ten "level" pictures (10, 20, ... 100) or eleven digit pictures (a narrow one
// and the digits 0 to 9). The plan says which file goes to which slot, with the limits the batch
// importer then checks it against.
#pragma once

#include <string>
#include <vector>

#include "editkit/pictures/pictureBatchImporter.h"

enum class BatchSlotMode { Level, Digit };

// One chosen or dropped file: its full path and its file name.
struct BatchFile {
    std::wstring path;
    std::wstring name;
};

struct BatchSlotPlan {
    // Some file was matched to a slot by its name.
    bool slotsMatched = false;
    // The importer's records, keyed by lower-case file name; each record's tag is its slot (or,
    // without a matched slot, the file's place among the chosen files) and its path the file.
    PictureImportMap records;
    // The paths of the records, in slot order: the files the importer is given.
    std::vector<std::wstring> files;
};

// The size of a file in whole KB and its width and height; the sizes are read only below
// 1024 KB and never for a name with a double-byte character (then all three are 0).
struct BatchMeasure {
    int sizeKB = 0;
    int width = 0;
    int height = 0;
};
BatchMeasure MeasureBatchFile(const BatchFile& file);

// Matches the files to the slots of the mode: by name first, then the unmatched files that
// keep within the mode's limits fill the free slots in slot order. A level batch that matches
// no name plans nothing; a digit batch that matches none takes the first eleven files in order.
BatchSlotPlan PlanBatchSlots(BatchSlotMode mode, const std::vector<BatchFile>& files);

// The grid entry a planned record replaces.
int BatchTargetEntry(BatchSlotMode mode, bool slotsMatched, int tag);
