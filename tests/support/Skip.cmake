# The command of a test that cannot run on this machine (tests/Testing.cmake,
# heapptr_add_skipped_test): it prints why, which CTest reads as a skip. With
# HEAPPTR_CI set, as .ci/run sets it, it fails: CI must run every test, and
# a tool it lacks is a package missing from .ci/run's list. CI=true, which
# hosted CI services set for everyone, does not count: a fork's own CI may
# well lack the optional tools. Run with cmake -P and: REASON.
cmake_minimum_required(VERSION 3.21)
if("$ENV{HEAPPTR_CI}")
  message(FATAL_ERROR "HEAPPTR_CI is set, and this test cannot run: ${REASON}. "
                      "Add the package to the list in .ci/run.")
endif()
message("${REASON}: not run here")
