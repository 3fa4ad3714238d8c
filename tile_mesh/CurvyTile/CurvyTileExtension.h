#pragma once

#include <memory>
#include <type_traits>
#include <vector>

namespace TileMesh {

// Small list helpers of the tile code.
class CurvyTileExtension {
public:
    // Removes and returns the last element; a newly constructed one when the list is empty (a shared
    // record type gets a fresh record, not a null pointer).
    template <typename T>
    static T TakeLastOrNew(std::vector<T>& list) {
        if (list.empty()) return MakeNew<T>();
        T last = std::move(list.back());
        list.pop_back();
        return last;
    }

    // The last element, or the type's default value for an empty list.
    template <typename T>
    static T Last(const std::vector<T>& list) {
        return list.empty() ? T{} : list.back();
    }

private:
    template <typename T>
    struct IsSharedPtr : std::false_type {};
    template <typename U>
    struct IsSharedPtr<std::shared_ptr<U>> : std::true_type {};

    template <typename T>
    static T MakeNew() {
        if constexpr (IsSharedPtr<T>::value) {
            return std::make_shared<typename T::element_type>();
        } else {
            return T{};
        }
    }
};

}  // namespace TileMesh
