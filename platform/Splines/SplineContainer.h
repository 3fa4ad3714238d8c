#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/Core/Component.h"
#include "platform/Splines/Spline.h"

namespace engine {

// The splines of a scene object, in the order they were added; positions are in the object's local space.
class SplineContainer : public Component {
public:
    const std::vector<Spline>& Splines() const { return _splines; }
    void AddSpline(Spline spline) { _splines.push_back(std::move(spline)); }
    void ClearSplines() { _splines.clear(); }

private:
    std::vector<Spline> _splines;
};

}  // namespace engine
