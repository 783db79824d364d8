// The process-wide list of custom message handlers.
#include "ui/customMessageHandler.h"

#include <algorithm>

namespace {

// Made on first use and never freed, so handlers that outlive static destruction can still
// take themselves off it.
std::vector<ICustomMessageHandler*>& handlerList() {
    static auto* list = new std::vector<ICustomMessageHandler*>();
    return *list;
}

}  // namespace

ICustomMessageHandler::ICustomMessageHandler() { handlerList().push_back(this); }

ICustomMessageHandler::~ICustomMessageHandler() {
    std::vector<ICustomMessageHandler*>& list = handlerList();
    const auto it = std::find(list.begin(), list.end(), this);
    if (it != list.end())
        list.erase(it);
}

const std::vector<ICustomMessageHandler*>& CustomMessageHandlers() { return handlerList(); }
