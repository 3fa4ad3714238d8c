#pragma once

namespace Keltonar::Vantrel {

// Marks the framework's owners of a source dispatcher (views, view layers, module bindings). Any engine
// object can be a source; the marker only opens IEventSourceExtension to it.
class IEventSource {
public:
    virtual ~IEventSource() = default;
};

}  // namespace Keltonar::Vantrel
