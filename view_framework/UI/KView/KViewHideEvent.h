#pragma once

namespace Keltonar::Vantrel {

// Raised on a layer after every hide.
class KViewHideEvent {};

}  // namespace Keltonar::Vantrel
