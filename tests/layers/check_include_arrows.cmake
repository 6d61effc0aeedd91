# Reads every #include "..." in the game's sources and refuses any that
# runs against the arrows between the layers:
#
#   base <- platform <- screen, sound <- game <- main
#
# Inside the platform each front end and each part of the host sees only
# what it builds on: the system parts and the VGA look are shared, the
# front ends never see each other, and only the front-end choice sees them
# both. Above the platform only its seams may be included; the front ends
# and the emulated PC are main's to wire, and of the PC only the PC itself.
#
#   cmake -DSOURCE_DIR=<src> -P check_include_arrows.cmake
#       checks every file under SOURCE_DIR and prints the arrows found;
#   cmake -DSOURCE_DIR=<src> -DLAYER=<layer> -DFILE=<file> -P ...
#       checks one file as if it belonged to that layer.

set(allowed_base base)
set(allowed_platform/seams base platform/seams)
set(allowed_platform/system base platform/seams platform/system)
set(allowed_platform/vga base platform/seams platform/vga)
set(allowed_platform/terminal base platform/seams platform/system platform/vga platform/terminal)
set(allowed_platform/window base platform/seams platform/system platform/vga platform/window)
set(allowed_platform/audio base platform/seams platform/system platform/audio)
set(allowed_platform/front_end_choice base platform/seams platform/system platform/vga
  platform/terminal platform/window platform/front_end_choice)
set(allowed_platform/web base platform/seams platform/vga platform/web)
set(allowed_platform/pc base platform/seams platform/pc)
set(host_folders platform/system platform/vga platform/terminal platform/window platform/audio
  platform/front_end_choice platform/web)
set(allowed_screen base platform/seams screen)
set(allowed_sound base platform/seams sound)
set(allowed_game base platform/seams screen sound game)
set(allowed_main base platform/seams ${host_folders} platform/pc screen sound game main)

# The layer a path inside SOURCE_DIR belongs to ("" for none).
function(layer_of relative out)
  if(relative MATCHES "^platform/(seams|system|vga|terminal|window|audio|front_end_choice|web|pc)/")
    set(${out} platform/${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(relative MATCHES "^(base|screen|sound|game)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(NOT relative MATCHES "/")
    # main.cpp and the files beside it, which only main uses
    set(${out} main PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Refused includes and the arrows seen are gathered as global properties,
# so that every file's check adds to them.
set_property(GLOBAL PROPERTY refused_includes 0)
set_property(GLOBAL PROPERTY include_arrows "")

function(refuse text)
  message("${text}")
  get_property(count GLOBAL PROPERTY refused_includes)
  math(EXPR count "${count} + 1")
  set_property(GLOBAL PROPERTY refused_includes ${count})
endfunction()

# Checks the includes of one file that belongs to the given layer.
function(check_file file layer shown_name)
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  get_filename_component(folder ${file} DIRECTORY)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" included "${line}")
    # An include is looked for beside the file first, then from the roots.
    set(target "")
    if(EXISTS ${folder}/${included})
      get_filename_component(beside ${folder}/${included} ABSOLUTE)
      file(RELATIVE_PATH target ${SOURCE_DIR} ${beside})
    else()
      set(target ${included})
    endif()
    layer_of("${target}" target_layer)
    if(target_layer STREQUAL "")
      if(target MATCHES "^\\.\\./" OR target MATCHES "^/")
        refuse("${shown_name}: includes ${included}, outside the game's sources")
      endif()
      continue()
    endif()
    list(FIND allowed_${layer} ${target_layer} found)
    set(private_chip FALSE)
    if(target_layer STREQUAL "platform/pc" AND NOT layer STREQUAL "platform/pc" AND NOT target STREQUAL "platform/pc/emulated_pc.h")
      set(private_chip TRUE)
    endif()
    if(found EQUAL -1 OR private_chip)
      string(REPLACE ";" ", " may "${allowed_${layer}}")
      if(private_chip)
        set(may "of the emulated PC only platform/pc/emulated_pc.h")
      endif()
      refuse("${shown_name}: includes ${included} (${layer} may include ${may})")
    elseif(NOT target_layer STREQUAL layer)
      set_property(GLOBAL APPEND PROPERTY include_arrows "${layer} -> ${target_layer}")
    endif()
  endforeach()
endfunction()

if(DEFINED FILE)
  get_filename_component(name ${FILE} NAME)
  check_file(${FILE} ${LAYER} "${LAYER}/${name}")
else()
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
  foreach(relative IN LISTS sources)
    layer_of(${relative} layer)
    if(layer STREQUAL "")
      refuse("src/${relative}: in no layer")
      continue()
    endif()
    check_file(${SOURCE_DIR}/${relative} ${layer} "src/${relative}")
  endforeach()
  get_property(arrows GLOBAL PROPERTY include_arrows)
  set(distinct ${arrows})
  list(REMOVE_DUPLICATES distinct)
  list(SORT distinct)
  foreach(arrow IN LISTS distinct)
    set(count 0)
    foreach(seen IN LISTS arrows)
      if(seen STREQUAL arrow)
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
    message("${arrow}: ${count}")
  endforeach()
endif()

get_property(refused GLOBAL PROPERTY refused_includes)
if(refused GREATER 0)
  message(FATAL_ERROR "${refused} includes run against the arrows between the layers")
endif()
