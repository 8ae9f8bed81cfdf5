#ifndef DOCUMENT_H
#define DOCUMENT_H

#include "HeapPtr.h"

#include <string>

// A HeapPtr member gives the class deep copies without a hand-written copy
// constructor, assignment or destructor.
class Document
{
public:
    explicit Document(const std::string& title) : m_title(new std::string(title)) {}

    const std::string& title() const { return *m_title; }
    void rename(const std::string& title) { *m_title = title; }

private:
    HeapPtr<std::string> m_title;
};

#endif
