// Says what compiled it, as the compiler's and the library's own macros name
// them, and fails unless that is what the build names in its arguments
// (compiler=<ID>[ <major>], library=<name>): a preset that names clang++ 19
// or libc++ would otherwise build and pass as well with clang++ 14 or the
// system's library.
#include <cstddef> // the library's configuration macros
#include <cstdio>
#include <cstring>
#include <string>

namespace
{

std::string compiler()
{
#if defined(__clang__)
    return "Clang " + std::to_string(__clang_major__);
#elif defined(__GNUC__)
    return "GNU " + std::to_string(__GNUC__);
#elif defined(_MSC_VER)
    return "MSVC " + std::to_string(_MSC_VER);
#else
    return "unknown";
#endif
}

std::string library()
{
#if defined(_LIBCPP_VERSION)
    return "libc++";
#elif defined(__GLIBCXX__)
    return "libstdc++";
#elif defined(_MSVC_STL_VERSION)
    return "MSVC STL";
#else
    return "unknown";
#endif
}

// "Clang" takes any version of it, "Clang 19" that one alone.
bool matches(const std::string& actual, const std::string& expected)
{
    return actual == expected || actual.compare(0, expected.size() + 1, expected + " ") == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string built[] = {compiler(), library()};
    const char* const keys[] = {"compiler=", "library="};
    bool ok = argc > 1;
    for (int index = 1; index < argc; ++index)
    {
        const std::string argument = argv[index];
        bool known = false;
        for (std::size_t key = 0; key < 2; ++key)
        {
            const std::size_t length = std::strlen(keys[key]);
            if (argument.compare(0, length, keys[key]) != 0)
                continue;
            known = true;
            const std::string expected = argument.substr(length);
            const bool same = matches(built[key], expected);
            std::printf("%s%s, %s %s\n", keys[key], built[key].c_str(),
                        same ? "as expected:" : "NOT the expected", expected.c_str());
            ok = ok && same;
        }
        if (!known)
        {
            std::printf("unknown argument %s: compiler=<ID>[ <major>] or library=<name>\n",
                        argv[index]);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
