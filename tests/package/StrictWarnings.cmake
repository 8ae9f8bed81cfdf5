# The warnings of a consumer that is strict about what it includes, as
# errors, for g++ and clang++: included by the consumer projects, or given to
# them as CMAKE_PROJECT_INCLUDE, so that their compiler checks stay unwarned.
# In script mode it only sets heapptr_strict_warnings, for CMAKE_CXX_COMPILER_ID.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(heapptr_strict_warnings
      -Wall
      -Wextra
      -Wpedantic
      -Wshadow
      -Wconversion
      -Wsign-conversion
      -Wold-style-cast
      -Wuseless-cast
      -Wzero-as-null-pointer-constant
      -Wnon-virtual-dtor
      -Wcast-qual
      -Wundef
      -Wredundant-decls
      -Wextra-semi
      -Werror)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(heapptr_strict_warnings -Weverything -Wno-c++98-compat -Wno-c++98-compat-pedantic -Wno-padded -Werror)
else()
  set(heapptr_strict_warnings)
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_compile_options(${heapptr_strict_warnings})
endif()
