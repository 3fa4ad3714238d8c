/*
 * Compares two vectors component by component within a tolerance, and on a mismatch returns a
 * failure whose message prints both, so EXPECT_TRUE shows the values instead of a bare false.
 */
#pragma once

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "platform/Math/Vector.h"

namespace TileMesh::testing {

inline ::testing::AssertionResult Near(const engine::Vector3& actual, const engine::Vector3& expected,
                                       float tolerance = 1e-4f) {
    if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

}  // namespace TileMesh::testing
