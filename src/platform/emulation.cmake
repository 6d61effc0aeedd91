# The emulated PC sound hardware (ISA bus, DMA, interrupt controller, Sound
# Blaster) and the host's audio output through SDL2.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

add_library(chortleon_emulation STATIC
  ${CMAKE_SOURCE_DIR}/src/platform/pc/io_port_map.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/dma_page_registers.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/dma_controller.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/pic8259.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/sound_blaster_mixer.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/sound_blaster_output.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/dsp_block_clock.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/sound_blaster_dsp.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/pc/emulated_pc.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/host/sample_ring.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/host/sdl_audio_output.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/host/library_diagnostics.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/host/process_cpu_time.cpp
)
target_include_directories(chortleon_emulation PUBLIC ${CMAKE_SOURCE_DIR}/src)
# The DMA-reachable memory comes from the core, where the driver uses it too.
target_link_libraries(chortleon_emulation PUBLIC chortleon_core PRIVATE PkgConfig::SDL2)
