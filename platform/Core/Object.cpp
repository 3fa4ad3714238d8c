#include "platform/Core/Object.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <typeinfo>

#include "platform/Memory/PoolAllocator.h"

namespace engine {
namespace {

int32_t NextInstanceId() {
    // Negative like the engine's runtime-created objects; never 0, which means "none".
    static std::atomic<int32_t> next{-1};
    return next--;
}

std::string StripNamespaces(const std::string& name) {
    // Drop every "ns::" prefix outside template arguments.
    std::string result;
    int depth = 0;
    std::size_t segmentStart = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            segmentStart = i + 2;
            ++i;
        }
    }
    result = name.substr(segmentStart);
    return result;
}

}  // namespace

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    // From the small-object pool, so that the life blocks every frame's handle checks read lie together.
    : _name(std::move(name)), _instanceId(NextInstanceId()), _life(MakePooled<detail::ObjectLife>()) {
    _life->object = this;
}

Object::~Object() {
    _life->object = nullptr;
}

std::string Object::GetTypeName() const {
    return TypeNameOf(typeid(*this));
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return StripNamespaces(status == 0 && demangled ? demangled.get() : type.name());
}

}  // namespace engine
