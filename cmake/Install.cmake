# Installs the two libraries with their headers, as the CMake package VUXPrt.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(include_destination ${CMAKE_INSTALL_INCLUDEDIR}/VUXPrt)
set(package_destination ${CMAKE_INSTALL_LIBDIR}/cmake/VUXPrt)

set_target_properties(VUXPrt PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS VUXPrt VUXHost EXPORT VUXPrt INCLUDES DESTINATION ${include_destination})
install(DIRECTORY host ${VUXPRT_FOLDERS} DESTINATION ${include_destination} FILES_MATCHING PATTERN *.h)

install(EXPORT VUXPrt NAMESPACE VUXPrt:: FILE VUXPrtConfig.cmake DESTINATION ${package_destination})
write_basic_package_version_file(VUXPrtConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VUXPrtConfigVersion.cmake DESTINATION ${package_destination})
