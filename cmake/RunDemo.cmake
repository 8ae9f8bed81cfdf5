# Builds the demonstration and runs it in this terminal:
#   cmake -P cmake/RunDemo.cmake
# The program stays in build/demo/demo/ (heapptr_demo), to run again at will;
# the demo preset builds it unoptimised, for the README's gdb session.
# A script rather than a workflow preset, because workflow steps get no
# standard input and the program's pause would end at once. The demo preset
# builds no tests, so this needs only CMake, Ninja and a C++ compiler.
cmake_minimum_required(VERSION 3.21)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
# run(): quiet when a step works, so that the terminal shows the transcript
# alone; the step in words, and all it printed, when it does not. A plain
# script of the tests' support, which needs nothing built.
include(${root}/tests/support/Run.cmake)

# The presets build with Ninja.
include(${root}/cmake/Ninja.cmake)
heapptr_require_ninja("The quick start, which builds with the presets," "${root}")

run(STEP "Configuring the demonstration's build" WORKING_DIRECTORY "${root}"
    COMMAND ${CMAKE_COMMAND} --preset demo)
run(STEP "Building the demonstration" WORKING_DIRECTORY "${root}" COMMAND ${CMAKE_COMMAND} --build --preset demo)

if(CMAKE_HOST_WIN32)
  set(suffix .exe)
endif()
run(STEP "The demonstration" IN_TERMINAL COMMAND "${root}/build/demo/demo/heapptr_demo${suffix}")
