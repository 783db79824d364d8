// The simple-mode tree.
#include "model/simpleModeNode.h"

// Makes a fresh root named "simpleMode" and hands its ownership to the caller.
std::unique_ptr<ResNode> buildSimpleModeTree(ResNode*) {
    return std::make_unique<ResNode>("simpleMode");
}
