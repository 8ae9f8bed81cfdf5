# Every C++ block of the README is either a compiled file's text, marked
# <!-- example: FILE --> (FILE relative to ROOT), or marked <!-- fragment -->
# as a piece of code on purpose; any other comment just before a block is a
# mistyped marker. So what the README shows is what the suite compiles and
# runs. Run with cmake -P and: README, ROOT.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)

heapptr_readme_blocks("${README}" block)
set(examples 0)
foreach(index RANGE 1 ${block_COUNT})
  if(block_COUNT EQUAL 0)
    break()
  endif()
  set(marker "${block_${index}_MARKER}")
  set(where "${README}:${block_${index}_LINE}")
  if(marker MATCHES "^<!-- example: ([^ ]+) -->$")
    set(path "${CMAKE_MATCH_1}")
    math(EXPR examples "${examples} + 1")
    if(NOT EXISTS "${ROOT}/${path}" OR IS_DIRECTORY "${ROOT}/${path}")
      fail("${where}: the block's file ${path} does not exist")
    else()
      file(READ "${ROOT}/${path}" actual)
      if(NOT block_${index}_TEXT STREQUAL actual)
        fail("${where}: the block differs from ${path}")
      endif()
    endif()
  elseif(marker MATCHES "^<!--")
    # The quick start's blocks are the commands scripts/check.sh runs; the
    # debugger sessions and the guided tour are run by tests/debugger/, the
    # lifetime chart read by tests/demo/, the raw pointers' blocks checked by
    # its sanitizer and valgrind runs, the module's route without CMake run by
    # tests/module/, the install run by ReadmeInstall.cmake.
    if(NOT marker MATCHES
       "^<!-- (fragment|transcript|lifetime chart|quick start|quick start without presets|gdb session|gdb session with the printer|lldb session|guided tour|raw pointers transcript|raw pointers report|module without CMake|install) -->$")
      fail("${where}: ${marker} is no marker: <!-- example: FILE --> or <!-- fragment -->")
    endif()
  elseif(block_${index}_LANGUAGE STREQUAL "cpp")
    fail("${where}: a C++ block that is neither <!-- example: FILE --> nor <!-- fragment -->")
  endif()
endforeach()
if(examples EQUAL 0)
  fail("no example blocks found in ${README}")
endif()
finish("${examples} README blocks match their files; every C++ block is one of them or a fragment")
