/*
 * Gives the geometry tests a vector comparison whose failure shows both vectors, and a check for
 * NaN components.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/Math.h"

// Component-wise comparison of vectors within a tolerance, printing both on failure.
inline ::testing::AssertionResult VectorNear(platform::Vector3 actual, platform::Vector3 expected,
                                             float tolerance = 1e-5f) {
  // The bound is inclusive. A NaN component compares false, so it fails the match whatever the
  // tolerance.
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), platform::Vector3(tolerance))))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

inline bool HasNaN(platform::Vector3 v) { return glm::any(glm::isnan(v)); }
