#pragma once

#include <cstddef>
#include <memory>

#include "platform/Core/Object.h"
#include "platform/Reflection/CachedCast.h"

namespace Rhythm {

// A non-owning reference to an interface. When the implementation is an engine object the reference goes
// empty once that object is destroyed, like engine::Ref; other implementations are kept alive by their owner.
template <typename I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}  // NOLINT: assignable from "none"
    InterfaceRef(I* target) {        // NOLINT: taking a reference is implicit
        if (!target) return;
        if (const auto* object = engine::CachedCast<const engine::Object>(target)) {
            if (object->destroyed()) return;
            _life = object->life();
        }
        _target = target;
    }

    I* get() const {
        if (_life && !_life->object) return nullptr;
        return _target;
    }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const I* other) const { return get() == other; }

private:
    std::shared_ptr<engine::detail::ObjectLife> _life;
    I* _target = nullptr;
};

}  // namespace Rhythm
