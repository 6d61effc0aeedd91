# The emulated ISA bus, its chips and the host audio output.
add_executable(chortleon_emulation_tests
  platform/conventional_memory_test.cpp
  platform/io_port_map_test.cpp
  platform/unclaimed_ports_test.cpp
  platform/dma_controller_test.cpp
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
  platform/psf_font_test.cpp
  platform/vga_font_test.cpp
  platform/vga_renderer_test.cpp
  platform/window_layout_test.cpp
  platform/blink_timing_test.cpp
  platform/true_colour_test.cpp
)
target_link_libraries(chortleon_vga_tests PRIVATE chortleon_platform chortleon_test_support ZLIB::ZLIB GTest::gtest_main)
gtest_discover_tests(chortleon_vga_tests DISCOVERY_TIMEOUT 60)
