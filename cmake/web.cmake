# The game in a browser: configured with emcmake into build-web/ (see
# scripts/build-web.sh), it makes the static site build-web/site/: the page,
# the game's JavaScript and WebAssembly, and a bundle of jokes.dat, wavs/ and
# the board's glyphs. Only the layers the page runs on are built: no
# terminal, no window, no SDL, no zlib.
set(CHORTLEON_GLYPH_BUNDLE "" CACHE FILEPATH "The board's glyphs, as chortleon-glyph-bundle writes them")
if(NOT EXISTS "${CHORTLEON_GLYPH_BUNDLE}")
  message(FATAL_ERROR "CHORTLEON_GLYPH_BUNDLE must name the glyphs chortleon-glyph-bundle wrote")
endif()
# Debian's emscripten runs its JavaScript optimizer on the node on PATH,
# which finds Debian's acorn only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
set(site ${CMAKE_BINARY_DIR}/site)
set(page ${CMAKE_SOURCE_DIR}/src/platform/web/page)

# ProgramEnd is thrown through the game's waits; emscripten's own exception
# handling is what works together with ASYNCIFY here.
add_compile_options(-fexceptions)

# The measured alternative to ASYNCIFY (bench/web_variants_bench.py), built
# by scripts/build-web-worker.sh into build-web-worker/: main() runs in a
# Web Worker and its waits block that thread with Atomics.wait on shared
# memory. The page must then be served isolated from other origins (COOP and
# COEP headers, scripts/serve-isolated.py), as SharedArrayBuffer needs.
option(CHORTLEON_WEB_WORKER "Run the game in a Web Worker that blocks, not through ASYNCIFY" OFF)
if(CHORTLEON_WEB_WORKER)
  add_compile_options(-pthread)
endif()

chortleon_layer(chortleon_platform_seams SEES base platform/seams LINKS chortleon_base)
add_subdirectory(src/base)
add_subdirectory(src/platform/pc)
# The shared VGA parts the page draws with, without the font files' gzip
# reader: the glyphs come bundled.
chortleon_layer(chortleon_platform_vga SEES base platform/seams platform/vga LINKS chortleon_platform_seams
  SOURCES
  src/platform/vga/blink_timing.cpp
  src/platform/vga/cp437.cpp
  src/platform/vga/utf8_decoding.cpp
  src/platform/vga/vga_renderer.cpp
)
# The system parts the page can use as they are: the files of its own file
# system (the bundle, in memory) and the random source.
chortleon_layer(chortleon_platform_system SEES base platform/seams platform/system LINKS chortleon_platform_seams
  SOURCES
  src/platform/system/host_files.cpp
  src/platform/system/random_source.cpp
)
add_subdirectory(src/platform/web)
add_subdirectory(src/screen)
add_subdirectory(src/sound)
add_subdirectory(src/game)

set(exported_functions _main _chortleon_web_key _chortleon_web_key_value _chortleon_web_key_value_room
  _chortleon_web_hand_over_sound)
if(CHORTLEON_WEB_WORKER)
  list(APPEND exported_functions _chortleon_web_worker_cells _chortleon_web_worker_viewport)
  set(wait_options -pthread -sPROXY_TO_PTHREAD)
  set(environment web,worker)
  # After chortleon_library.js, whose waits it replaces.
  set(wait_library ${page}/chortleon_worker_library.js)
  set(wait_library_option "SHELL:--js-library ${wait_library}")
else()
  # The page's waits that suspend the game; each must be listed, or it traps.
  set(suspending_imports chortleon_page_wait chortleon_page_sleep chortleon_page_audio_finish chortleon_page_store_file)
  list(JOIN suspending_imports "," suspending_imports)
  set(wait_options
    -sASYNCIFY
    # The deepest wait (a sound inside a prompt inside a state of play) needs
    # more than the default 4096 bytes of saved stack.
    -sASYNCIFY_STACK_SIZE=65536
    "-sASYNCIFY_IMPORTS=[${suspending_imports}]")
  set(environment web)
  set(wait_library)
  set(wait_library_option)
endif()
list(JOIN exported_functions "," exported_functions)
set(data ${CMAKE_SOURCE_DIR}/data)

add_executable(chortleon src/web_main.cpp)
target_include_directories(chortleon PRIVATE src)
target_link_libraries(chortleon PRIVATE chortleon_game chortleon_platform_pc chortleon_platform_system chortleon_platform_web)
set_target_properties(chortleon PROPERTIES SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${site}
  LINK_DEPENDS "${page}/chortleon_library.js;${wait_library};${CHORTLEON_GLYPH_BUNDLE};${data}/jokes.dat")
target_link_options(chortleon PRIVATE
  -fexceptions
  ${wait_options}
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=${environment}
  "-sEXPORTED_FUNCTIONS=[${exported_functions}]"
  "-sEXPORTED_RUNTIME_METHODS=[FS,stringToUTF8,addRunDependency,removeRunDependency]"
  # (SHELL: keeps each option with its value: CMake drops repeated options.)
  "SHELL:--js-library ${page}/chortleon_library.js"
  ${wait_library_option}
  "SHELL:--preload-file ${data}/jokes.dat@/game/jokes.dat"
  "SHELL:--preload-file ${data}/wavs@/game/wavs"
  "SHELL:--preload-file ${CHORTLEON_GLYPH_BUNDLE}@/page/vga-glyphs.bin"
)

# The page itself, and the fonts' copyright and licence, which go with the
# glyphs taken from them.
set(page_files chortleon.css chortleon_page.js card_output_worklet.js)
if(CHORTLEON_WEB_WORKER)
  # The page loads the game through the start script, which first checks
  # that the page may share memory with a Worker.
  list(APPEND page_files chortleon_worker_start.js)
  add_custom_command(OUTPUT ${site}/index.html
    COMMAND ${CMAKE_COMMAND} -DINPUT=${page}/index.html -DOUTPUT=${site}/index.html
      -P ${CMAKE_SOURCE_DIR}/cmake/worker_index_page.cmake
    DEPENDS ${page}/index.html ${CMAKE_SOURCE_DIR}/cmake/worker_index_page.cmake VERBATIM)
  set(site_page_files ${site}/index.html)
else()
  list(APPEND page_files index.html)
  set(site_page_files)
endif()
set(font_copyrights /usr/share/doc/console-setup-linux/copyright /usr/share/doc/psf-unifont/copyright)
foreach(file IN LISTS page_files)
  add_custom_command(OUTPUT ${site}/${file} COMMAND ${CMAKE_COMMAND} -E copy ${page}/${file} ${site}/${file}
    DEPENDS ${page}/${file})
  list(APPEND site_page_files ${site}/${file})
endforeach()
string(REPLACE ";" "|" copyright_inputs "${font_copyrights}")
add_custom_command(OUTPUT ${site}/fonts-copyright.txt
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${site}/fonts-copyright.txt "-DINPUTS=${copyright_inputs}"
    -P ${CMAKE_SOURCE_DIR}/cmake/join_font_copyrights.cmake
  DEPENDS ${font_copyrights} ${CMAKE_SOURCE_DIR}/cmake/join_font_copyrights.cmake VERBATIM)
add_custom_target(chortleon_site_page ALL DEPENDS ${site_page_files} ${site}/fonts-copyright.txt)
