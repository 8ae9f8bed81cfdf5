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
#include <vector>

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
    EXPECT_TRUE(!line.empty() && line.back() == '\n') << "not one whole line: " << line;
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

TYPED_TEST(SampleTest, DefaultAndCopyConstructionShareOneNumberingInAnyOrder)
{
    TypeParam* first = nullptr;
    const int base = this->baseId(first);
    EXPECT_GE(base, 0);
    TypeParam* copy = new TypeParam(*first);
    TypeParam* second = new TypeParam;
    TypeParam* copyOfCopy = new TypeParam(*copy);
    delete first;
    delete copyOfCopy;
    delete second;
    delete copy;
    EXPECT_EQ(this->m_capture.take(),
              this->line("copy ctor", base + 1) + this->line("ctor", base + 2) +
                  this->line("copy ctor", base + 3) + this->line("dtor", base) +
                  this->line("dtor", base + 3) + this->line("dtor", base + 2) +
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

// Remembers what the stream had received when it was last flushed.
struct FlushRecorder : std::stringbuf
{
    std::string flushed;
    int sync() override
    {
        flushed = str();
        return 0;
    }
};

TYPED_TEST(SampleTest, EveryTraceLineIsFlushedAsItIsWritten)
{
    FlushRecorder buffer;
    std::streambuf* const capture = std::cout.rdbuf(&buffer);
    std::vector<std::string> unflushed;
    const auto flushedAfter = [&](const char* event)
    {
        if (buffer.flushed != buffer.str())
            unflushed.push_back(event);
    };
    TypeParam* original = new TypeParam;
    flushedAfter("ctor");
    TypeParam* copy = new TypeParam(*original);
    flushedAfter("copy ctor");
    original->service();
    flushedAfter("service()");
    delete copy;
    flushedAfter("dtor");
    delete original;
    std::cout.rdbuf(capture);
    EXPECT_EQ(unflushed, std::vector<std::string>()) << "lines left in the stream's buffer";
}

} // namespace
