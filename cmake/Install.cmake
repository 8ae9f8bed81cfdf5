include(CMakePackageConfigHelpers)

set(HEAPPTR_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/HeapPtr)

install(FILES ${PROJECT_SOURCE_DIR}/pointer/HeapPtr.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(TARGETS HeapPtr EXPORT HeapPtrTargets)
install(
  EXPORT HeapPtrTargets
  NAMESPACE HeapPtr::
  DESTINATION ${HEAPPTR_CMAKE_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/HeapPtrConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/HeapPtrConfig.cmake INSTALL_DESTINATION ${HEAPPTR_CMAKE_DIR})
# Header only: the same package serves 32- and 64-bit consumers alike.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/HeapPtrConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES ${PROJECT_BINARY_DIR}/HeapPtrConfig.cmake ${PROJECT_BINARY_DIR}/HeapPtrConfigVersion.cmake
        DESTINATION ${HEAPPTR_CMAKE_DIR})
