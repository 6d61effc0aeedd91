# Filled in with the tests of the emulated ISA bus.
