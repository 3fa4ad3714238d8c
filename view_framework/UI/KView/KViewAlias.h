#pragma once

#include <string>
#include <vector>

namespace Keltonar::Vantrel {

// A name that sets several layers at once: one view id per layer in the root's order ("-" leaves a layer
// as it is, "" hides all its views); layers past the end are left as they are.
struct KViewAlias {
    std::string alias;
    std::vector<std::string> layerViewIds;
};

}  // namespace Keltonar::Vantrel
