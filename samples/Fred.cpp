#include "Fred.h"

#include <iostream>

int Fred::s_nextId = 0;

Fred::Fred() : m_id(s_nextId++)
{
    std::cout << "Fred::ctor ID=" << m_id << std::endl;
}

// The source is not read: a copy is a new object with an ID of its own.
Fred::Fred(const Fred&) : m_id(s_nextId++)
{
    std::cout << "Fred::copy ctor ID=" << m_id << std::endl;
}

Fred::~Fred()
{
    std::cout << "Fred::dtor ID=" << m_id << std::endl;
}

void Fred::service() const
{
    std::cout << "Fred::service() ID=" << m_id << std::endl;
}
