# The standards matrix has a cell for every standard the compiler offers
# (OFFERED, and each cxx_std_<S> that CMake lists in FEATURES), or, on a
# cross build (CROSS), for the oldest and the newest of them: a matrix that
# lost one would pass unseen. Run with cmake -P and: CELLS, OFFERED,
# FEATURES, CROSS.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

set(offered ${OFFERED})
foreach(feature IN LISTS FEATURES)
  if(feature MATCHES "^cxx_std_([0-9]+)$")
    list(APPEND offered ${CMAKE_MATCH_1})
  endif()
endforeach()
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
