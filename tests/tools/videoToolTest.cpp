// The video-wallpaper packing tool run as the packer runs it: in the work folder of a temporary
// program folder, with generated inputs, its packages read back with the Android tools.
#include <fcntl.h>
#include <signal.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/pictureFixtures.h"
#include "support/tempDir.h"
#include "support/buildFolders.h"

extern char** environ;

namespace fs = std::filesystem;

namespace zth::test {
namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Starts a program (a path, or a name looked up in PATH) in the folder, its standard output and
// error going to files of `scratch`; 0 when it could not be started.
pid_t spawn(const std::vector<std::string>& arguments, const std::string& folder, const TempDir& scratch) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, (scratch / "run.out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, (scratch / "run.err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for a program that spawn started and reads what it wrote.
ToolRun finish(pid_t pid, const TempDir& scratch) {
    ToolRun result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        result.status = WEXITSTATUS(status);
    result.out = TempDir::read(scratch / "run.out");
    result.err = TempDir::read(scratch / "run.err");
    return result;
}

ToolRun run(const std::vector<std::string>& arguments, const std::string& folder, const TempDir& scratch) {
    return finish(spawn(arguments, folder, scratch), scratch);
}

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string box(const char* type, const std::string& body) {
    return bigEndian32(static_cast<std::uint32_t>(8 + body.size())) + type + body;
}

// A short MP4: brand, a movie header of 30 s at 1,000 ticks a second, and some media bytes.
std::string mp4Bytes() {
    const std::string movieHeader = std::string(12, '\0') + bigEndian32(1000) + bigEndian32(30000) + std::string(80, '\0');
    std::string media;
    for (int i = 0; i < 256; ++i)
        media += static_cast<char>(i);
    return box("ftyp", "isom" + bigEndian32(0x200) + "isommp42") + box("moov", box("mvhd", movieHeader)) +
           box("mdat", media);
}

// A picture of a few coloured boxes.
std::string pictureBytes(int width, int height, const wchar_t* mimeType) {
    auto bitmap = makeBitmap(width, height, [&](int x, int y) -> std::uint32_t {
        return (x * 4 / width + y * 4 / height) % 2 ? 0xFF2060C0 : 0xFFE0C040;
    });
    return encodedBytes(*bitmap, mimeType);
}

const std::string& iconBytes() {
    static const std::string bytes = pictureBytes(192, 192, L"image/png");
    return bytes;
}

const std::string& previewBytes() {
    static const std::string bytes = pictureBytes(1080, 1920, L"image/jpeg");
    return bytes;
}

const std::string kPackagePrefix = "com.quelta.livewallpaper.";

// A program folder with the jar in tools/ beside the tools the build links there, and a work
// folder zth_apk_tools/ holding the three inputs as the packer copies them.
class VideoToolFolder {
public:
    VideoToolFolder() {
        const std::string built = zth::test::ProgramFolder() + "/tools/";
        fs::create_directories(_root / "tools");
        // A copy, not a link: the jar finds the program folder through its own path.
        fs::copy_file(built + "videoTool.jar", _root / "tools/videoTool.jar");
        for (const char* tool : {"aapt", "zipalign", "apksigner", "smali", "framework-res.apk"})
            fs::create_symlink(fs::read_symlink(built + tool), _root / ("tools/" + std::string(tool)));
        _root.write("zth_apk_tools/apkvideo.mp4", mp4Bytes());
        _root.write("zth_apk_tools/apkicon.png", iconBytes());
        _root.write("zth_apk_tools/apkpreview.jpg", previewBytes());
    }

    std::string work() const { return _root / "zth_apk_tools"; }
    std::string root() const { return _root.path(); }

    // The packer's argument vector after java's own.
    static std::vector<std::string> packerArguments(bool test, const std::string& package, const std::string& name,
                                                    const std::string& description) {
        return {test ? "true" : "false", "./apkvideo.mp4", "./apkpreview.jpg", "./apkicon.png", kPackagePrefix + package,
                "false", name, description, description, "true"};
    }

    ToolRun pack(const std::vector<std::string>& toolArguments, const std::vector<std::string>& prefix = {}) const {
        return finish(startPacking(toolArguments, prefix));
    }

    // Starts the jar in the work folder, `prefix` before java; finish() waits for it.
    pid_t startPacking(const std::vector<std::string>& toolArguments, const std::vector<std::string>& prefix = {}) const {
        std::vector<std::string> command = prefix;
        command.insert(command.end(), {ZTH_JAVA, "-jar", _root / "tools/videoTool.jar"});
        command.insert(command.end(), toolArguments.begin(), toolArguments.end());
        return spawn(command, work(), _scratch);
    }

    ToolRun finish(pid_t pid) const { return test::finish(pid, _scratch); }

    // Runs a command in the work folder.
    ToolRun inWork(const std::vector<std::string>& command) const { return run(command, work(), _scratch); }

    // A tool of the program folder's tools/.
    std::string tool(const std::string& name) const { return _root / ("tools/" + name); }

    // The files and folders left in the work folder besides the three inputs.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(work())) {
            const std::string name = entry.path().filename().string();
            if (name != "apkvideo.mp4" && name != "apkicon.png" && name != "apkpreview.jpg")
                names.push_back(name);
        }
        return names;
    }

private:
    TempDir _root;
    TempDir _scratch;
};

std::string certificateOf(const VideoToolFolder& folder, const std::string& apk) {
    const ToolRun printed = folder.inWork({folder.tool("apksigner"), "verify", "--print-certs", apk});
    const std::size_t at = printed.out.find("certificate SHA-256 digest: ");
    return at == std::string::npos ? std::string() : printed.out.substr(at, printed.out.find('\n', at) - at);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The line of the text that holds `part`; empty when none does.
std::string lineWith(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos)
        return {};
    const std::size_t begin = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
    return text.substr(begin, text.find('\n', at) - begin);
}

// The formal package, as the phone's installer and launcher read it, and a second one with the
// typed texts that a resource file could misread, signed with the same key.
TEST(VideoToolTest, FormalPackagesAreCompleteSignedWithOneKeyAndKeepTheTypedTexts) {
    VideoToolFolder folder;
    const ToolRun packed = folder.pack(VideoToolFolder::packerArguments(false, "sea", "Sea", "A calm sea"));
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(folder.leftovers(), std::vector<std::string>{"Sea.apk"});

    const ToolRun verified = folder.inWork({folder.tool("apksigner"), "verify", "Sea.apk"});
    EXPECT_EQ(verified.status, 0) << verified.out << verified.err;

    const ToolRun badging = folder.inWork({folder.tool("aapt"), "dump", "badging", "Sea.apk"});
    EXPECT_TRUE(contains(badging.out, "package: name='com.quelta.livewallpaper.sea'")) << badging.out;
    EXPECT_TRUE(contains(badging.out, "application-label:'Sea'")) << badging.out;
    EXPECT_TRUE(contains(badging.out, "provides-component:'wallpaper'")) << badging.out;
    EXPECT_FALSE(contains(badging.out, "application-debuggable")) << badging.out;

    const ToolRun listing = folder.inWork({"unzip", "-lv", "Sea.apk"});
    EXPECT_TRUE(contains(lineWith(listing.out, "assets/video.mp4"), "Stored")) << listing.out;
    for (const char* entry : {"res/mipmap-xxxhdpi-v4/icon.png", "res/drawable-nodpi-v4/preview.jpg", "classes.dex"})
        EXPECT_TRUE(contains(listing.out, entry)) << entry << '\n' << listing.out;
    EXPECT_EQ(folder.inWork({"unzip", "-p", "Sea.apk", "assets/video.mp4"}).out, mp4Bytes());
    EXPECT_EQ(folder.inWork({"unzip", "-p", "Sea.apk", "res/mipmap-xxxhdpi-v4/icon.png"}).out, iconBytes());
    EXPECT_EQ(folder.inWork({"unzip", "-p", "Sea.apk", "res/drawable-nodpi-v4/preview.jpg"}).out, previewBytes());

    ASSERT_EQ(folder.inWork({"unzip", "-o", "Sea.apk", "classes.dex", "-d", folder.root()}).status, 0);
    const ToolRun dex = folder.inWork({ZTH_DEXDUMP, folder.root() + "classes.dex"});
    EXPECT_EQ(dex.status, 0) << dex.err;
    EXPECT_TRUE(contains(dex.out, "Class descriptor  : 'Lzth/videowallpaper/VideoWallpaperService;'")) << dex.out;
    EXPECT_TRUE(contains(dex.out, "Superclass        : 'Landroid/service/wallpaper/WallpaperService;'")) << dex.out;
    const ToolRun manifest = folder.inWork({folder.tool("aapt"), "dump", "xmltree", "Sea.apk", "AndroidManifest.xml"});
    EXPECT_TRUE(contains(manifest.out, "\"zth.videowallpaper.VideoWallpaperService\"")) << manifest.out;
    EXPECT_TRUE(contains(manifest.out, "\"android.permission.BIND_WALLPAPER\"")) << manifest.out;

    // The key is made once, readable by the user alone.
    for (const char* file : {"config/videoTool.keystore", "config/videoTool.password"}) {
        struct stat info{};
        ASSERT_EQ(stat((folder.root() + file).c_str(), &info), 0) << file;
        EXPECT_EQ(info.st_mode & 0777, 0600u) << file;
    }

    const std::string name = "@\"Sea\"<&>'海'";
    const std::string description = "?A \"calm\" sea & <waves>, it's 海浪  twice\\spaced 100% 50%s";
    const ToolRun typed = folder.pack(VideoToolFolder::packerArguments(false, "typed", name, description));
    ASSERT_EQ(typed.status, 0) << typed.err;
    const ToolRun strings = folder.inWork({folder.tool("aapt"), "dump", "strings", name + ".apk"});
    for (const std::string& text : {name, description})
        EXPECT_TRUE(contains(strings.out, ": " + text + "\n")) << text << '\n' << strings.out;

    const std::string certificate = certificateOf(folder, "Sea.apk");
    EXPECT_FALSE(certificate.empty());
    EXPECT_EQ(certificateOf(folder, name + ".apk"), certificate);
}

TEST(VideoToolTest, TestPackageIsDebuggable) {
    VideoToolFolder folder;
    const ToolRun packed = folder.pack(VideoToolFolder::packerArguments(true, "sea", "Sea_Test", "A calm sea"));
    ASSERT_EQ(packed.status, 0) << packed.err;
    EXPECT_EQ(folder.leftovers(), std::vector<std::string>{"Sea_Test.apk"});
    EXPECT_EQ(folder.inWork({folder.tool("apksigner"), "verify", "Sea_Test.apk"}).status, 0);
    const ToolRun badging = folder.inWork({folder.tool("aapt"), "dump", "badging", "Sea_Test.apk"});
    EXPECT_TRUE(contains(badging.out, "application-debuggable")) << badging.out;
}

// Refused runs leave no package, no scratch folder and no key, and say why.
TEST(VideoToolTest, RefusedRunsLeaveNothingAndSayWhy) {
    struct Case {
        const char* what;
        std::string name;
        const char* removedInput;
        bool unwritableWork;
        int fixedWordIndex;  // set to a wrong word when not 0
        const char* reason;
    };
    const Case cases[] = {
        {"missing icon", "Sea", "apkicon.png", false, 0, "missing or unreadable"},
        {"unwritable work folder", "Sea", nullptr, true, 0, "cannot write in the work folder"},
        {"name leaving the folder", "../x", nullptr, false, 0, "one file name"},
        {"fixed word changed", "Sea", nullptr, false, 5, "\"false\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VideoToolFolder folder;
        std::vector<std::string> arguments = VideoToolFolder::packerArguments(false, "sea", c.name, "A calm sea");
        if (c.fixedWordIndex)
            arguments[c.fixedWordIndex] = "true";
        if (c.removedInput)
            fs::remove(folder.work() + "/" + c.removedInput);
        std::vector<std::string> prefix;
        if (c.unwritableWork) {
            // Root writes anywhere: the run goes as nobody, who may read but not write there.
            chmod(folder.root().c_str(), 0755);
            chmod(folder.work().c_str(), 0555);
            if (geteuid() == 0)
                prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
        }
        const ToolRun result = folder.pack(arguments, prefix);
        chmod(folder.work().c_str(), 0755);
        EXPECT_NE(result.status, 0);
        EXPECT_TRUE(contains(result.err, c.reason)) << result.err;
        EXPECT_TRUE(folder.leftovers().empty());
        EXPECT_FALSE(fs::exists(folder.root() + "x.apk"));
        EXPECT_FALSE(fs::exists(folder.root() + "config"));
    }
}

// The program that started the tool ends it when it closes: the run goes without a trace.
TEST(VideoToolTest, AnEndedRunLeavesNothing) {
    VideoToolFolder folder;
    const pid_t java = folder.startPacking(VideoToolFolder::packerArguments(false, "sea", "Sea", "A calm sea"));
    ASSERT_GT(java, 0);
    bool building = false;
    for (int i = 0; i < 3000 && !building; ++i) {
        building = !folder.leftovers().empty();
        if (!building)
            usleep(20 * 1000);
    }
    ASSERT_TRUE(building) << "no scratch folder appeared";
    kill(java, SIGTERM);
    EXPECT_NE(folder.finish(java).status, 0);
    EXPECT_TRUE(folder.leftovers().empty());
}

}  // namespace
}  // namespace zth::test
