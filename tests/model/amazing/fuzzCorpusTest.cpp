// Replays every kept fuzz input (seeds and the crash inputs found) through the fuzz targets'
// bodies, so a fault found once stays fixed in the normal test run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzzTargets.h"
#include "fuzz/readerTargets.h"
#include "support/buildFolders.h"

namespace fs = std::filesystem;

namespace {

// Lists the regular files directly inside the target's corpus folder. The error code keeps a
// folder that cannot be opened from throwing: the list is then empty, so callers must check for
// that themselves.
std::vector<fs::path> inputsOf(const std::string& target) {
    const fs::path folder = fs::path(zth::test::SourceFolder()) / "tests" / "fuzz" / "corpus" / target;
    std::vector<fs::path> inputs;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file())
            inputs.push_back(entry.path());
    }
    // Directory order is unspecified, so sorting makes runs and their failure output repeatable.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// Binary mode and stream buffer iterators keep every byte, including line ends and whitespace, so
// the target sees exactly the stored input.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pointer borrows the string's storage. Callers keep the bytes in a named local for the whole
// run; a temporary would leave it dangling.
const uint8_t* dataOf(const std::string& bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}

}  // namespace

TEST(FuzzCorpus, GeometryValuesKeepTheirInvariants) {
    const std::vector<fs::path> inputs = inputsOf("intExpression");
    // With no inputs the loop below would pass without testing anything, so an empty corpus fails
    // the test.
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        const std::string bytes = bytesOf(input);
        EXPECT_TRUE(zth::fuzz::runIntExpressionInput(dataOf(bytes), bytes.size())) << input;
    }
}

TEST(FuzzCorpus, LayoutElementsKeepTheirInvariants) {
    const std::vector<fs::path> inputs = inputsOf("layoutElement");
    ASSERT_FALSE(inputs.empty());
    for (const fs::path& input : inputs) {
        const std::string bytes = bytesOf(input);
        EXPECT_TRUE(zth::fuzz::runLayoutElementInput(dataOf(bytes), bytes.size())) << input;
    }
}

// These targets share one signature, so a table pairs each corpus folder name with the function
// that replays it. A new reader needs a row here and a folder with at least one file.
TEST(FuzzCorpus, ReadersOfThemeFilesKeepTheirInvariants) {
    struct Case {
        const char* target;
        bool (*run)(const uint8_t*, size_t);
    };
    const Case cases[] = {
        {"package", zth::fuzz::runPackageInput},
        {"description", zth::fuzz::runDescriptionInput},
        {"colourFile", zth::fuzz::runColourFileInput},
        {"lockConfig", zth::fuzz::runLockConfigInput},
        {"layoutNode", zth::fuzz::runLayoutNodeInput},
        {"keyValue", zth::fuzz::runKeyValueInput},
        {"pictureHeader", zth::fuzz::runPictureHeaderInput},
        {"wholePicture", zth::fuzz::runWholePictureInput},
    };
    for (const Case& c : cases) {
        const std::vector<fs::path> inputs = inputsOf(c.target);
        // A non-fatal check, so one empty folder is reported while the remaining targets still
        // run.
        EXPECT_FALSE(inputs.empty()) << c.target;
        for (const fs::path& input : inputs) {
            const std::string bytes = bytesOf(input);
            EXPECT_TRUE(c.run(dataOf(bytes), bytes.size())) << input;
        }
    }
}
