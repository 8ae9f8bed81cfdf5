# What both consumer tests share: running a step, and building and running a
# configured consumer, which must print "deep copies".

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "failed (${result}): ${ARGN}\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

# EMULATOR runs the consumer on a cross build; empty otherwise.
function(build_and_run_consumer build_dir)
  run(${CMAKE_COMMAND} --build "${build_dir}")
  file(GLOB consumer "${build_dir}/consumer" "${build_dir}/consumer.exe")
  run(${EMULATOR} ${consumer})
  # Windows writes its end of line as CRLF.
  string(REPLACE "\r\n" "\n" output "${output}")
  if(NOT output STREQUAL "deep copies\n")
    message(FATAL_ERROR "consumer printed: ${output}")
  endif()
endfunction()
