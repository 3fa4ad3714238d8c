#pragma once

#include <string>

namespace engine {

// A shared library opened on demand and kept for the rest of the process, with its functions looked up by
// name: what only some runs use is not loaded at every process start.
class SharedLibrary {
public:
    // False, with the loader's reason in `error`, when the library cannot be opened.
    bool Open(const char* name, std::string& error);

    // Points `function` at the library's `symbol`; false, with the reason in `error`, when it is missing.
    template <typename Function>
    bool Bind(const char* symbol, Function& function, std::string& error) const {
        function = reinterpret_cast<Function>(Find(symbol, error));
        return function != nullptr;
    }

private:
    void* Find(const char* symbol, std::string& error) const;

    std::string _name;
    void* _handle = nullptr;
};

}  // namespace engine
