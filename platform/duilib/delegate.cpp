// Event sources: delegates called in the order added.
#include "platform/duilib/delegate.h"

#include <algorithm>

namespace zth::duilib {

void CEventSource::operator-=(const CDelegate& delegate) {
    const auto found = std::find(_delegates.begin(), _delegates.end(), delegate);
    if (found != _delegates.end())
        _delegates.erase(found);
}

bool CEventSource::operator()(void* param) const {
    // A delegate may change the source it is called from; call the ones present at the start.
    const std::vector<CDelegate> delegates = _delegates;
    for (const CDelegate& delegate : delegates)
        if (!delegate(param))
            return false;
    return true;
}

}  // namespace zth::duilib
