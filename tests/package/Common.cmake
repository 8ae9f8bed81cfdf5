# What the consumer scripts share. Each reports through fail(), and the
# script ends with finish().
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

# Runs a consumer program (through EMULATOR, a list, on a cross build), which
# must say that its copies were deep.
function(run_consumer program)
  run(COMMAND ${EMULATOR} ${program})
  # Windows writes its end of line as CRLF.
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT output STREQUAL "deep copies\n")
    fail("${program} printed: ${output}")
  endif()
endfunction()

# Installs a build tree into a fresh prefix, which must then hold exactly the
# files listed, relative to it.
function(install_exactly build_dir prefix)
  file(REMOVE_RECURSE "${prefix}")
  run(COMMAND ${CMAKE_COMMAND} --install "${build_dir}" --prefix "${prefix}")
  file(GLOB_RECURSE installed RELATIVE "${prefix}" "${prefix}/*")
  list(SORT installed)
  set(expected ${ARGN})
  list(SORT expected)
  if(NOT installed STREQUAL expected)
    fail("${build_dir} installed: ${installed}\nexpected: ${expected}")
  endif()
endfunction()
