# MSVC states RTTI in _CPPRTTI, not in GCC's __GXX_RTTI. Without MSVC at
# hand, a copy of a polymorphic HeapPtr is preprocessed by this compiler with
# its own RTTI off and MSVC's macro set or not, and the slicing check is known
# by its message in the output.
#
# Inputs: CXX, CXX_FLAGS (the build's), INCLUDE_DIR (the header's), SOURCE,
# WORK_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

# flags, whether the check is there. The first row shows that the message is
# found where the compiler's own RTTI turns the check on.
set(rows
    "-UNDEBUG|on"
    "-UNDEBUG -fno-rtti|off"
    "-UNDEBUG -fno-rtti -D_CPPRTTI|on")
set(message "a copy would slice")

separate_arguments(flags UNIX_COMMAND "${CXX_FLAGS}")
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 shown)
  list(GET row 1 expected)
  separate_arguments(rowFlags UNIX_COMMAND "${shown}")
  run(STEP "preprocessing with ${shown}" OUTPUT preprocessed ERROR errors WORKING_DIRECTORY ${WORK_DIR}
      COMMAND ${CXX} ${flags} -std=c++98 ${rowFlags} -I${INCLUDE_DIR} -E ${SOURCE})
  string(FIND "${preprocessed}" "${message}" at)
  if(at EQUAL -1)
    set(actual off)
  else()
    set(actual on)
  endif()
  if(NOT actual STREQUAL expected)
    fail("The header misreads RTTI: with ${shown} the slicing check (\"${message}\") is ${actual}, expected ${expected}")
  endif()
endforeach()
finish("the slicing check follows _CPPRTTI as it does the compiler's own RTTI")
