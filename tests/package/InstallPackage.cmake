# Installs the build tree into a fresh prefix, for the consumer tests: only
# the header, its licence and its packages, never the samples or the demo.
# Run with cmake -P and BUILD_DIR, PREFIX, INCLUDEDIR, DATADIR and
# DATAROOTDIR (relative).
include(${CMAKE_CURRENT_LIST_DIR}/Common.cmake)
install_exactly(
  "${BUILD_DIR}" "${PREFIX}" ${INCLUDEDIR}/HeapPtr.h ${DATADIR}/cmake/HeapPtr/HeapPtrConfig.cmake
  ${DATADIR}/cmake/HeapPtr/HeapPtrConfigVersion.cmake ${DATADIR}/cmake/HeapPtr/HeapPtrTargets.cmake
  ${DATAROOTDIR}/doc/HeapPtr/LICENSE ${DATADIR}/pkgconfig/heapptr.pc)
finish("installed the header, its licence and its packages into ${PREFIX}")
