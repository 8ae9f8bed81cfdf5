# MSVC leaves __cplusplus at 199711L unless told otherwise and states its
# standard in _MSVC_LANG. Without MSVC at hand, the header is preprocessed as
# C++98 by this compiler with MSVC's _MSVC_LANG set, and the version macros it
# defines are read back.
# Run with cmake -P and: CXX, CXX_FLAGS (the build's), HEADER, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

# macro, _MSVC_LANG ("-" for not set), value expected. The header undefines
# its attribute macro, so "release" reads the attribute release() is given.
set(rows
    "HEAPPTR_CPP11 - 0"
    "HEAPPTR_CPP11 199711L 0"
    "HEAPPTR_CPP11 201402L 1"
    "HEAPPTR_CPP11 201703L 1"
    "release 201402L __attribute__((warn_unused_result))"
    "release 201703L [[nodiscard]]")

separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(row IN LISTS rows)
  separate_arguments(row UNIX_COMMAND "${row}")
  list(GET row 0 macro)
  list(GET row 1 msvcLang)
  list(GET row 2 expected)
  set(define "")
  if(NOT msvcLang STREQUAL "-")
    set(define -D_MSVC_LANG=${msvcLang})
  endif()
  set(dumpMacros -dM)
  if(macro STREQUAL "release")
    set(dumpMacros "")
  endif()
  run(STEP "preprocessing with _MSVC_LANG ${msvcLang}" OUTPUT macros ERROR errors WORKING_DIRECTORY ${WORK_DIR}
      COMMAND ${CXX} ${flags} -std=c++98 ${define} -x c++ -E ${dumpMacros} ${HEADER})
  if(macro STREQUAL "release")
    if(macros MATCHES "\n *([^\n]*[^ \n]) +T\\* release\\(\\)")
      set(actual "${CMAKE_MATCH_1}")
    else()
      set(actual "(no release)")
    endif()
  elseif(macros MATCHES "#define ${macro} ([^\n]*)")
    set(actual "${CMAKE_MATCH_1}")
  else()
    set(actual "(not defined)")
  endif()
  if(NOT actual STREQUAL expected)
    fail("The header misreads MSVC's language version: ${macro} with _MSVC_LANG ${msvcLang}: ${actual}, "
         "expected ${expected}")
  endif()
endforeach()
finish("the header reads MSVC's language version from _MSVC_LANG")
