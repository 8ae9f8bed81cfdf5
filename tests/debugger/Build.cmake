# A build of the demo that the debugger tests share, made once per run by
# a fixture's setup rather than by each of them: BUILD quick-start, a copy of
# the sources (a clone's worth, in WORK_DIR/HeapPtr) with the quick start's
# build in it (cmake/RunDemo.cmake: the demo preset, Debug); or BUILD
# RelWithDebInfo, the demo alone optimised, in WORK_DIR. Run with cmake -P
# and: BUILD, SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
if(BUILD STREQUAL "quick-start")
  set(root "${WORK_DIR}/HeapPtr")
  heapptr_copy_sources("${SOURCE_DIR}" "${root}")
  run(STEP "the quick start's build" WORKING_DIRECTORY "${root}" INPUT_FILE /dev/null
      COMMAND ${CMAKE_COMMAND} -P cmake/RunDemo.cmake)
  set(program "${root}/build/demo/demo/heapptr_demo")
else()
  run(STEP "the demo's ${BUILD} build" COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DCMAKE_BUILD_TYPE=${BUILD}
                                              -DHEAPPTR_BUILD_TESTS=OFF -DHEAPPTR_INSTALL=OFF)
  run(STEP "the demo's ${BUILD} build" COMMAND ${CMAKE_COMMAND} --build "${WORK_DIR}" --target heapptr_demo)
  file(GLOB_RECURSE program "${WORK_DIR}/demo/heapptr_demo")
endif()
if(NOT EXISTS "${program}")
  fail("the ${BUILD} build made no heapptr_demo in ${WORK_DIR}")
endif()
finish("the demo's ${BUILD} build, for the debugger tests: ${program}")
