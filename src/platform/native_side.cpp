#include "platform/native_side.h"

namespace ostrel {

namespace {
NativeSide *installedNativeSide = nullptr;
}

void setNativeSide(NativeSide *side) {
    installedNativeSide = side;
}

NativeSide *nativeSide() {
    return installedNativeSide;
}

} // namespace ostrel
