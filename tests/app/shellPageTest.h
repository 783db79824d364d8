// The page fixture for the shell's own tests, which also puts back the shell globals that only the
// shell's layer reaches.
#pragma once

#include "app/themeModeFlags.h"
#include "support/pageFixture.h"

namespace zth::test {

class ShellPageTest : public PageTest {
protected:
    void resetShellState() override {
        PageTest::resetShellState();
        g_bigThemeMode = false;
    }
};

}  // namespace zth::test
