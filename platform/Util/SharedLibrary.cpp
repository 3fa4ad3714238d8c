#include "platform/Util/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(const char* name, std::string& error) {
    _name = name;
    // Never closed: a library's threads and callbacks may run until the process ends.
    _handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (_handle) return true;
    const char* reason = dlerror();
    error = reason ? reason : "cannot load " + _name;
    return false;
}

void* SharedLibrary::Find(const char* symbol, std::string& error) const {
    void* found = _handle ? dlsym(_handle, symbol) : nullptr;
    if (!found) error = std::string("no ") + symbol + " in " + _name;
    return found;
}

}  // namespace engine
