#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/Core/HideFlags.h"

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct ObjectLife {
    Object* object = nullptr;
};
}  // namespace detail

// Base of every engine object: a name, an instance id, and a destroyed state that weak handles observe.
class Object {
public:
    Object();
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    int32_t GetInstanceID() const { return _instanceId; }
    HideFlags hideFlags = HideFlags::None;

    // True once the object has been destroyed; a destroyed object only waits to be freed.
    bool destroyed() const { return _life->object == nullptr; }

    // The class name without namespaces, as log lines print it.
    std::string GetTypeName() const;

    const std::shared_ptr<detail::ObjectLife>& life() const { return _life; }

    // An object counts as missing when the pointer is null or the object has been destroyed.
    static bool IsAlive(const Object* object) { return object && !object->destroyed(); }

    // Destroys a game object (with its children) or a component at the end of the frame, or after
    // `delay` seconds of game time. OnDisable and OnDestroy run then; Refs go empty at that point.
    static void Destroy(Object* object, float delay = 0.0f);

protected:
    // Detaches every Ref; called once when the object is destroyed.
    void MarkDestroyed() { _life->object = nullptr; }

private:
    friend class World;

    std::string _name;
    int32_t _instanceId;
    std::shared_ptr<detail::ObjectLife> _life;
};

// The readable name of a type, without namespaces or template decorations of the standard library.
std::string TypeNameOf(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeNameOf(typeid(T));
}

}  // namespace engine
