// Packing speed of zipFolder against the zip command on a theme-like tree: 3,000 small PNG
// pictures (random pixels, so they do not compress) and 30 XML files. Prints zipFolder's time as
// a multiple of zip's; the goal is at most 1.0.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <random>

#include "bench/support/ratioReporter.h"
#include "model/utils/fileUtils.h"
#include "support/runCommand.h"
#include "support/tempDir.h"

namespace {

constexpr int kPictureCount = 3000;
constexpr int kPictureFolders = 10;
constexpr int kXmlCount = 30;

uint32_t crc32(const std::string& bytes, size_t from) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        c = table[(c ^ static_cast<unsigned char>(bytes[i])) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void appendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void appendChunk(std::string& png, const char* type, const std::string& data) {
    appendBigEndian(png, static_cast<uint32_t>(data.size()));
    const size_t typeAt = png.size();
    png += type;
    png += data;
    appendBigEndian(png, crc32(png, typeAt));
}

// A valid RGBA PNG of random pixels; its image data is a zlib stream of stored blocks.
std::string randomPng(std::mt19937& random, uint32_t width, uint32_t height) {
    std::string raw;
    for (uint32_t y = 0; y < height; ++y) {
        raw += '\0';  // filter type None
        for (uint32_t x = 0; x < width * 4; ++x)
            raw += static_cast<char>(random() & 0xFF);
    }
    std::string zlib = "\x78\x01";
    for (size_t at = 0; at < raw.size(); at += 65535) {
        const auto length = static_cast<uint16_t>(std::min<size_t>(65535, raw.size() - at));
        zlib += static_cast<char>(at + length == raw.size() ? 1 : 0);
        zlib += static_cast<char>(length & 0xFF);
        zlib += static_cast<char>(length >> 8);
        zlib += static_cast<char>(~length & 0xFF);
        zlib += static_cast<char>((~length >> 8) & 0xFF);
        zlib.append(raw, at, length);
    }
    uint32_t a = 1;
    uint32_t b = 0;
    for (const unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    appendBigEndian(zlib, (b << 16) | a);

    std::string header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
    std::string png = "\x89PNG\r\n\x1a\n";
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlib);
    appendChunk(png, "IEND", "");
    return png;
}

std::string themeXml(int index) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<resources>\r\n";
    for (int i = 0; i < 120 + index * 10; ++i)
        xml += "    <color name=\"module_" + std::to_string(index) + "_colour_" + std::to_string(i) + "\">#ff" +
               std::to_string(100000 + i * 37 % 899999) + "</color>\r\n";
    return xml + "</resources>\r\n";
}

struct Fixture {
    zth::test::TempDir dir;
    std::string tree = dir / "theme/";
    Fixture() {
        std::mt19937 random(20240613);
        std::uniform_int_distribution<uint32_t> side(16, 40);
        for (int i = 0; i < kPictureCount; ++i)
            dir.write("theme/icons/res/drawable-" + std::to_string(i % kPictureFolders) + "/icon_" + std::to_string(i) +
                          ".png",
                      randomPng(random, side(random), side(random)));
        for (int i = 0; i < kXmlCount; ++i)
            dir.write("theme/module" + std::to_string(i) + "/theme.xml", themeXml(i));
    }
};

Fixture& fixture() {
    static Fixture instance;
    return instance;
}

void removeArchive(benchmark::State& state, const std::string& path) {
    state.PauseTiming();
    std::filesystem::remove(path);
    state.ResumeTiming();
}

void BM_zipFolder(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::string archive = f.dir / "zipFolder.zip";
    for (auto _ : state) {
        removeArchive(state, archive);
        const ZipResult packed = zipFolder(f.tree, archive);
        if (!packed)
            state.SkipWithError(("zipFolder failed: " + packed.text()).c_str());
    }
    state.counters["archiveBytes"] = static_cast<double>(std::filesystem::file_size(archive));
}

// zip -r -q of the same tree, run in the tree's folder as a child process.
void BM_zipCommand(benchmark::State& state) {
    const Fixture& f = fixture();
    const std::string archive = f.dir / "command.zip";
    for (auto _ : state) {
        removeArchive(state, archive);
        if (zth::test::runCommand({"zip", "-r", "-q", archive, "."}, f.tree) != 0) {
            state.SkipWithError("zip failed");
            break;
        }
    }
    if (std::filesystem::exists(archive))
        state.counters["archiveBytes"] = static_cast<double>(std::filesystem::file_size(archive));
}

BENCHMARK(BM_zipFolder)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_zipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return zth::bench::runWithRatio(
        argc, argv, [] { fixture(); }, "BM_zipFolder", "BM_zipCommand",
        [](double ratio) { std::printf("zipFolder / zip -r -q: %.2fx (goal: at most 1.0x)\n", ratio); });
}
