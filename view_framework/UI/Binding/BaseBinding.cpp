/*
 * Guards the command registration hook with a flag.
 */
#include "view_framework/UI/Binding/BaseBinding.h"

namespace Keltonar::Vantrel {

void BaseBinding::Init() {
    if (_hasInit) return;
    // Set before the hook runs, so a nested Init returns at once.
    _hasInit = true;
    RegisterCommandHandlers();
}

}  // namespace Keltonar::Vantrel
