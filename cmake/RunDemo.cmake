# Builds the demonstration and runs it in this terminal:
#   cmake -P cmake/RunDemo.cmake
# The program stays in build/demo/demo/ (heapptr_demo), to run again at will;
# the demo preset builds it unoptimised, for the README's gdb session.
# A script rather than a workflow preset, because workflow steps get no
# standard input and the program's pause would end at once. The demo preset
# builds no tests, so this needs only CMake, Ninja and a C++ compiler.
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

# Quiet when it works, so that the terminal shows the transcript alone; the
# whole output, and the step in words, when it does not. execute_process
# gives a number for an exit status and words for a signal.
function(step description)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${root}" RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result STREQUAL "0")
    list(JOIN ARGN " " command)
    message("${output}")
    message(FATAL_ERROR "${description} failed (${command}: ${result}).")
  endif()
endfunction()

# The presets build with Ninja; without it CMake's own errors end in a
# misleading one about the compiler.
find_program(ninja NAMES ninja-build ninja samu NAMES_PER_DIR NO_CACHE)
if(NOT ninja)
  message(FATAL_ERROR "The quick start builds with Ninja, and there is none on the PATH. Install it (on Debian: "
                      "apt-get install ninja-build) and run this again, or build and run the demonstration "
                      "without presets, as the README's quick start without presets does, in ${root}:\n"
                      "  cmake -S . -B build/plain -DHEAPPTR_BUILD_TESTS=OFF\n"
                      "  cmake --build build/plain --target heapptr_demo\n"
                      "  build/plain/demo/heapptr_demo")
endif()

step("Configuring the demonstration's build" ${CMAKE_COMMAND} --preset demo)
step("Building the demonstration" ${CMAKE_COMMAND} --build --preset demo)

if(CMAKE_HOST_WIN32)
  set(suffix .exe)
endif()
execute_process(COMMAND "${root}/build/demo/demo/heapptr_demo${suffix}" RESULT_VARIABLE result)
if(NOT result MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The demonstration ended abnormally: ${result}.")
elseif(NOT result EQUAL 0)
  message(FATAL_ERROR "The demonstration ended with status ${result}.")
endif()
