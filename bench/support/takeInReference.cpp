// Header reads and copies, the reference of taking pictures in.
#include "bench/support/takeInReference.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "platform/sys/sideBySide.h"

namespace zth::bench {

namespace fs = std::filesystem;

void EmptyFolderUntimed(benchmark::State& state, const std::string& folder) {
    state.PauseTiming();
    fs::remove_all(folder);
    fs::create_directories(folder);
    state.ResumeTiming();
}

void ReadHeadersAndCopy(const std::vector<std::string>& pictures, const std::string& folder, std::size_t threads) {
    zth::sys::runSideBySide(pictures.size(), 1, threads, [&](std::size_t i) {
        const std::string& picture = pictures[i];
        char header[24];
        const int fd = ::open(picture.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(fd >= 0 && ::read(fd, header, sizeof header) == sizeof header);
        ::close(fd);
        fs::copy_file(picture, folder + fs::path(picture).filename().string());
    });
}

}  // namespace zth::bench
