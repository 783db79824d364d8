// Linked into each generator that draws text: under the leak checker of a sanitized build, the
// font caches that fontconfig keeps for the life of the process are no leak (the tests' main says
// the same).
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
