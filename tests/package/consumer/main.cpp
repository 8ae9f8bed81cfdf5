// A consumer's program: it fails unless Document's copies are deep.
#include "Document.h"

#include <iostream>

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
