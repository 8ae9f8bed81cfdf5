// Warned about by the project's own flags (-Wshadow), and otherwise sound:
// whether the warning stops the build is HEAPPTR_WARNINGS_AS_ERRORS's call.
int twice(int value)
{
    int result = value;
    {
        int value = result;
        result += value;
    }
    return result;
}
