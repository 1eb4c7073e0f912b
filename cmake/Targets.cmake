# The kinds of target the project is made of. Each takes every source below the calling folder.

function(vux_folder_sources out)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  if(NOT sources)
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    set(sources ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One folder of libVUXHost.so. The arguments are the pkg-config modules it is built on; they stay private to it.
function(vux_add_host_folder name)
  vux_folder_sources(sources)
  add_library(host_${name} OBJECT ${sources})
  target_include_directories(host_${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ARGN)
    pkg_check_modules(host_${name}_modules REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
    target_link_libraries(host_${name} PRIVATE PkgConfig::host_${name}_modules)
  endif()
  target_link_libraries(VUXHost PRIVATE host_${name})
endfunction()

# One folder of libVUXPrt.so. It sees the host's headers and nothing else.
function(vux_add_library_folder name)
  vux_folder_sources(sources)
  add_library(${name} OBJECT ${sources})
  target_link_libraries(${name} PUBLIC VUXHost)
  target_compile_definitions(${name} PRIVATE VUXPRT_BUILDING)
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden)
endfunction()
