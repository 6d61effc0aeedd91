# The emulated PC sound hardware (ISA bus, DMA, interrupt controller, Sound
# Blaster) and the host's audio output through SDL2.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

add_library(chortleon_emulation STATIC
  ${CMAKE_SOURCE_DIR}/src/platform/host_monotonic_clock.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/io_port_map.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/dma_page_registers.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/dma_controller.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pic8259.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sound_blaster_mixer.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sound_blaster_output.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/dsp_block_clock.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sound_blaster_dsp.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/emulated_pc.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sample_ring.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/sdl_audio_output.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/library_diagnostics.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/process_cpu_time.cpp
)
target_include_directories(chortleon_emulation PUBLIC ${CMAKE_SOURCE_DIR}/src)
# The DMA-reachable memory comes from the core, where the driver uses it too.
target_link_libraries(chortleon_emulation PUBLIC chortleon_core PRIVATE PkgConfig::SDL2)
