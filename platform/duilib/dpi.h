// The process's screen-resolution awareness: windows are drawn at the layouts' pixel sizes, so
// asking for an awareness changes nothing and only reports success.
#pragma once

namespace zth::duilib {

enum PROCESS_DPI_AWARENESS {
    PROCESS_DPI_UNAWARE = 0,
    PROCESS_SYSTEM_DPI_AWARE = 1,
    PROCESS_PER_MONITOR_DPI_AWARE = 2,
};

class CDPI {
public:
    static bool SetDPIAwareness(PROCESS_DPI_AWARENESS awareness);
};

}  // namespace zth::duilib
