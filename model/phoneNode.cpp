// The dialler module: its colours, pictures and common settings.
#include "model/phoneNode.h"

PhoneNode::PhoneNode(ResNode* parent) : ResNode(parent, 0x70000007u, "phone") {
    _folder = "com.android.phone/";
}
