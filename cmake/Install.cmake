# Installs the two libraries with their headers, as the CMake package VUXPrt.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(include_destination ${CMAKE_INSTALL_INCLUDEDIR}/VUXPrt)
set(package_destination ${CMAKE_INSTALL_LIBDIR}/cmake/VUXPrt)

set_target_properties(VUXPrt PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS VUXPrt VUXHost EXPORT VUXPrt INCLUDES DESTINATION ${include_destination})
install(DIRECTORY ${VUXPRT_FOLDERS} DESTINATION ${include_destination} FILES_MATCHING PATTERN *.h)

# The host's workings stay behind: they show the third-party libraries that it is built on.
install(
  DIRECTORY host
  DESTINATION ${include_destination}
  FILES_MATCHING
  PATTERN *.h
  REGEX "/host/canvas/drawing/(Cairo|Canvas)" EXCLUDE
  REGEX "/host/canvas/svg/Svg(Builder|Color|Context|Document|PathData|Style|Syntax|TileImage)" EXCLUDE
  REGEX "/host/(clipping/algorithms|images/codecs|windows/(backends|gdi|shell|system))$" EXCLUDE
  REGEX "/host/scene/offscreen/(FaceBuffer|HalfSpaces|Picture|RasterRender|Sources)" EXCLUDE
  REGEX "/host/xml/DomTree" EXCLUDE)

install(EXPORT VUXPrt NAMESPACE VUXPrt:: FILE VUXPrtConfig.cmake DESTINATION ${package_destination})
write_basic_package_version_file(VUXPrtConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VUXPrtConfigVersion.cmake DESTINATION ${package_destination})
