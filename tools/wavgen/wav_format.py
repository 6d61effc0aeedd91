"""The one WAV layout the game plays: RIFF/WAVE with the canonical 44-byte
header and no other chunks, PCM, mono, 8-bit unsigned, at one of two rates."""

import struct

LOW_RATE = 11025
HIGH_RATE = 22050
ALLOWED_RATES = (LOW_RATE, HIGH_RATE)

HEADER_FORMAT = "<4sI4s4sIHHIIHH4sI"
HEADER_SIZE = 44


def write_wav(path, fs, data):
    """Write the canonical PCM header followed by the samples."""
    header = struct.pack(
        HEADER_FORMAT,
        b"RIFF", 36 + len(data), b"WAVE",
        b"fmt ", 16, 1, 1, fs, fs, 1, 8,
        b"data", len(data))
    assert len(header) == HEADER_SIZE
    with open(path, "wb") as f:
        f.write(header)
        f.write(data)
