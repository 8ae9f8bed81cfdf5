#ifndef HEAPPTR_TESTS_CASE_NAME_H
#define HEAPPTR_TESTS_CASE_NAME_H

#include <gtest/gtest.h>

#include <string>

// Names each row of a case table after its `name` field.
struct CaseName
{
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

#endif
