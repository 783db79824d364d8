// The interface page classes inherit to receive custom messages; each live handler is kept in
// one process-wide list, in order of construction. UI thread only.
#pragma once

#include <vector>

#include "ui/duiNames.h"

class ICustomMessageHandler {
public:
    ICustomMessageHandler();
    virtual ~ICustomMessageHandler();
    ICustomMessageHandler(const ICustomMessageHandler&) = delete;
    ICustomMessageHandler& operator=(const ICustomMessageHandler&) = delete;

    virtual LRESULT handleCustomMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
};

// The live handlers, oldest first.
const std::vector<ICustomMessageHandler*>& CustomMessageHandlers();
