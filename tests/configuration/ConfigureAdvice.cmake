# A configure that cannot go on says what to do, first. CASE says what is
# missing:
#   GoogleTest  the project configured with GoogleTest unfindable (disabled,
#               which find_package reports as it does a package not there);
#   Ninja       the PATH mirrored without Ninja, then the project configured
#               for Ninja as every preset is, and the quick start's script run
#               on a stand-in project: each must stop before anything else
#               fails, with its advice. The same PATH with Ninja put back
#               configures, so that Ninja is all the mirror lacks.
# Run with cmake -P and: CASE, SOURCE_DIR, WORK_DIR, CXX; for GoogleTest also
# GENERATOR and MAKE_PROGRAM, the build's own.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Readme.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Ninja.cmake)

# The COMMAND must fail, and its output, line breaks aside, hold each text
# that SAYS lists; `output` is left with it, for more checks.
function(refused description)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;SAYS")
  run(ALLOW_FAILURE RESULT result COMMAND ${arg_COMMAND})
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  set(missing "")
  foreach(text IN LISTS arg_SAYS)
    string(FIND "${flat}" "${text}" at)
    if(at EQUAL -1)
      string(APPEND missing "\n  ${text}")
    endif()
  endforeach()
  if(result EQUAL 0)
    fail("${description}: it succeeded, and must not: ${arg_COMMAND}\n${output}")
    finish()
  elseif(missing)
    fail("${description} failed (${result}) without saying:${missing}\n${output}")
    finish()
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

if(CASE STREQUAL "GoogleTest")
  refused(
    "Configuring without GoogleTest"
    COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G "${GENERATOR}"
            "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX}" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
    SAYS "apt-get install libgtest-dev" "-DHEAPPTR_GTEST_FROM_SOURCE=ON" "-DHEAPPTR_GTEST_SOURCE_DIR="
         "-DHEAPPTR_BUILD_TESTS=OFF" "the demo preset")
  finish("Without GoogleTest the configure says what to do")
  return()
elseif(NOT CASE STREQUAL "Ninja")
  fail("CASE is \"${CASE}\": GoogleTest or Ninja")
  finish()
endif()

# The PATH without Ninja: a folder that holds it is replaced by a mirror of
# everything else in it, so that the compiler finds its assembler and linker
# as before.
set(path "")
set(index 0)
string(REPLACE ":" ";" folders "$ENV{PATH}")
foreach(folder IN LISTS folders)
  set(found "")
  foreach(name IN LISTS HEAPPTR_NINJA_NAMES)
    if(EXISTS "${folder}/${name}" AND NOT IS_DIRECTORY "${folder}/${name}")
      set(found "${folder}/${name}")
    endif()
  endforeach()
  if(NOT found)
    list(APPEND path "${folder}")
    continue()
  endif()
  set(ninja "${found}")
  set(mirror "${WORK_DIR}/path/${index}")
  math(EXPR index "${index} + 1")
  file(MAKE_DIRECTORY "${mirror}")
  file(GLOB programs RELATIVE "${folder}" "${folder}/*")
  # A name with a bracket (the program [) would split the list wrongly.
  string(REGEX REPLACE "[^;]*[][][^;]*" "" programs "${programs}")
  foreach(program IN LISTS programs)
    if(NOT program STREQUAL "" AND NOT program IN_LIST HEAPPTR_NINJA_NAMES AND NOT IS_DIRECTORY "${folder}/${program}")
      file(CREATE_LINK "${folder}/${program}" "${mirror}/${program}" SYMBOLIC)
    endif()
  endforeach()
  list(APPEND path "${mirror}")
endforeach()
if(NOT ninja)
  fail("No Ninja on the PATH ($ENV{PATH}), so its absence proves nothing")
  finish()
endif()
list(JOIN path ":" path)
set(ENV{PATH} "${path}")

# Both give the README's route without presets, as it stands there.
heapptr_readme_block("${SOURCE_DIR}/README.md" "quick start without presets" route)
string(STRIP "${route}" route)
string(REPLACE "\n" ";" route "${route}")

# The advice comes before project(), so CMake's misleading second error
# never does.
refused(
  "Configuring for Ninja without it"
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/build" -G Ninja "-DCMAKE_CXX_COMPILER=${CXX}"
  SAYS "apt-get install ninja-build" "CMAKE_MAKE_PROGRAM" ${route})
if(output MATCHES "CMAKE_CXX_COMPILER not set")
  fail("The advice came after CMake's own errors:\n${output}")
endif()

# The quick start's script, on a stand-in project, must stop before it
# configures.
set(root "${WORK_DIR}/quickstart")
file(COPY "${SOURCE_DIR}/cmake/RunDemo.cmake" "${SOURCE_DIR}/cmake/Ninja.cmake" DESTINATION "${root}/cmake")
file(COPY "${SOURCE_DIR}/tests/support/Run.cmake" DESTINATION "${root}/tests/support")
file(COPY "${SOURCE_DIR}/CMakePresets.json" DESTINATION "${root}")
file(WRITE "${root}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.21)\nproject(StandIn LANGUAGES NONE)\n")
refused("The quick start without Ninja" COMMAND ${CMAKE_COMMAND} -P "${root}/cmake/RunDemo.cmake"
        SAYS "apt-get install ninja-build" ${route})
if(EXISTS "${root}/build")
  fail("The quick start configured before it said Ninja was missing:\n${output}")
endif()

# The control: with Ninja back on the same PATH, the project configures.
file(MAKE_DIRECTORY "${WORK_DIR}/ninja")
file(CREATE_LINK "${ninja}" "${WORK_DIR}/ninja/ninja" SYMBOLIC)
set(ENV{PATH} "${WORK_DIR}/ninja:${path}")
run(STEP "the control, with Ninja back" COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}/control" -G Ninja
    "-DCMAKE_CXX_COMPILER=${CXX}" -DHEAPPTR_BUILD_TESTS=OFF -DHEAPPTR_BUILD_DEMO=OFF)
finish("Without Ninja the configure and the quick start say what to do")
