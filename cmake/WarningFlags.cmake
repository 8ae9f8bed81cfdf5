# The warning flags, in one place, for g++ and clang++ (which take GCC's):
# the project's own targets are built with heapptr_warning_flags (see
# Warnings.cmake); a consumer that is strict about what it includes
# (tests/package) adds the extras below, and the header compiles without a
# warning under both. A plain list, so that a script or another project can
# include this file.
set(heapptr_warning_flags
    -Wall
    -Wextra
    -Wpedantic
    -Wshadow
    -Wconversion
    -Wsign-conversion
    -Wold-style-cast
    -Wnon-virtual-dtor)
# The strict consumer's g++ flags: the list above and these.
set(heapptr_strict_gnu_extras
    -Wuseless-cast
    -Wzero-as-null-pointer-constant
    -Wcast-qual
    -Wundef
    -Wredundant-decls
    -Wextra-semi)
# The strict consumer's clang++ flags: every warning there is, less those
# about C++98 compatibility (which the header keeps by design) and padding.
set(heapptr_strict_clang_flags -Weverything -Wno-c++98-compat -Wno-c++98-compat-pedantic -Wno-padded)
