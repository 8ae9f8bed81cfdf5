include(CMakePackageConfigHelpers)

# Header only, so everything goes under the architecture-independent data
# folder, where 32- and 64-bit consumers alike look.
set(HEAPPTR_CMAKE_DIR ${CMAKE_INSTALL_DATADIR}/cmake/HeapPtr)
set(HEAPPTR_PKGCONFIG_DIR ${CMAKE_INSTALL_DATADIR}/pkgconfig)
# Spelled out: CMAKE_INSTALL_DOCDIR names the top-level project, which is not
# this one when a parent project installs it.
set(HEAPPTR_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/HeapPtr)

install(FILES ${PROJECT_SOURCE_DIR}/pointer/HeapPtr.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${HEAPPTR_DOC_DIR})
install(TARGETS HeapPtr EXPORT HeapPtrTargets)
install(
  EXPORT HeapPtrTargets
  NAMESPACE HeapPtr::
  DESTINATION ${HEAPPTR_CMAKE_DIR})

# The module, when it is built: its interface beside the header, which it
# includes, and its library, for this architecture; a targets file of its
# own, which the package reads with CMake 3.28 and later only. A consumer's
# build compiles the interface again, with its own flags.
set(HEAPPTR_PACKAGE_HAS_MODULE FALSE)
if(TARGET HeapPtrModule)
  set(HEAPPTR_PACKAGE_HAS_MODULE TRUE)
  install(TARGETS HeapPtrModule EXPORT HeapPtrModuleTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
          FILE_SET CXX_MODULES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(
    EXPORT HeapPtrModuleTargets
    NAMESPACE HeapPtr::
    DESTINATION ${HEAPPTR_CMAKE_DIR}
    CXX_MODULES_DIRECTORY module)
endif()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/HeapPtrConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/HeapPtrConfig.cmake INSTALL_DESTINATION ${HEAPPTR_CMAKE_DIR})
# A request for another major version, or for a newer one, is refused. Header
# only: the same package serves 32- and 64-bit consumers alike, unless it
# holds the module's library, which is this build's architecture.
if(HEAPPTR_PACKAGE_HAS_MODULE)
  set(heapptr_architecture)
else()
  set(heapptr_architecture ARCH_INDEPENDENT)
endif()
write_basic_package_version_file(${PROJECT_BINARY_DIR}/HeapPtrConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion ${heapptr_architecture})
install(FILES ${PROJECT_BINARY_DIR}/HeapPtrConfig.cmake ${PROJECT_BINARY_DIR}/HeapPtrConfigVersion.cmake
        DESTINATION ${HEAPPTR_CMAKE_DIR})

# The .pc file finds the prefix from its own folder, so that an install with
# `cmake --install --prefix ANY` is found wherever it went; only folders
# given as absolute paths stay where they were configured.
file(RELATIVE_PATH HEAPPTR_PKGCONFIG_TO_PREFIX /${HEAPPTR_PKGCONFIG_DIR} /)
string(REGEX REPLACE "/$" "" HEAPPTR_PKGCONFIG_TO_PREFIX "${HEAPPTR_PKGCONFIG_TO_PREFIX}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_DATADIR}" OR IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(HEAPPTR_PKGCONFIG_INCLUDEDIR ${CMAKE_INSTALL_FULL_INCLUDEDIR})
else()
  set(HEAPPTR_PKGCONFIG_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/heapptr.pc.in ${PROJECT_BINARY_DIR}/heapptr.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/heapptr.pc DESTINATION ${HEAPPTR_PKGCONFIG_DIR})

# The debugger printers, for a consumer's gdb (`source`) and lldb
# (`command script import`) to load from the install.
install(FILES ${PROJECT_SOURCE_DIR}/debugger/heapptr_gdb.py ${PROJECT_SOURCE_DIR}/debugger/heapptr_lldb.py
        DESTINATION ${CMAKE_INSTALL_DATADIR}/HeapPtr/debugger)
