// Relative comparison of computed curve values with hand-worked figures.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#define EXPECT_REL(actual, expected, rel) EXPECT_NEAR((actual), (expected), (rel) * std::fabs(expected) + 1e-300)
