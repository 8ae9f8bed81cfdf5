# Builds and runs the consumer project that adds this source tree with
# add_subdirectory. Run with cmake -P and:
#   SOURCE_DIR, WORK_DIR, CONSUMER_DIR, GENERATOR, CXX, CXX_FLAGS,
#   and for a cross build TOOLCHAIN and EMULATOR (a list)
file(REMOVE_RECURSE "${WORK_DIR}")

include(${CMAKE_CURRENT_LIST_DIR}/Consumer.cmake)

set(configure ${CMAKE_COMMAND} -S "${CONSUMER_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}"
              "-DHEAPPTR_SOURCE_DIR=${SOURCE_DIR}" "-DCMAKE_CXX_COMPILER=${CXX}" "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(TOOLCHAIN)
  list(APPEND configure "-DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}")
endif()
run(${configure})
build_and_run_consumer("${WORK_DIR}")
message(STATUS "a project that adds the source tree builds with strict warnings")
