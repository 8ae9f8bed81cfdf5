# Given as CMAKE_PROJECT_HeapPtr_INCLUDE, read just after project(): the
# project as it would be released at version HEAPPTR_STAMP (MAJOR.MINOR.PATCH),
# for the tests of the package's version rule.
if(NOT HEAPPTR_STAMP MATCHES "^([0-9]+)\\.([0-9]+)\\.([0-9]+)$")
  message(FATAL_ERROR "HEAPPTR_STAMP is \"${HEAPPTR_STAMP}\", not MAJOR.MINOR.PATCH")
endif()
foreach(prefix IN ITEMS PROJECT HeapPtr CMAKE_PROJECT)
  set(${prefix}_VERSION ${HEAPPTR_STAMP})
  set(${prefix}_VERSION_MAJOR ${CMAKE_MATCH_1})
  set(${prefix}_VERSION_MINOR ${CMAKE_MATCH_2})
  set(${prefix}_VERSION_PATCH ${CMAKE_MATCH_3})
endforeach()
