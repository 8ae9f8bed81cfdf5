// Fred and Wilson: per-class IDs and exact trace lines. IDs are read relative
// to a first object, because the counters are never reset within a process.
#include "Fred.h"
#include "Wilson.h"

#include <gtest/gtest.h>

#include <iostream>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>

static_assert(std::numeric_limits<int>::is_signed && std::numeric_limits<int>::digits == 31,
              "instance IDs are signed 32-bit integers");
// Assignment would give two objects one ID.
static_assert(!std::is_copy_assignable<Fred>::value, "Fred is not assignable");
static_assert(!std::is_copy_assignable<Wilson>::value, "Wilson is not assignable");
static_assert(!std::is_polymorphic<Fred>::value, "no virtual operations");
static_assert(!std::is_polymorphic<Wilson>::value, "no virtual operations");

namespace
{

// Collects what std::cout receives while it is alive.
class CoutCapture
{
public:
    CoutCapture() : m_old(std::cout.rdbuf(m_buffer.rdbuf())) {}
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    ~CoutCapture() { std::cout.rdbuf(m_old); }

    std::string take()
    {
        std::string text = m_buffer.str();
        m_buffer.str(std::string());
        return text;
    }

private:
    std::ostringstream m_buffer;
    std::streambuf* m_old;
};

// The ID printed at the end of a single trace line.
int idOf(const std::string& line, const std::string& prefix)
{
    EXPECT_EQ(line.compare(0, prefix.size(), prefix), 0) << line;
    EXPECT_EQ(line.back(), '\n') << line;
    return std::stoi(line.substr(prefix.size()));
}

template <typename T> struct Names;
template <> struct Names<Fred>
{
    static std::string of() { return "Fred"; }
};
template <> struct Names<Wilson>
{
    static std::string of() { return "Wilson"; }
};

template <typename T> class SampleTest : public ::testing::Test
{
protected:
    static std::string line(const std::string& event, int id)
    {
        return Names<T>::of() + "::" + event + " ID=" + std::to_string(id) + "\n";
    }

    // Makes a first object and returns its ID, the base of what follows.
    int baseId(T*& first)
    {
        first = new T;
        return idOf(m_capture.take(), Names<T>::of() + "::ctor ID=");
    }

    CoutCapture m_capture;
};

struct SampleName
{
    template <typename T> static std::string GetName(int) { return Names<T>::of(); }
};

using SampleTypes = ::testing::Types<Fred, Wilson>;
TYPED_TEST_SUITE(SampleTest, SampleTypes, SampleName);

TYPED_TEST(SampleTest, DefaultAndCopyConstructionShareOneNumbering)
{
    TypeParam* first = nullptr;
    const int base = this->baseId(first);
    EXPECT_GE(base, 0);
    TypeParam* second = new TypeParam;
    TypeParam* copy = new TypeParam(*first);
    delete first;
    delete copy;
    delete second;
    EXPECT_EQ(this->m_capture.take(), this->line("ctor", base + 1) +
                                          this->line("copy ctor", base + 2) +
                                          this->line("dtor", base) + this->line("dtor", base + 2) +
                                          this->line("dtor", base + 1));
}

TYPED_TEST(SampleTest, ServiceRepeatsTheIdAndTakesNone)
{
    TypeParam* first = nullptr;
    const int base = this->baseId(first);
    first->service();
    first->service();
    TypeParam* next = new TypeParam;
    delete next;
    delete first;
    EXPECT_EQ(this->m_capture.take(), this->line("service()", base) +
                                          this->line("service()", base) +
                                          this->line("ctor", base + 1) +
                                          this->line("dtor", base + 1) + this->line("dtor", base));
}

TEST(SampleCounters, EachClassCountsOnItsOwn)
{
    CoutCapture capture;
    Fred* fred = new Fred;
    const int fredBase = idOf(capture.take(), "Fred::ctor ID=");
    Wilson* wilson = new Wilson;
    const int wilsonBase = idOf(capture.take(), "Wilson::ctor ID=");
    Fred* fredCopy = new Fred(*fred);
    Wilson* wilsonCopy = new Wilson(*wilson);
    EXPECT_EQ(capture.take(), "Fred::copy ctor ID=" + std::to_string(fredBase + 1) +
                                  "\nWilson::copy ctor ID=" + std::to_string(wilsonBase + 1) +
                                  "\n");
    delete wilsonCopy;
    delete fredCopy;
    delete wilson;
    delete fred;
}

TEST(SampleCounters, TraceLinesAreFlushedAsTheyAreWritten)
{
    // A stream buffer that only ever sees flushed text would miss an unflushed
    // line; std::endl must push each one out before the operation returns.
    struct CountingBuffer : std::stringbuf
    {
        int syncs = 0;
        int sync() override
        {
            ++syncs;
            return std::stringbuf::sync();
        }
    } buffer;
    std::streambuf* old = std::cout.rdbuf(&buffer);
    Fred* fred = new Fred;
    fred->service();
    delete fred;
    std::cout.rdbuf(old);
    EXPECT_EQ(buffer.syncs, 3);
}

} // namespace
