// Fred and Wilson: per-class IDs and exact trace lines. IDs are read relative
// to a first object, because the counters are never reset within a process.
#include "Fred.h"
#include "Wilson.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

// IDs and counters are signed 32-bit integers. They are private, but an
// explicit instantiation may name private members, so each is looked at here
// through the type of its address.
template <typename Address, Address> struct Int32Field;
template <typename Sample, typename Field, Field Sample::*Member>
struct Int32Field<Field Sample::*, Member>
{
    static_assert(std::is_same<Field, std::int32_t>::value, "m_id is a signed 32-bit integer");
};
template <typename Field, Field* Counter> struct Int32Field<Field*, Counter>
{
    static_assert(std::is_same<Field, std::int32_t>::value, "s_nextId is a signed 32-bit integer");
};
template struct Int32Field<decltype(&Fred::m_id), &Fred::m_id>;
template struct Int32Field<decltype(&Wilson::m_id), &Wilson::m_id>;
template struct Int32Field<decltype(&Fred::s_nextId), &Fred::s_nextId>;
template struct Int32Field<decltype(&Wilson::s_nextId), &Wilson::s_nextId>;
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

// The ID with two digits shows a stream left in another base by an earlier line.
TYPED_TEST(SampleTest, IdsPrintInDecimalPastNine)
{
    std::vector<TypeParam*> objects(1);
    const int base = this->baseId(objects.front());
    std::string expected;
    for (int id = base + 1; id <= base + 11; ++id)
    {
        const bool copy = id % 2 != 0;
        objects.push_back(copy ? new TypeParam(*objects.back()) : new TypeParam);
        expected += this->line(copy ? "copy ctor" : "ctor", id);
    }
    objects.back()->service();
    expected += this->line("service()", base + 11);
    for (std::size_t i = 0; i < objects.size(); ++i)
    {
        delete objects[i];
        expected += this->line("dtor", base + static_cast<int>(i));
    }
    EXPECT_EQ(this->m_capture.take(), expected);
}

// Each operation of a sample once, with `after(event)` called after each.
template <typename Sample, typename After> void runEachOperation(After after)
{
    Sample* original = new Sample;
    after("ctor");
    Sample* copy = new Sample(*original);
    after("copy ctor");
    original->service();
    after("service()");
    delete copy;
    after("dtor");
    delete original;
}

// Everything a trace line could leave behind in the stream's formatting.
std::string formatOf(const std::ostream& out)
{
    std::ostringstream text;
    text << "flags 0x" << std::hex << static_cast<unsigned long>(out.flags()) << std::dec
         << " fill '" << out.fill() << "' width " << out.width() << " precision "
         << out.precision();
    return text.str();
}

struct FormatStart
{
    const char* name;
    void (*set)(std::ostream&);
};

// Each starts from a fresh stream's formatting, whatever an earlier test in
// this process left behind. A width would be used up by the first output,
// the stream's own rule, so the caller's formatting here sets none.
const FormatStart kFormatStarts[] = {
    {"a fresh stream's", [](std::ostream&) {}},
    {"a caller's",
     [](std::ostream& out)
     {
         out.flags(std::ios::hex | std::ios::showbase | std::ios::showpos | std::ios::uppercase |
                   std::ios::left | std::ios::boolalpha);
         out.fill('*');
         out.precision(3);
     }},
};

TYPED_TEST(SampleTest, LeavesTheStreamsFormattingAsItFoundIt)
{
    std::ios saved(nullptr);
    saved.copyfmt(std::cout);
    std::vector<std::string> changes;
    for (const FormatStart& start : kFormatStarts)
    {
        const auto reset = [&]
        {
            std::cout.copyfmt(std::ios(nullptr));
            start.set(std::cout);
        };
        reset();
        const std::string before = formatOf(std::cout);
        // Each operation is judged from the starting state on its own.
        const auto after = [&](const char* event)
        {
            const std::string now = formatOf(std::cout);
            if (now != before)
                changes.push_back(std::string(event) + " from " + start.name + ": " + now);
            reset();
        };
        runEachOperation<TypeParam>(after);
    }
    std::cout.copyfmt(saved);
    EXPECT_EQ(changes, std::vector<std::string>());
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
    runEachOperation<TypeParam>(flushedAfter);
    std::cout.rdbuf(capture);
    EXPECT_EQ(unflushed, std::vector<std::string>()) << "lines left in the stream's buffer";
}

} // namespace
