/*
 * Compares vectors component by component and reports a mismatch as a non-fatal failure, so the
 * test carries on.
 */
#include "platform/tests/support/VectorExpectations.h"

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace engine::testing {

namespace {

std::string_view Label(std::string_view what) {
    // Gives only the separator, so an empty description leaves no stray colon before the vectors.
    return what.empty() ? "" : ": ";
}

}  // namespace

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance,
                      std::string_view what) {
    // The comparison is strict: with a tolerance of 0.5, a difference of exactly 0.5 fails.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << what << Label(what) << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

void ExpectVectorNear(const Vector2& actual, const Vector2& expected, float tolerance,
                      std::string_view what) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, tolerance)))
        << what << Label(what) << "(" << actual.x << ", " << actual.y << ") vs (" << expected.x << ", "
        << expected.y << ")";
}

}  // namespace engine::testing
