#pragma once

#include "platform/Core/Behaviour.h"

namespace Keltonar::Vantrel {

// A view's pointer hit-test: while it is disabled the view takes no touches.
class ViewRaycaster : public engine::Behaviour {};

}  // namespace Keltonar::Vantrel
