# Filled in with the emulated ISA bus and the host audio output.
