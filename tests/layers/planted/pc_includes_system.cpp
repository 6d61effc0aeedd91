// Planted: the emulated PC reaching the host's files past the seams.
#include "platform/system/host_files.h"
