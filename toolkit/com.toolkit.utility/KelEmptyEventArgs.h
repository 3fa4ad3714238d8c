#pragma once

namespace Baseplex::Utility {

// The argument of triggers that carry none.
struct KelEmptyEventArgs {};

}  // namespace Baseplex::Utility
