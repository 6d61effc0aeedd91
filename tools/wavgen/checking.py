"""Checks existing sound files against the WAV layout, the length limits and
the common loudness."""

import os
import struct

from .loudness import LOUDNESS_SPREAD_LU, TARGET_LUFS, loudness_of_bytes
from .sounds import SOUNDS
from .wav_format import ALLOWED_RATES, HEADER_FORMAT, HEADER_SIZE

MAX_SPLAT_S = 0.15  # key-press sound must stay this short
MAX_LEN_S = 1.6     # no sound may be longer than this
MAX_PEAK = 0.95     # headroom left below the rails
MIN_PEAK = 0.25     # a level sound that peaks lower has lost its body


def check_file(path):
    """Return (rate, duration, peak fraction, loudness, problems list)."""
    problems = []
    with open(path, "rb") as f:
        blob = f.read()
    if len(blob) < HEADER_SIZE:
        return None, 0.0, 0.0, None, ["shorter than a 44-byte header"]
    (riff, riff_size, wave_id, fmt_id, fmt_len, fmt_tag, channels, rate,
     byte_rate, block_align, bits, data_id, data_len) = struct.unpack(
        HEADER_FORMAT, blob[:HEADER_SIZE])
    expect = [
        (riff == b"RIFF", "no RIFF id"),
        (wave_id == b"WAVE", "not WAVE"),
        (fmt_id == b"fmt ", "first chunk is not fmt"),
        (fmt_len == 16, "fmt chunk length %d, not 16" % fmt_len),
        (fmt_tag == 1, "format %d, not PCM" % fmt_tag),
        (channels == 1, "%d channels" % channels),
        (rate in ALLOWED_RATES, "rate %d" % rate),
        (byte_rate == rate, "byteRate %d != rate" % byte_rate),
        (block_align == 1, "blockAlign %d" % block_align),
        (bits == 8, "%d bits per sample" % bits),
        (data_id == b"data", "second chunk is not data"),
        (data_len == len(blob) - HEADER_SIZE, "data length %d but %d bytes follow header"
         % (data_len, len(blob) - HEADER_SIZE)),
        (riff_size == len(blob) - 8, "RIFF size %d, file %d" % (riff_size, len(blob))),
    ]
    problems += [msg for ok, msg in expect if not ok]
    data = blob[HEADER_SIZE:]
    if not data or rate not in ALLOWED_RATES:
        return rate, 0.0, 0.0, None, problems + ["no samples"]
    dur = len(data) / rate
    peak = max(abs(b - 128) for b in data) / 127.0
    if not MIN_PEAK <= peak <= MAX_PEAK:
        problems.append("peak %.2f outside %.2f..%.2f" % (peak, MIN_PEAK, MAX_PEAK))
    lufs = loudness_of_bytes(data, rate)
    if abs(lufs - TARGET_LUFS) > LOUDNESS_SPREAD_LU / 2:
        problems.append("loudness %.1f LUFS, more than %.1f LU off %.1f"
                        % (lufs, LOUDNESS_SPREAD_LU / 2, TARGET_LUFS))
    clipped = sum(1 for b in data if b in (0, 255))
    if clipped:
        problems.append("%d samples at the rails" % clipped)
    if abs(data[0] - 128) > 2 or abs(data[-1] - 128) > 2:
        problems.append("ends not faded to silence (%d, %d)" % (data[0], data[-1]))
    return rate, dur, peak, lufs, problems


def check(outdir):
    """Describe every expected file in outdir; 0 when all are sound."""
    bad = 0
    total = 0
    levels = []
    print("%-13s %6s %7s %5s %6s" % ("file", "rate", "seconds", "peak", "LUFS"))
    for name, _ in SOUNDS:
        path = os.path.join(outdir, name + ".wav")
        if not os.path.exists(path):
            print("%-13s MISSING" % (name + ".wav"))
            bad += 1
            continue
        total += os.path.getsize(path)
        rate, dur, peak, lufs, problems = check_file(path)
        if lufs is not None:
            levels.append(lufs)
        limit = MAX_SPLAT_S if name == "splat" else MAX_LEN_S
        if dur >= limit:
            problems.append("%.3f s is not under %.2f s" % (dur, limit))
        print("%-13s %6s %7.3f %5.2f %6.1f %s" % (
            name + ".wav", rate, dur, peak, TARGET_LUFS if lufs is None else lufs,
            "ok" if not problems else "; ".join(problems)))
        bad += bool(problems)
    extra = sorted(set(f for f in os.listdir(outdir) if f.endswith(".wav"))
                   - set(n + ".wav" for n, _ in SOUNDS))
    for f in extra:
        print("%-13s unexpected file" % f)
    if levels:
        print("loudness %.1f to %.1f LUFS, spread %.1f LU (at most %.1f)"
              % (min(levels), max(levels), max(levels) - min(levels), LOUDNESS_SPREAD_LU))
    print("total %d bytes; %s" % (total, "all ok" if not bad else "%d bad" % bad))
    return 0 if not bad else 1
