/*
 * Keeps the root's pointer beside an object reference that tells whether it still lives.
 */
#include "view_framework/UI/KView/IKViewRoot.h"

namespace Keltonar::Vantrel {

IKViewRoot* IKViewRoot::Live() {
    return _liveObject ? _live : nullptr;
}

void IKViewRoot::SetLive(IKViewRoot* root, engine::Object* object) {
    _live = root;
    _liveObject = object;
}

}  // namespace Keltonar::Vantrel
