# Holds the header to what including it may cost, in non-blank preprocessed
# lines over a translation unit that includes <cassert> alone: with NDEBUG at
# most 200; with assertions on, at most a fifth of what <memory> costs.
# Run with cmake -P and: CXX, FLAGS, STANDARD, INCLUDE, SOURCES, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
separate_arguments(flags UNIX_COMMAND "${FLAGS}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# The non-blank lines that SOURCE.cpp preprocesses to, NDEBUG set by DEFINE
# (-DNDEBUG or -UNDEBUG, after the build's flags, which may set it).
function(preprocessed_lines result source define)
  set(output "${WORK_DIR}/${source}${define}.ii")
  execute_process(
    COMMAND "${CXX}" ${flags} ${STANDARD} ${define} "-I${INCLUDE}" -E -P "${SOURCES}/${source}.cpp"
    OUTPUT_FILE "${output}"
    ERROR_VARIABLE error
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CXX} ${STANDARD} ${define} could not preprocess ${source}.cpp:\n${error}")
  endif()
  file(READ "${output}" text)
  # Blank lines out, then every line but its newline: what is left counts them.
  string(REGEX REPLACE "[ \t\r]+" "" text "${text}")
  string(REGEX REPLACE "\n\n+" "\n" text "\n${text}\n")
  string(REGEX REPLACE "[^\n]+" "" text "${text}")
  string(LENGTH "${text}" lines)
  math(EXPR lines "${lines} - 1")
  set(${result} ${lines} PARENT_SCOPE)
endfunction()

preprocessed_lines(cassert Cassert -DNDEBUG)
preprocessed_lines(header HeapPtr -DNDEBUG)
math(EXPR cost "${header} - ${cassert}")
message(STATUS "${STANDARD}, NDEBUG: <cassert> ${cassert} lines, with HeapPtr.h ${header}: HeapPtr.h costs ${cost}")
if(cost GREATER 200)
  message(SEND_ERROR "With NDEBUG, including HeapPtr.h costs ${cost} lines, over the limit of 200")
endif()

preprocessed_lines(cassert Cassert -UNDEBUG)
preprocessed_lines(header HeapPtr -UNDEBUG)
preprocessed_lines(memory UniquePtr -UNDEBUG)
math(EXPR cost "${header} - ${cassert}")
math(EXPR memory_cost "${memory} - ${cassert}")
math(EXPR limit "${memory_cost} / 5")
message(STATUS "${STANDARD}, assertions on: <cassert> ${cassert} lines, with HeapPtr.h ${header}, with <memory> "
               "${memory}: HeapPtr.h costs ${cost}, <memory> ${memory_cost}")
if(cost GREATER limit)
  message(SEND_ERROR "With assertions on, including HeapPtr.h costs ${cost} lines, "
                     "over a fifth of what <memory> costs (${memory_cost} / 5 = ${limit})")
endif()
