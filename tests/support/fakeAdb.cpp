// A stand-in for adb in the tests of the phone screen capture and the phone sync: copied to
// tools/adb of a test's program folder, it runs the test's script tools/adb.sh with its own
// arguments. With the one argument "hold" it stays alive until it is ended, as a running adb
// server does, so that the process list shows tools/adb itself. When the file tools/adb.hang
// names its first argument (a command such as "push"), it writes its process id to tools/adb.pid
// and stays alive until it is ended, as adb does with a phone that stopped answering.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void stayUntilEnded() {
    for (;;)
        pause();
}

// The program's own path, whatever name it was started by (the program's end runs it as "adb").
std::string ownPath(const char* calledAs) {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string(calledAs);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = ownPath(argv[0]);
    if (argc == 2 && std::string(argv[1]) == "hold")
        stayUntilEnded();
    std::string hangingCommand;
    if (argc >= 2 && std::getline(std::ifstream(self + ".hang"), hangingCommand) && hangingCommand == argv[1]) {
        // Written aside and renamed, so that a test which sees the file reads the whole id.
        std::ofstream(self + ".pid.part") << getpid() << '\n' << std::flush;
        std::rename((self + ".pid.part").c_str(), (self + ".pid").c_str());
        stayUntilEnded();
    }
    std::string shell = "/bin/sh";
    std::string script = self + ".sh";
    std::vector<char*> arguments{shell.data(), script.data()};
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execv(shell.c_str(), arguments.data());
    return 127;
}
