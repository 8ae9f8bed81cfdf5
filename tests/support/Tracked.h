#ifndef HEAPPTR_TESTS_TRACKED_H
#define HEAPPTR_TESTS_TRACKED_H

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// A pointee that records every construction, copy and destruction in one
// log, so a test can compare the whole history of an operation at once.
// Each object gets a fresh id; a copy carries its source's value, not its id.
// A double delete is left to the sanitizers: the second destructor would run
// on freed memory, so nothing it recorded could be trusted.
class Tracked
{
public:
    explicit Tracked(int value = 0);
    Tracked(const Tracked& other);
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked();

    int id() const { return m_id; }
    int value() const { return m_value; }

    // Clears the log and the set of live objects and restarts ids at 0.
    static void reset();
    static const std::vector<std::string>& events() { return s_events; }
    static std::vector<std::string> takeEvents();
    static const std::set<int>& liveIds() { return s_live; }

    // While set, the copy constructor throws CopyFailure instead of copying.
    static bool s_throwOnCopy;

private:
    int m_id;
    int m_value;

    static int s_nextId;
    static std::vector<std::string> s_events;
    static std::set<int> s_live;
};

struct CopyFailure : std::runtime_error
{
    CopyFailure() : std::runtime_error("copy refused") {}
};

#endif
