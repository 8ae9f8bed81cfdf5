# A test that cannot run here (heapptr_add_skipped_test) shows as skipped,
# and fails where HEAPPTR_CI is set, as .ci/run sets it, but not for CI=true
# alone, which hosted CI services set for every project: a stand-in project
# registers one through tests/Testing.cmake, and CTest runs it in each
# environment. Run with cmake -P and: SOURCE_DIR, WORK_DIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../support/Run.cmake)

file(REMOVE_RECURSE "${WORK_DIR}")
file(WRITE "${WORK_DIR}/CMakeLists.txt"
     "cmake_minimum_required(VERSION 3.21)\nproject(StandIn LANGUAGES NONE)\nenable_testing()\n"
     "include([[${SOURCE_DIR}/tests/Testing.cmake]])\n"
     "heapptr_add_skipped_test(Probe.NeedsATool \"probe-tool not found (Debian: probe-tool)\")\n")
run(COMMAND ${CMAKE_COMMAND} -S "${WORK_DIR}" -B "${WORK_DIR}/build")

#   environment      verdict
set(cases
    "-"              skipped
    "CI=true"        skipped
    "HEAPPTR_CI=1"   failed)
while(cases)
  list(POP_FRONT cases environment verdict)
  set(unset --unset=HEAPPTR_CI --unset=CI)
  set(described "with ${environment}")
  if(environment STREQUAL "-")
    set(environment)
    set(described "with neither HEAPPTR_CI nor CI set")
  endif()
  run(ALLOW_FAILURE RESULT status WORKING_DIRECTORY "${WORK_DIR}/build"
      COMMAND ${CMAKE_COMMAND} -E env ${unset} ${environment} ${CMAKE_CTEST_COMMAND} --output-on-failure)
  if(output MATCHES "Probe.NeedsATool [.]*[*]+Skipped" AND status EQUAL 0)
    set(seen skipped)
  elseif(output MATCHES "Probe.NeedsATool [.]*[*]+Failed" AND NOT status EQUAL 0
         AND output MATCHES "Add the package to the list in .ci/run")
    set(seen failed)
  else()
    set(seen "neither skipped nor failed with the reason")
  endif()
  if(NOT seen STREQUAL verdict)
    fail("${described}: the test is ${seen}, not ${verdict} (ctest: ${status}):\n${output}")
  endif()
endwhile()
finish("a test that cannot run is skipped, and fails with HEAPPTR_CI set alone")
