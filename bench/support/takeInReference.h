// The least that taking pictures into a theme needs, the reference of the benchmarks of uploads,
// drops and imports: each picture's header read and its bytes copied into an empty folder; and
// the same with each picture decoded whole, for a take-in that checks its pictures whole.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zth::bench {

// Empties the folder (making it when it is missing) with the benchmark's timing paused, so that
// the next round copies into an empty folder again.
void EmptyFolderUntimed(benchmark::State& state, const std::string& folder);

// Reads the header of each picture and copies it into the folder (ending with '/') under its own
// name, the pictures handed out to `threads` threads.
void ReadHeadersAndCopy(const std::vector<std::string>& pictures, const std::string& folder, std::size_t threads = 1);

// The reference of a take-in that checks each picture whole: each file decoded whole, as a plain
// program does it (libpng's simple reader, libjpeg line by line), then copied into the folder
// (ending with '/') under its own name. False when a file is no whole PNG or JPEG.
bool DecodeWholeAndCopy(const std::vector<std::string>& pictures, const std::string& folder);

}  // namespace zth::bench
