#pragma once

#include <algorithm>
#include <vector>

#include "platform/Math/Vector.h"

namespace TileMesh {

// Ordered insertion into lists of positioned elements. getPosition maps an element to a float for the
// InsertByPosition pair and to a 3-vector for the distance-based operations.
class CVCListExtensions {
public:
    // The item's index when it is already in the list; otherwise inserts it before the first element
    // positioned after itemPosition (equal positions keep the new item after the existing ones).
    template <typename T, typename GetPosition>
    static int InsertByPosition(std::vector<T>& list, const T& item, GetPosition getPosition,
                                float itemPosition) {
        const auto existing = std::find(list.begin(), list.end(), item);
        if (existing != list.end()) return static_cast<int>(existing - list.begin());
        const auto before = std::find_if(
            list.begin(), list.end(), [&](const T& element) { return itemPosition < getPosition(element); });
        const int index = static_cast<int>(before - list.begin());
        list.insert(before, item);
        return index;
    }

    // -1, inserting nothing, when the item is already in the list.
    template <typename T, typename GetPosition>
    static int InsertByPositionIfNotExists(std::vector<T>& list, const T& item, GetPosition getPosition,
                                           float itemPosition) {
        if (std::find(list.begin(), list.end(), item) != list.end()) return -1;
        return InsertByPosition(list, item, getPosition, itemPosition);
    }

    // The first index at which the distance walked from the first element exceeds targetDistance.
    template <typename T, typename GetPosition>
    static int FindInsertIndexFromStart(const std::vector<T>& list, float targetDistance,
                                        GetPosition getPosition) {
        if (list.empty()) return 0;
        float walked = 0.0f;
        for (std::size_t i = 1; i < list.size(); ++i) {
            walked += glm::distance(engine::Vector3(getPosition(list[i - 1])),
                                    engine::Vector3(getPosition(list[i])));
            if (targetDistance < walked) return static_cast<int>(i);
        }
        return static_cast<int>(list.size());
    }

    // Walking back from the last element: the index where the distance walked exceeds targetDistance.
    template <typename T, typename GetPosition>
    static int FindInsertIndexFromEnd(const std::vector<T>& list, float targetDistance,
                                      GetPosition getPosition) {
        if (list.empty()) return 0;
        float walked = 0.0f;
        for (int i = static_cast<int>(list.size()); i - 1 > 0; --i) {
            walked += glm::distance(engine::Vector3(getPosition(list[static_cast<std::size_t>(i - 1)])),
                                    engine::Vector3(getPosition(list[static_cast<std::size_t>(i - 2)])));
            if (walked > targetDistance) return i - 1;
        }
        return 1;
    }

    template <typename T, typename GetPosition>
    static int InsertByDistance(std::vector<T>& list, const T& item, float targetDistance,
                                GetPosition getPosition) {
        if (list.empty()) {
            list.push_back(item);
            return 0;
        }
        const int index = FindInsertIndexFromStart(list, targetDistance, getPosition);
        list.insert(list.begin() + index, item);
        return index;
    }
};

}  // namespace TileMesh
