"""Integrated loudness of a mono signal in LUFS, as EBU R128 measures it
(ITU-R BS.1770): K-weighting, 400 ms blocks every 100 ms, an absolute gate
at -70 LUFS and a relative gate 10 LU below the ungated level.

The two K-weighting biquads are worked out for the signal's own rate from
their analogue prototypes, so 11025 and 22050 Hz are weighted alike."""

import math

SHELF_HZ, SHELF_DB, SHELF_Q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
HIGHPASS_HZ, HIGHPASS_Q = 38.13547087602444, 0.5003270373238773
BLOCK_S = 0.4
STEP_S = 0.1
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
TARGET_LUFS = -15.0       # every sound file is levelled to this
LOUDNESS_SPREAD_LU = 3.0  # the most the files may differ from one another
SILENCE = -120.0  # what a signal with no energy at all reads as


def _biquad(xs, b, a):
    y1 = y2 = x1 = x2 = 0.0
    out = []
    for x in xs:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def k_weight(xs, fs):
    """The high shelf (head's acoustic effect) then the low cut (RLB)."""
    k = math.tan(math.pi * SHELF_HZ / fs)
    vh = 10.0 ** (SHELF_DB / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / SHELF_Q + k * k
    shelf_b = [(vh + vb * k / SHELF_Q + k * k) / a0, 2.0 * (k * k - vh) / a0,
               (vh - vb * k / SHELF_Q + k * k) / a0]
    shelf_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / SHELF_Q + k * k) / a0]
    k = math.tan(math.pi * HIGHPASS_HZ / fs)
    a0 = 1.0 + k / HIGHPASS_Q + k * k
    cut_a = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / HIGHPASS_Q + k * k) / a0]
    return _biquad(_biquad(xs, shelf_b, shelf_a), [1.0, -2.0, 1.0], cut_a)


def _lufs(mean_square):
    return -0.691 + 10.0 * math.log10(mean_square) if mean_square > 0.0 else SILENCE


def block_powers(weighted, fs):
    """Mean square of every 400 ms block, one starting each 100 ms.  A sound
    shorter than one block (the key-press splat) is measured as one block."""
    block = int(round(BLOCK_S * fs))
    step = int(round(STEP_S * fs))
    squares = [v * v for v in weighted]
    if len(squares) <= block:
        return [sum(squares) / max(1, len(squares))]
    powers = []
    for start in range(0, len(squares) - block + 1, step):
        powers.append(sum(squares[start:start + block]) / block)
    return powers


def integrated_loudness(xs, fs):
    """LUFS of float samples in -1..1 at rate fs."""
    powers = block_powers(k_weight(xs, fs), fs)
    above = [p for p in powers if _lufs(p) > ABSOLUTE_GATE]
    if not above:
        return SILENCE
    gate = _lufs(sum(above) / len(above)) + RELATIVE_GATE
    kept = [p for p in above if _lufs(p) > gate]
    return _lufs(sum(kept) / len(kept))


def loudness_of_bytes(data, fs):
    """LUFS of 8-bit unsigned samples (silence = 128)."""
    return integrated_loudness([(b - 128) / 128.0 for b in data], fs)
