// The allocator's free pages given back.
#include "platform/sys/freedMemory.h"

#include <malloc.h>

namespace zth::sys {

void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace zth::sys
