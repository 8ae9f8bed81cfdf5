/*
 * Completed constructors and the destructor update s_live and s_events together, with ids drawn
 * from one shared counter.
 */
#include "Tracked.h"

int Tracked::s_nextId = 0;
bool Tracked::s_throwOnCopy = false;
std::vector<std::string> Tracked::s_events;
std::set<int> Tracked::s_live;

Tracked::Tracked(int value) : m_id(s_nextId++), m_value(value)
{
    s_live.insert(m_id);
    s_events.push_back("make " + std::to_string(m_id));
}

Tracked::Tracked(const Tracked& other) : m_id(-1), m_value(other.m_value)
{
    if (s_throwOnCopy)
    {
        s_events.push_back("copy of " + std::to_string(other.m_id) + " throws");
        throw CopyFailure();
    }
    // Drawn after the throw, so a refused copy uses no id: with only object 0 made, the next
    // success is still 1.
    m_id = s_nextId++;
    s_live.insert(m_id);
    s_events.push_back("copy " + std::to_string(m_id) + " of " + std::to_string(other.m_id));
}

Tracked::~Tracked()
{
    s_live.erase(m_id);
    s_events.push_back("destroy " + std::to_string(m_id));
}

void Tracked::reset()
{
    s_nextId = 0;
    s_throwOnCopy = false;
    s_events.clear();
    s_live.clear();
}

std::vector<std::string> Tracked::takeEvents()
{
    std::vector<std::string> taken;
    // Leaves the log empty, so the next call returns only later events.
    taken.swap(s_events);
    return taken;
}
