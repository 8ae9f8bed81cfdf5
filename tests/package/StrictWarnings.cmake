# The warnings of a consumer that is strict about what it includes, as
# errors, for g++ and clang++ (cmake/WarningFlags.cmake): included by the
# consumer projects, or given to them as CMAKE_PROJECT_INCLUDE, so that their
# compiler checks stay unwarned. In script mode it only sets
# heapptr_strict_warnings, for CMAKE_CXX_COMPILER_ID.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/WarningFlags.cmake)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(heapptr_strict_warnings ${heapptr_warning_flags} ${heapptr_strict_gnu_extras} -Werror)
elseif(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(heapptr_strict_warnings ${heapptr_strict_clang_flags} -Werror)
else()
  set(heapptr_strict_warnings)
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
  add_compile_options(${heapptr_strict_warnings})
endif()
