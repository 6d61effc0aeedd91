// Planted: a screen header included from the sound driver.
#include "screen/console.h"
