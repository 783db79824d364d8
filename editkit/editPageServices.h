// What the editing page asks of the picture kit when it sets up and when it goes: the table of
// picture points and the kit's log file. Both do nothing until the kit has them.
#pragma once

// Reads the table of picture points the kit's pages place pictures by.
inline void LoadImageInfoDesc() {}
// Closes the kit's log file when it is open.
inline void CloseLogFile() {}
