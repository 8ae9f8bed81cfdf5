# The header's helper macros end with it, whatever it was compiled for: a
# consumer may use those names. Only its include guard and HEAPPTR_CPP11,
# which stays for code that asks, are left defined. The header is
# preprocessed with each configuration that selects other macros, and every
# HEAPPTR_ macro still defined after it is named.
# Inputs: CXX, CXX_FLAGS (the build's), HEADER, WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

set(kept HEAPPTR_H HEAPPTR_CPP11)
separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(MAKE_DIRECTORY "${WORK_DIR}")
foreach(configuration IN ITEMS "-std=c++98 -UNDEBUG" "-std=c++98 -DNDEBUG" "-std=c++20 -UNDEBUG"
                               "-std=c++20 -UNDEBUG -fno-rtti" "-std=c++20 -DNDEBUG")
  separate_arguments(options UNIX_COMMAND "${configuration}")
  run(STEP "preprocessing the header with ${configuration}" WORKING_DIRECTORY "${WORK_DIR}"
      COMMAND ${CXX} ${flags} ${options} -x c++ -E -dM "${HEADER}")
  string(REGEX MATCHALL "#define HEAPPTR_[A-Za-z0-9_]+" defined "${output}")
  list(TRANSFORM defined REPLACE "^#define " "")
  list(REMOVE_ITEM defined ${kept})
  if(defined)
    list(JOIN defined ", " defined)
    fail("With ${configuration}, HeapPtr.h leaves defined: ${defined}")
  endif()
endforeach()
finish("HeapPtr.h leaves only ${kept} defined")
