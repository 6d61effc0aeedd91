"""Final shaping of a sound: DC removal, trimming, fades, loudness, and the
quantisation to 8-bit unsigned samples."""

import math

from .dsp import one_pole_highpass
from .loudness import TARGET_LUFS, integrated_loudness

PEAK = 0.88             # highest peak, as a fraction of full scale
MAX_GAIN = 3.0 * PEAK   # limit on how hard quiet, peaky sounds are pushed
LOOK_AHEAD_S = 0.004    # the limiter sees a peak coming this early
RELEASE_S = 0.06        # and lets the gain back up over this long
LEVELLING_TRIES = 8
LEVELLING_CLOSE_LU = 0.1
FADE_S = 0.005          # fade in/out length, long enough to avoid clicks


def trim_silence(xs, fs, rel_threshold=0.02, margin_s=0.01):
    """Cut leading/trailing near-silence (festival pads its output)."""
    peak = max((abs(v) for v in xs), default=0.0)
    if peak == 0.0:
        return xs
    thr = peak * rel_threshold
    first = next(i for i, v in enumerate(xs) if abs(v) > thr)
    last = len(xs) - 1 - next(i for i, v in enumerate(reversed(xs)) if abs(v) > thr)
    m = int(margin_s * fs)
    return xs[max(0, first - m):min(len(xs), last + 1 + m)]


def limited(xs, fs, gain):
    """xs (peak 1) times gain, with a look-ahead limiter holding the peaks
    to PEAK.  The limiter's gain follows the peak envelope (instant attack,
    slow release) so the waveform is turned down smoothly, never clipped."""
    if gain <= PEAK:
        return [v * gain for v in xs]
    mags = [abs(v) for v in xs]
    w = max(1, int(LOOK_AHEAD_S * fs))
    release = math.exp(-1.0 / (RELEASE_S * fs))
    n = len(xs)
    env = 0.0
    out = []
    for i in range(n):
        # window around i, so the gain is already down when a peak arrives
        a = max(mags[max(0, i - w):min(n, i + w + 1)])
        env = a if a > env else max(a, env * release)
        g = gain if gain * env <= PEAK else PEAK / env
        out.append(xs[i] * g)
    return out


def level(xs, fs):
    """Bring the sound to TARGET_LUFS: turn loud sounds down, and push quiet,
    peaky ones up through the limiter, measuring again after each try since
    limiting takes some loudness away."""
    peak = max(abs(v) for v in xs)
    if peak == 0.0:
        raise RuntimeError("silent sound")
    xs = [v / peak for v in xs]
    gain = PEAK
    out = xs
    for _ in range(LEVELLING_TRIES):
        out = limited(xs, fs, gain)
        miss = TARGET_LUFS - integrated_loudness(out, fs)
        if abs(miss) < LEVELLING_CLOSE_LU or gain >= MAX_GAIN:
            break
        gain = min(MAX_GAIN, gain * 10.0 ** (miss / 20.0))
    return out


def finish(xs, fs, trim=False):
    """Remove DC, optionally trim, fade the ends, level the loudness and
    quantise to 8-bit unsigned bytes."""
    xs = one_pole_highpass(xs, 20.0, fs)
    if trim:
        xs = trim_silence(xs, fs)
    if len(xs) % 2:
        xs.append(0.0)  # even length: no RIFF pad byte after the data
    n = len(xs)
    fade = max(1, int(FADE_S * fs))
    for i in range(fade):
        xs[i] *= i / fade
        xs[n - 1 - i] *= i / fade
    xs = level(xs, fs)
    return bytes(min(255, max(0, int(round(128.0 + 127.0 * v)))) for v in xs)


def fade_tail(xs, fs, seconds):
    """Let the end die away over the last seconds (half a cosine), so a
    sound does not stop dead."""
    n = min(len(xs), int(seconds * fs))
    out = list(xs)
    for i in range(n):
        out[len(out) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return out
