# Writes the program's desktop entry for the program PROGRAM to OUTPUT as the build does (SOURCE:
# the source folder), for desktopEntryTest.sh.
include(${SOURCE}/cmake/zthDesktopEntry.cmake)
zth_write_desktop_entry("${PROGRAM}" "${OUTPUT}")
