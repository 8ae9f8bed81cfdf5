# Installs the build tree into a fresh prefix, for the consumer tests: only
# the header, its licence, its packages and the debugger printers, never the
# samples or the demo.
# Run with cmake -P and BUILD_DIR, PREFIX, INCLUDEDIR, DATADIR and
# DATAROOTDIR (relative); where the build has the module, MODULE_LIBDIR and
# MODULE_CONFIG (the build type). With STAMP, a version,
# BUILD_DIR is first made afresh from SOURCE_DIR as that version's release
# would be, its install rules alone, with GENERATOR, MAKE_PROGRAM and CXX.
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
if(DEFINED STAMP)
  file(REMOVE_RECURSE "${BUILD_DIR}")
  run(COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${BUILD_DIR}" -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
      "-DCMAKE_CXX_COMPILER=${CXX}" -DHEAPPTR_BUILD_DEMO=OFF -DHEAPPTR_BUILD_TESTS=OFF
      -DCMAKE_PROJECT_HeapPtr_INCLUDE=${CMAKE_CURRENT_LIST_DIR}/Stamp.cmake -DHEAPPTR_STAMP=${STAMP})
endif()
set(module_files)
if(MODULE_LIBDIR)
  # CMake names one file by the build type in lower case, the others as given.
  set(config ${MODULE_CONFIG})
  string(TOLOWER "${config}" lower)
  if(config STREQUAL "")
    set(config noconfig)
    set(lower noconfig)
  endif()
  set(cmake_dir ${DATADIR}/cmake/HeapPtr)
  set(module_files
      ${INCLUDEDIR}/heapptr.cppm ${MODULE_LIBDIR}/libHeapPtrModule.a ${cmake_dir}/HeapPtrModuleTargets.cmake
      ${cmake_dir}/HeapPtrModuleTargets-${lower}.cmake ${cmake_dir}/module/cxx-modules-HeapPtrModuleTargets.cmake
      ${cmake_dir}/module/cxx-modules-HeapPtrModuleTargets-${config}.cmake
      ${cmake_dir}/module/target-Module-${config}.cmake)
endif()
install_exactly(
  "${BUILD_DIR}" "${PREFIX}" ${INCLUDEDIR}/HeapPtr.h ${DATADIR}/cmake/HeapPtr/HeapPtrConfig.cmake
  ${DATADIR}/cmake/HeapPtr/HeapPtrConfigVersion.cmake ${DATADIR}/cmake/HeapPtr/HeapPtrTargets.cmake
  ${DATAROOTDIR}/doc/HeapPtr/LICENSE ${DATADIR}/pkgconfig/heapptr.pc ${DATADIR}/HeapPtr/debugger/heapptr_gdb.py
  ${DATADIR}/HeapPtr/debugger/heapptr_lldb.py ${module_files})
finish("installed the header, its licence and its packages into ${PREFIX}")
