#pragma once

#include <string>

namespace engine {

// The process's one table of functions `Api` resolves from a shared library (through its private
// `bool Resolve(std::string& error)`), resolved on first use and kept: its library's threads and callbacks
// may run until the process ends.
template <typename Api>
class LoadedOnce {
public:
    // Null, with the reason in `error`, when the library or one of its functions cannot be found.
    static const Api* Load(std::string& error) {
        static std::string failure;
        static const Api* loaded = [] {
            static Api api;
            return api.Resolve(failure) ? &api : nullptr;
        }();
        if (!loaded) error = failure;
        return loaded;
    }
};

}  // namespace engine
