# Builds the demonstration and runs it in this terminal:
#   cmake -P cmake/RunDemo.cmake
# A script rather than a workflow preset, because workflow steps get no
# standard input and the program's pause would end at once.
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)

foreach(step IN ITEMS "--preset;demo" "--build;--preset;demo")
  execute_process(COMMAND ${CMAKE_COMMAND} ${step} WORKING_DIRECTORY "${root}" RESULT_VARIABLE result
                  OUTPUT_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake ${step} failed (${result})")
  endif()
endforeach()

execute_process(COMMAND "${root}/build/demo/demo/heapptr_demo" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the demonstration ended with status ${result}")
endif()
