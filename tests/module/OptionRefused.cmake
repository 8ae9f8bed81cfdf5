# Where the module cannot be built, HEAPPTR_BUILD_MODULE=ON says why in one
# line and changes nothing else: the configure prints what it prints without
# the option, but for that line, and the install is the header's alone.
# Run with cmake -P and: SOURCE_DIR, WORK_DIR, GENERATOR, MAKE_PROGRAM, CXX,
# REASON (a pattern of the line), INCLUDEDIR, DATADIR, DATAROOTDIR.
cmake_minimum_required(VERSION 3.21)
include(${CMAKE_CURRENT_LIST_DIR}/../package/Common.cmake)

# The configure's output with the option set to `option`, timings left out.
function(configure option out)
  file(REMOVE_RECURSE "${WORK_DIR}")
  run(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
              "-DCMAKE_CXX_COMPILER=${CXX}" -DHEAPPTR_BUILD_DEMO=OFF -DHEAPPTR_BUILD_TESTS=OFF
              -DHEAPPTR_BUILD_MODULE=${option})
  string(REGEX REPLACE " \\([0-9.]+s\\)" "" output "${output}")
  set(${out} "${output}" PARENT_SCOPE)
endfunction()

configure(OFF without)
configure(ON with)
string(REGEX MATCHALL "HEAPPTR_BUILD_MODULE" mentions "${with}")
list(LENGTH mentions count)
string(REGEX MATCH "[^\n]*HEAPPTR_BUILD_MODULE[^\n]*\n" lines "${with}")
if(NOT count EQUAL 1 OR NOT lines MATCHES "^HEAPPTR_BUILD_MODULE: no module heapptr: ${REASON}[^\n]*\n$")
  fail("the option's answer is not one line matching /${REASON}/:\n${with}")
endif()
string(REPLACE "${lines}" "" rest "${with}")
if(NOT rest STREQUAL without)
  fail("the option changed the configure beyond its line:\n${with}\nagainst, without it:\n${without}")
endif()
install_exactly(
  "${WORK_DIR}" "${WORK_DIR}-prefix" ${INCLUDEDIR}/HeapPtr.h ${DATADIR}/cmake/HeapPtr/HeapPtrConfig.cmake
  ${DATADIR}/cmake/HeapPtr/HeapPtrConfigVersion.cmake ${DATADIR}/cmake/HeapPtr/HeapPtrTargets.cmake
  ${DATAROOTDIR}/doc/HeapPtr/LICENSE ${DATADIR}/pkgconfig/heapptr.pc ${DATADIR}/HeapPtr/debugger/heapptr_gdb.py
  ${DATADIR}/HeapPtr/debugger/heapptr_lldb.py)
finish("the option said why not, in one line: ${lines}")
