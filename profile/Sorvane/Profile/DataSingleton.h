#pragma once

#include <memory>
#include <utility>

namespace Sorvane::Profile {

// The process-wide instance of a data type. The persistent object that loaded the data owns it; the
// singleton shares it, so an instance that is replaced stays valid for whoever still holds it.
template <typename T>
class DataSingleton {
public:
    static const std::shared_ptr<T>& Instance() { return _instance; }
    // Replaces any earlier instance; null is accepted.
    static void Setup(std::shared_ptr<T> instance) { _instance = std::move(instance); }
    static void Shutdown() { _instance.reset(); }

protected:
    DataSingleton() = default;
    ~DataSingleton() = default;

private:
    static inline std::shared_ptr<T> _instance;
};

}  // namespace Sorvane::Profile
