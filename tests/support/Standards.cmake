# The standards this project is tested at, and the one test of which of them
# a compiler offers: used by the standards matrix (tests/standards), the
# include-cost tests (tests/include), the strict consumer
# (tests/package/strict) and bench/include-cost.sh.
#
# A standard CMake knows for the compiler (cxx_std_<S> in
# CMAKE_CXX_COMPILE_FEATURES) is offered, with CMake's flag. One it does not
# know yet (C++26 to CMake 3.25) is offered when the compiler, taking GCC's
# options, accepts one of its spellings: the final name, then the provisional
# one.
#
# heapptr_offered_standards(<out>)
#   The offered standards, oldest first.
# heapptr_standard_flag(<standard> <out>)
#   The flag that selects an offered standard (empty for one not offered).
# heapptr_use_standard(<target> <standard>)
#   Builds the target at the standard, without extensions: through CMake's
#   CXX_STANDARD where CMake knows it, with the compiler's own flag otherwise.
#
# As a script, for the shell: prints "<standard> <flag>" for each standard,
# the flag "-" for one that the compiler CXX (a list: the command and its
# options) does not offer.
#   cmake "-DCXX=clang++;-stdlib=libc++" -DWORK_DIR=/tmp -P tests/support/Standards.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.21)
endif()
include_guard(GLOBAL)

set(HEAPPTR_EVERY_STANDARD 98 11 14 17 20 23 26)
# Before their names were settled: C++23 was c++2b (clang++ 14), C++26 c++2c.
set(heapptr_spellings_23 c++23 c++2b)
set(heapptr_spellings_26 c++26 c++2c)

# The compiler's own flag for the standard, or empty: what it accepts on an
# empty translation unit. `compiler` is the command and its options.
function(heapptr_probe_standard standard compiler work_dir out)
  set(spellings c++${standard})
  if(DEFINED heapptr_spellings_${standard})
    set(spellings ${heapptr_spellings_${standard}})
  endif()
  set(probe "${work_dir}/heapptr-standard-probe.cpp")
  file(WRITE "${probe}" "int main() { return 0; }\n")
  foreach(spelling IN LISTS spellings)
    execute_process(COMMAND ${compiler} -std=${spelling} -fsyntax-only "${probe}" RESULT_VARIABLE result
                    OUTPUT_QUIET ERROR_QUIET)
    if(result STREQUAL "0")
      set(${out} -std=${spelling} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${out} "" PARENT_SCOPE)
endfunction()

# In a project: each standard's flag, measured once and kept for the run.
function(heapptr_standard_flag standard out)
  get_property(known GLOBAL PROPERTY heapptr_flag_${standard} SET)
  if(NOT known)
    set(flag "")
    if(cxx_std_${standard} IN_LIST CMAKE_CXX_COMPILE_FEATURES)
      set(flag "${CMAKE_CXX${standard}_STANDARD_COMPILE_OPTION}")
      if(flag STREQUAL "")
        # The compiler's default standard, which needs no flag.
        set(flag "(default)")
      endif()
    elseif(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
      separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
      heapptr_probe_standard(${standard} "${CMAKE_CXX_COMPILER};${flags}" "${CMAKE_BINARY_DIR}/CMakeFiles" flag)
    endif()
    set_property(GLOBAL PROPERTY heapptr_flag_${standard} "${flag}")
  endif()
  get_property(flag GLOBAL PROPERTY heapptr_flag_${standard})
  if(flag STREQUAL "(default)")
    set(flag "")
  endif()
  set(${out} "${flag}" PARENT_SCOPE)
endfunction()

function(heapptr_offered_standards out)
  set(offered)
  foreach(standard IN LISTS HEAPPTR_EVERY_STANDARD)
    heapptr_standard_flag(${standard} flag)
    get_property(flag GLOBAL PROPERTY heapptr_flag_${standard})
    if(NOT flag STREQUAL "")
      list(APPEND offered ${standard})
    endif()
  endforeach()
  set(${out} ${offered} PARENT_SCOPE)
endfunction()

function(heapptr_use_standard target standard)
  if(cxx_std_${standard} IN_LIST CMAKE_CXX_COMPILE_FEATURES)
    set_target_properties(${target} PROPERTIES CXX_STANDARD ${standard} CXX_STANDARD_REQUIRED ON
                                               CXX_EXTENSIONS OFF)
  else()
    heapptr_standard_flag(${standard} flag)
    if(flag STREQUAL "")
      message(FATAL_ERROR "${target}: ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} offers no C++${standard}")
    endif()
    target_compile_options(${target} PRIVATE ${flag})
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT CXX OR NOT WORK_DIR)
    message(FATAL_ERROR "Run with cmake -DCXX=<compiler and options> -DWORK_DIR=<folder> -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  set(lines "")
  foreach(standard IN LISTS HEAPPTR_EVERY_STANDARD)
    heapptr_probe_standard(${standard} "${CXX}" "${WORK_DIR}" flag)
    if(NOT flag)
      set(flag -)
    endif()
    string(APPEND lines "${standard} ${flag}\n")
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
endif()
