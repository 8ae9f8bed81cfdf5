# The test step of a consumer project that ctest --build-and-test has built:
# runs its PROGRAM (through EMULATOR on a cross build) and, given BUILD_DIR
# and PREFIX, installs the project, which must install its program alone
# (at BINDIR/NAME): a subproject's install rules stay out of it.
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
run_consumer("${PROGRAM}")
if(BUILD_DIR)
  get_filename_component(name "${PROGRAM}" NAME)
  install_exactly("${BUILD_DIR}" "${PREFIX}" ${BINDIR}/${name})
  finish("the consumer made deep copies; its install holds its program and nothing of HeapPtr")
else()
  finish("the consumer made deep copies")
endif()
