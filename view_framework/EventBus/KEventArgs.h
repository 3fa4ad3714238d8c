#pragma once

#include <memory>
#include <string>

#include "platform/Core/Object.h"
#include "platform/Core/Ref.h"
#include "platform/Events/Delegate.h"
#include "platform/Reflection/Payload.h"

namespace Keltonar::Vantrel {

// The record every bus listener receives: the name it was dispatched under, the dispatcher's source object
// (empty for the global bus or a vanished source) and the payload. With pooling on, records are reused:
// a listener that keeps one (shared_from_this) finds it cleared after the dispatch.
class KEventArgs : public std::enable_shared_from_this<KEventArgs> {
public:
    KEventArgs() = default;
    KEventArgs(const KEventArgs&) = default;
    KEventArgs& operator=(const KEventArgs&) = default;
    virtual ~KEventArgs() = default;

    std::string eventName;
    engine::Ref<engine::Object> sender;
    engine::Payload payload;

    // The payload as T: an object type gives a shared_ptr (null for none), a value type a copy of exactly
    // that type; a payload of another type throws engine::InvalidCastException.
    template <typename T>
    auto GetData() const {
        return payload.Get<T>();
    }

    void Clear();
};

// A bus listener. Two listeners are the same when they bind the same member function to the same object
// (or share an owner key and tag, see engine::Delegate).
using KEventListener = engine::Delegate<KEventArgs&>;

}  // namespace Keltonar::Vantrel
