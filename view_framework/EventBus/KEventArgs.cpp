/*
 * Empties a record's name, sender and payload for its next use.
 */
#include "view_framework/EventBus/KEventArgs.h"

namespace Keltonar::Vantrel {

void KEventArgs::Clear() {
    eventName.clear();
    sender.reset();
    payload.Reset();
}

}  // namespace Keltonar::Vantrel
