"""Final shaping of a sound: DC removal, trimming, loudness, fades, and the
quantisation to 8-bit unsigned samples."""

import math

from .dsp import one_pole_highpass

PEAK = 0.88        # target peak as a fraction of full scale
TARGET_RMS = 0.25  # loudness aimed for (before the final peak scaling)
MAX_BOOST = 3.0    # limit on how hard quiet sounds are pushed
FADE_S = 0.005     # fade in/out length, long enough to avoid clicks


def trim_silence(xs, fs, rel_threshold=0.02, margin_s=0.01):
    """Cut leading/trailing near-silence (espeak pads its output)."""
    peak = max((abs(v) for v in xs), default=0.0)
    if peak == 0.0:
        return xs
    thr = peak * rel_threshold
    first = next(i for i, v in enumerate(xs) if abs(v) > thr)
    last = len(xs) - 1 - next(i for i, v in enumerate(reversed(xs)) if abs(v) > thr)
    m = int(margin_s * fs)
    return xs[max(0, first - m):min(len(xs), last + 1 + m)]


def even_out(xs, fs):
    """Bring quiet, peaky sounds closer in loudness to the rest: boost the
    signal and let a look-ahead limiter hold the peaks down.  The gain follows
    the peak envelope (instant attack, slow release) so the waveform is
    turned down smoothly rather than clipped."""
    peak = max(abs(v) for v in xs)
    xs = [v / peak for v in xs]
    rms = math.sqrt(sum(v * v for v in xs) / len(xs))
    boost = min(MAX_BOOST, TARGET_RMS / rms)
    if boost <= 1.05:
        return xs
    mags = [abs(v) for v in xs]
    w = max(1, int(0.004 * fs))
    release = math.exp(-1.0 / (0.06 * fs))
    n = len(xs)
    env = 0.0
    out = []
    for i in range(n):
        # window around i, so the gain is already down when a peak arrives
        a = max(mags[max(0, i - w):min(n, i + w + 1)])
        env = a if a > env else max(a, env * release)
        g = boost if boost * env <= 1.0 else 1.0 / env
        out.append(xs[i] * g)
    return out


def finish(xs, fs, trim=False):
    """Remove DC, optionally trim, even out loudness, fade the ends,
    normalise the peak and quantise to 8-bit unsigned bytes."""
    xs = one_pole_highpass(xs, 20.0, fs)
    if trim:
        xs = trim_silence(xs, fs)
    xs = even_out(xs, fs)
    if len(xs) % 2:
        xs.append(0.0)  # even length: no RIFF pad byte after the data
    n = len(xs)
    fade = max(1, int(FADE_S * fs))
    for i in range(fade):
        xs[i] *= i / fade
        xs[n - 1 - i] *= i / fade
    peak = max(abs(v) for v in xs)
    if peak == 0.0:
        raise RuntimeError("silent sound")
    g = 127.0 * PEAK / peak
    return bytes(min(255, max(0, int(round(128.0 + g * v)))) for v in xs)


def fade_tail(xs, fs, seconds):
    """Let the end die away over the last seconds (half a cosine), so a
    sound does not stop dead."""
    n = min(len(xs), int(seconds * fs))
    out = list(xs)
    for i in range(n):
        out[len(out) - n + i] *= 0.5 + 0.5 * math.cos(math.pi * (i + 1) / n)
    return out
