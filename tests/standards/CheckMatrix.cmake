# The standards matrix has a cell for every standard the compiler offers
# (OFFERED, each cxx_std_<S> that CMake lists in FEATURES, and each -std= the
# compiler COMPILER, g++ or clang++, lists itself), or, on a cross build
# (CROSS), for the oldest and the newest of them: a matrix that lost one
# would pass unseen, and CMake does not list a standard newer than itself
# (C++26 to CMake 3.25), nor does OFFERED where its probe is wrong. Run with
# cmake -P and: CELLS, OFFERED, FEATURES, CROSS, COMPILER (empty for another
# compiler).
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

set(offered ${OFFERED})
foreach(feature IN LISTS FEATURES)
  if(feature MATCHES "^cxx_std_([0-9]+)$")
    list(APPEND offered ${CMAKE_MATCH_1})
  endif()
endforeach()

# The compiler's own list: g++ prints it in its help, clang++ in the notes
# of its error for a -std= it does not know. Each name it may use, and the
# standard it selects.
set(names c++98 98 c++03 98 c++0x 11 c++11 11 c++1y 14 c++14 14 c++1z 17 c++17 17 c++2a 20 c++20 20 c++2b 23 c++23 23
          c++2c 26 c++26 26)
if(COMPILER)
  set(probe "${CMAKE_CURRENT_BINARY_DIR}/heapptr-standards-probe.cpp")
  file(WRITE "${probe}" "")
  run(ALLOW_FAILURE OUTPUT help COMMAND ${COMPILER} --help=c++)
  run(ALLOW_FAILURE OUTPUT notes COMMAND ${COMPILER} -std=heapptr-no-standard -fsyntax-only "${probe}")
  string(REGEX MATCHALL "(-std=|')c[+][+][0-9][0-9a-z]" listed "${help}${notes}")
  list(TRANSFORM listed REPLACE "^(-std=|')" "")
  list(REMOVE_DUPLICATES listed)
  if(NOT listed)
    fail("${COMPILER} lists no -std=c++ value in its help (g++) or in its notes on an unknown one (clang++)")
  endif()
  foreach(name IN LISTS listed)
    list(FIND names ${name} at)
    if(at EQUAL -1)
      fail("${COMPILER} offers -std=${name}, which this script does not know: add it to the names above, and "
           "its standard to HEAPPTR_EVERY_STANDARD (tests/support/Standards.cmake)")
    else()
      math(EXPR at "${at} + 1")
      list(GET names ${at} standard)
      list(APPEND offered ${standard})
    endif()
  endforeach()
endif()
list(REMOVE_DUPLICATES offered)
# In order of their years: 98 before 11.
set(years)
foreach(standard IN LISTS offered)
  if(standard GREATER 90)
    list(APPEND years 19${standard})
  else()
    list(APPEND years 20${standard})
  endif()
endforeach()
list(SORT years COMPARE NATURAL)
list(TRANSFORM years REPLACE "^..(..)$" "\\1")
if(NOT years)
  fail("the compiler offers no standard")
  finish()
endif()

if(CROSS)
  list(GET years 0 oldest)
  list(GET years -1 newest)
  set(required ${oldest} ${newest})
else()
  set(required ${years})
endif()
foreach(standard IN LISTS required)
  if(NOT standard IN_LIST CELLS)
    fail("the standards matrix has no C++${standard} cell, which the compiler offers (cells: ${CELLS}; "
         "offered: ${years}). Add it to HEAPPTR_EVERY_STANDARD or HEAPPTR_STANDARDS.")
  endif()
endforeach()
finish("the matrix's cells ${CELLS} hold ${required}, of the offered ${years}")
