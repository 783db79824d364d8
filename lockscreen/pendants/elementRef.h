// One reference to a pendant of the amazing layout in the lists that the action, reminder and
// amazing pages hand to the pendant set's writers.
#pragma once

#include <string>

struct ElementRef {
    // The pendant's display index; -1 for none.
    int id = -1;
    // Show the pendant under the option written, else hide it.
    bool shown = false;
    // The name recorded with the pendant (UTF-8).
    std::string name;
};
