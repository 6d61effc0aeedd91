# Each layer of the game is its own library, and each compiles against an
# include root of its own: a folder in the build tree that holds links to
# the source folders the layer may include from, and to nothing else. An
# include of a header from a layer above it is then not found, and the
# build stops there.
#
#   base <- platform <- screen, sound <- game <- main
#
# Above the platform only its seams (the interfaces) are reachable; the
# host and the emulated PC are for main, the tools and the tests.

function(chortleon_include_root name)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  foreach(folder IN LISTS ARGN)
    set(link ${root}/${folder})
    get_filename_component(parent ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  set(${name}_include_root ${root} PARENT_SCOPE)
endfunction()

# A layer's library over the sources given, with its include root (the
# folders it may include from) and the layers it links.
function(chortleon_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "SOURCES;SEES;LINKS")
  chortleon_include_root(${target} ${layer_SEES})
  if(layer_SOURCES)
    add_library(${target} STATIC ${layer_SOURCES})
    target_include_directories(${target} PUBLIC ${${target}_include_root})
    target_link_libraries(${target} PUBLIC ${layer_LINKS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${${target}_include_root})
    target_link_libraries(${target} INTERFACE ${layer_LINKS})
  endif()
endfunction()
