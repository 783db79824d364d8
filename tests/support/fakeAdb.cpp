// A stand-in for adb in the tests of the phone screen capture: copied to tools/adb of a test's
// program folder, it runs the test's script tools/adb.sh with its own arguments; with the one
// argument "hold" it stays alive until it is ended, as a running adb server does, so that the
// process list shows tools/adb itself.
#include <unistd.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "hold") {
        for (;;)
            pause();
    }
    std::string shell = "/bin/sh";
    std::string script = std::string(argv[0]) + ".sh";
    std::vector<char*> arguments{shell.data(), script.data()};
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    execv(shell.c_str(), arguments.data());
    return 127;
}
