# Holds the header to what including it may cost, in non-blank preprocessed
# lines over a translation unit that includes <cassert> alone. The limits,
# here alone (bench/include-cost.sh reads them from here too):
set(heapptr_ndebug_limit 200) # with NDEBUG, at most this many lines
set(heapptr_memory_fraction 5) # with assertions on, at most <memory>'s cost over this
# Run with cmake -P and: CXX, FLAGS, STANDARD (the flag), INCLUDE, SOURCES,
# WORK_DIR; and REPORT=ON to print the counts and limits on one line, tab
# separated, instead of holding the header to them:
#   <cassert> HeapPtr <memory> with NDEBUG, the same with assertions on, then
#   the two limits.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The non-blank lines that SOURCE.cpp preprocesses to, NDEBUG set by DEFINE
# (-DNDEBUG or -UNDEBUG, after the build's flags, which may set it), and any
# further options after it.
function(preprocessed_lines result source define)
  set(preprocessed "${WORK_DIR}/${result}.ii")
  run(STEP "${CXX} ${STANDARD} ${define} ${ARGN}, preprocessing ${source}.cpp," OUTPUT_FILE "${preprocessed}"
      ERROR error COMMAND "${CXX}" ${flags} ${STANDARD} ${define} ${ARGN} "-I${INCLUDE}" -E -P "${SOURCES}/${source}.cpp")
  file(READ "${preprocessed}" text)
  # Blank lines out, then every line but its newline: what is left counts them.
  string(REGEX REPLACE "[ \t\r]+" "" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "\n${text}\n")
  string(REGEX REPLACE "[^\n]+" "" text "${text}")
  string(LENGTH "${text}" lines)
  math(EXPR lines "${lines} - 1")
  set(${result} ${lines} PARENT_SCOPE)
endfunction()

foreach(define IN ITEMS -DNDEBUG -UNDEBUG)
  foreach(unit IN ITEMS Cassert HeapPtr UniquePtr)
    preprocessed_lines(${unit}${define} ${unit} ${define})
  endforeach()
endforeach()
math(EXPR cost "${HeapPtr-DNDEBUG} - ${Cassert-DNDEBUG}")
math(EXPR checked_cost "${HeapPtr-UNDEBUG} - ${Cassert-UNDEBUG}")
math(EXPR memory_cost "${UniquePtr-UNDEBUG} - ${Cassert-UNDEBUG}")
math(EXPR memory_limit "${memory_cost} / ${heapptr_memory_fraction}")

if(REPORT)
  set(line)
  foreach(count IN ITEMS ${Cassert-DNDEBUG} ${HeapPtr-DNDEBUG} ${UniquePtr-DNDEBUG} ${Cassert-UNDEBUG}
                         ${HeapPtr-UNDEBUG} ${UniquePtr-UNDEBUG} ${heapptr_ndebug_limit} ${memory_limit})
    string(APPEND line "${count}\t")
  endforeach()
  string(REGEX REPLACE "\t$" "\n" line "${line}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${line}")
  return()
endif()

message(STATUS "${STANDARD}, NDEBUG: <cassert> ${Cassert-DNDEBUG} lines, with HeapPtr.h ${HeapPtr-DNDEBUG}: "
               "HeapPtr.h costs ${cost}")
if(cost GREATER heapptr_ndebug_limit)
  fail("With NDEBUG, including HeapPtr.h costs ${cost} lines, over the limit of ${heapptr_ndebug_limit}")
endif()
# Under NDEBUG with each request for hardening, which keeps the empty-access
# checks: the same limit.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Hardening.cmake)
foreach(request IN LISTS heapptr_hardening_requests)
  list(TRANSFORM heapptr_hardening_${request} PREPEND -D OUTPUT_VARIABLE definitions)
  foreach(unit IN ITEMS Cassert HeapPtr)
    preprocessed_lines(${unit}-${request} ${unit} -DNDEBUG ${definitions})
  endforeach()
  math(EXPR hardened_cost "${HeapPtr-${request}} - ${Cassert-${request}}")
  list(JOIN definitions " " definitions)
  message(STATUS "${STANDARD}, NDEBUG ${definitions}: <cassert> ${Cassert-${request}} lines, with HeapPtr.h "
                 "${HeapPtr-${request}}: HeapPtr.h costs ${hardened_cost}")
  if(hardened_cost GREATER heapptr_ndebug_limit)
    fail("With NDEBUG ${definitions}, including HeapPtr.h costs ${hardened_cost} lines, over the limit of "
         "${heapptr_ndebug_limit}")
  endif()
endforeach()
message(STATUS "${STANDARD}, assertions on: <cassert> ${Cassert-UNDEBUG} lines, with HeapPtr.h ${HeapPtr-UNDEBUG}, "
               "with <memory> ${UniquePtr-UNDEBUG}: HeapPtr.h costs ${checked_cost}, <memory> ${memory_cost}")
if(checked_cost GREATER memory_limit)
  fail("With assertions on, including HeapPtr.h costs ${checked_cost} lines, over 1/${heapptr_memory_fraction} "
       "of what <memory> costs (${memory_cost} / ${heapptr_memory_fraction} = ${memory_limit})")
endif()
finish("HeapPtr.h is within its include-cost limits at ${STANDARD}")
