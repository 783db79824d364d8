// The resolution awareness call, which has nothing to change here.
#include "platform/duilib/dpi.h"

namespace zth::duilib {

bool CDPI::SetDPIAwareness(PROCESS_DPI_AWARENESS) { return true; }

}  // namespace zth::duilib
