# The emulated ISA bus, its chips and the host audio output.
add_executable(chortleon_emulation_tests
  platform/conventional_memory_test.cpp
  platform/io_port_map_test.cpp
  platform/unclaimed_ports_test.cpp
  platform/dma_controller_test.cpp
  platform/dsp_block_clock_test.cpp
  platform/sound_blaster_dsp_test.cpp
  platform/emulated_card_playback_test.cpp
  platform/sample_ring_test.cpp
  platform/sdl_audio_output_test.cpp
  platform/library_diagnostics_test.cpp
)
target_link_libraries(chortleon_emulation_tests PRIVATE chortleon_platform chortleon_test_support GTest::gtest_main)
gtest_discover_tests(chortleon_emulation_tests DISCOVERY_TIMEOUT 60)

# The window's VGA text look: console fonts, the code page 437 font, the
# board's pixels, blink, the layout and the terminal's exact colours.
add_executable(chortleon_vga_tests
  platform/gzip_file_test.cpp
  platform/psf_font_test.cpp
  platform/vga_font_test.cpp
  platform/vga_renderer_test.cpp
  platform/window_layout_test.cpp
  platform/blink_timing_test.cpp
  platform/true_colour_test.cpp
)
target_link_libraries(chortleon_vga_tests PRIVATE chortleon_platform chortleon_test_support ZLIB::ZLIB GTest::gtest_main)
gtest_discover_tests(chortleon_vga_tests DISCOVERY_TIMEOUT 60)

# The window: its front-end choice, its keys, and the window itself drawn
# through SDL's offscreen video driver and read back.
add_executable(chortleon_window_tests
  platform/front_end_test.cpp
  platform/window_keys_test.cpp
  platform/window_console_test.cpp
)
# Linked with SDL to hand the window events: the window loads the same library.
pkg_check_modules(SDL2_FOR_TESTS REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(chortleon_window_tests PRIVATE chortleon_platform GTest::gtest_main PkgConfig::SDL2_FOR_TESTS)
gtest_discover_tests(chortleon_window_tests DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT SDL_VIDEODRIVER=offscreen)

# The score save against a write() of the test's own that stops short or is
# interrupted; kept apart so that no other test writes through it.
add_executable(chortleon_interrupted_writes_tests platform/interrupted_writes_test.cpp)
target_link_libraries(chortleon_interrupted_writes_tests PRIVATE chortleon_test_support GTest::gtest_main)
gtest_discover_tests(chortleon_interrupted_writes_tests DISCOVERY_TIMEOUT 60)
