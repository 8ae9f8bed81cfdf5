// Warned about by the project's own flags, one fault for each flag of
// heapptr_warning_flags (cmake/WarningFlags.cmake), and otherwise sound:
// whether the warnings stop the build is HEAPPTR_WARNINGS_AS_ERRORS's call,
// and WarningsAsErrors.cmake holds each flag to its fault.

// -Wshadow
int twice(int value)
{
    int result = value;
    {
        int value = result;
        result += value;
    }
    return result;
}

// -Wall
int one()
{
    int unused = 0;
    return 1;
}

// -Wextra
int zero(int unused)
{
    return 0;
}

// -Wpedantic
struct Empty
{
    int none[0];
};

// -Wconversion
short narrowed(int wide)
{
    return wide;
}

// -Wsign-conversion
unsigned int unsignedOf(int value)
{
    return value;
}

// -Wold-style-cast
long widened(int value)
{
    return (long)value;
}

// -Wnon-virtual-dtor
class Interface
{
public:
    virtual void act();
    ~Interface();
};
