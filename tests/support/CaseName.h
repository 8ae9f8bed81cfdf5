#ifndef HEAPPTR_TESTS_CASE_NAME_H
#define HEAPPTR_TESTS_CASE_NAME_H

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Names each row of a case table after its `name` field.
struct CaseName
{
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

// GoogleTest prints a row, in failures and in the names CTest lists, with
// this. It sits in the test file's own unnamed namespace, beside the case
// tables, because only argument-dependent lookup finds it from there.
namespace // NOLINT(cert-dcl59-cpp)
{
template <typename Case>
auto operator<<(std::ostream& out, const Case& row) -> decltype(out << row.name)
{
    return out << row.name;
}
} // namespace

#endif
