#include "HeapPtr.h"

#include <iostream>
#include <string>

// A HeapPtr member gives the class deep copies without a hand-written copy
// constructor or assignment.
class Document
{
public:
    explicit Document(const std::string& title) : m_title(new std::string(title)) {}

    const std::string& title() const { return *m_title; }
    void rename(const std::string& title) { *m_title = title; }

private:
    HeapPtr<std::string> m_title;
};

int main()
{
    Document draft("draft");
    Document copy(draft);
    copy.rename("final");
    Document assigned("other");
    assigned = copy;
    assigned.rename("assigned");

    const bool deep =
        draft.title() == "draft" && copy.title() == "final" && assigned.title() == "assigned";
    std::cout << (deep ? "deep copies" : "shared copies") << std::endl;
    return deep ? 0 : 1;
}
