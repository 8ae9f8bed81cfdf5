#include "Wilson.h"

#include <iostream>

int Wilson::s_nextId = 0;

Wilson::Wilson() : m_id(s_nextId++)
{
    std::cout << "Wilson::ctor ID=" << m_id << std::endl;
}

// The source is not read: a copy is a new object with an ID of its own.
Wilson::Wilson(const Wilson&) : m_id(s_nextId++)
{
    std::cout << "Wilson::copy ctor ID=" << m_id << std::endl;
}

Wilson::~Wilson()
{
    std::cout << "Wilson::dtor ID=" << m_id << std::endl;
}

void Wilson::service() const
{
    std::cout << "Wilson::service() ID=" << m_id << std::endl;
}
