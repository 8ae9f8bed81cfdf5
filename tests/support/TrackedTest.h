#ifndef HEAPPTR_TESTS_TRACKED_TEST_H
#define HEAPPTR_TESTS_TRACKED_TEST_H

#include "Tracked.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Events = std::vector<std::string>;

// Every test starts with an empty log and ids from 0, and must end with no
// object alive.
class TrackedTest : public ::testing::Test
{
protected:
    void SetUp() override { Tracked::reset(); }

    void TearDown() override { EXPECT_EQ(Tracked::liveIds(), std::set<int>()) << "objects leaked"; }
};

#endif
