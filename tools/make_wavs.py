#!/usr/bin/env python3
"""Generate the game's sound effects into data/wavs/.

Every sound is synthesised here: the non-speech effects from plain maths and
a seeded random generator, the spoken lines by running espeak-ng and sox and
then processing their output in Python.  espeak-ng and sox are needed only to
regenerate the files, never to build the game.

Output format (what the Sound Blaster playback code expects): RIFF/WAVE with
the canonical 44-byte header and no other chunks, PCM, mono, 8-bit unsigned
samples (silence = 128), 11025 or 22050 Hz.

Usage:
    tools/make_wavs.py [OUTDIR]            write all files (default data/wavs)
    tools/make_wavs.py --check [OUTDIR]    verify and describe existing files
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib
from array import array

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUTDIR = os.path.normpath(os.path.join(SCRIPT_DIR, "..", "data", "wavs"))

LOW_RATE = 11025
HIGH_RATE = 22050
ALLOWED_RATES = (LOW_RATE, HIGH_RATE)

PEAK = 0.88        # target peak as a fraction of full scale
TARGET_RMS = 0.25  # loudness aimed for (before the final peak scaling)
MAX_BOOST = 3.0    # limit on how hard quiet sounds are pushed
FADE_S = 0.005     # fade in/out length, long enough to avoid clicks
MAX_SPLAT_S = 0.15  # key-press sound must stay this short
MAX_LEN_S = 2.0     # no sound may be longer than this

TWO_PI = 2.0 * math.pi


def rng_for(name):
    """A generator seeded from the sound's name, so output does not depend on
    the order in which sounds are made."""
    return random.Random(zlib.crc32(name.encode("ascii")))


# ---------------------------------------------------------------------------
# Small DSP building blocks (lists of floats in -1..1)
# ---------------------------------------------------------------------------

class Resonator:
    """Two-pole resonator with unity gain at DC (Klatt style).  Coefficients
    can be changed every sample for moving formants."""

    def __init__(self, fs):
        self.fs = fs
        self.y1 = 0.0
        self.y2 = 0.0
        self.a = self.b = self.c = 0.0
        self.freq = self.bw = None

    def set(self, freq, bw):
        if freq == self.freq and bw == self.bw:
            return
        self.freq, self.bw = freq, bw
        r = math.exp(-math.pi * bw / self.fs)
        self.b = 2.0 * r * math.cos(TWO_PI * freq / self.fs)
        self.c = -r * r
        self.a = 1.0 - self.b - self.c

    def __call__(self, x):
        y = self.a * x + self.b * self.y1 + self.c * self.y2
        self.y2 = self.y1
        self.y1 = y
        return y


def one_pole_lowpass(xs, cutoff, fs):
    k = 1.0 - math.exp(-TWO_PI * cutoff / fs)
    y = 0.0
    out = []
    for x in xs:
        y += k * (x - y)
        out.append(y)
    return out


def one_pole_highpass(xs, cutoff, fs):
    lp = one_pole_lowpass(xs, cutoff, fs)
    return [x - l for x, l in zip(xs, lp)]


def poly_blep(t, dt):
    """Correction that removes most of the aliasing of a naive sawtooth."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def lerp_track(points, t):
    """Piecewise-linear interpolation through (time, value) points."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, v0), (t1, v1) in zip(points, points[1:]):
        if t <= t1:
            if t1 == t0:
                return v1
            return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return points[-1][1]


def lerp_formants(points, t):
    """points: list of (time, [(F, B), ...]); returns the interpolated list."""
    if t <= points[0][0]:
        return points[0][1]
    for (t0, f0), (t1, f1) in zip(points, points[1:]):
        if t <= t1:
            u = 0.0 if t1 == t0 else (t - t0) / (t1 - t0)
            return [(a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
                    for a, b in zip(f0, f1)]
    return points[-1][1]


def voice(fs, dur, pitch, formants, amp, rng, breath=0.0, jitter=0.0,
          shimmer=0.0, aspiration=None):
    """Simple cascade formant synthesiser.

    pitch(t) -> f0 in Hz, formants(t) -> [(F, B), ...], amp(t) -> voicing
    level, aspiration(t) -> level of breath noise fed through the same
    formants (for "h" sounds).  breath adds constant noise to the voice;
    jitter and shimmer randomise each glottal period's length and level,
    which makes the voice rough."""
    n = int(dur * fs)
    out = []
    phase = 0.0
    period_jit = 0.0
    period_amp = 1.0
    nres = len(formants(0.0))
    res = [Resonator(fs) for _ in range(nres)]
    for i in range(n):
        t = i / fs
        f0 = pitch(t) * (1.0 + period_jit)
        dt = f0 / fs
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
            if jitter:
                period_jit = rng.uniform(-jitter, jitter)
            if shimmer:
                period_amp = 1.0 + rng.uniform(-shimmer, shimmer)
        # falling sawtooth: sharp rise once per period, like a glottal closure
        saw = 1.0 - 2.0 * phase + poly_blep(phase, dt)
        a = amp(t)
        src = a * period_amp * (saw + breath * rng.uniform(-1.0, 1.0))
        if aspiration is not None:
            src += aspiration(t) * rng.uniform(-1.0, 1.0)
        for r, (f, b) in zip(res, formants(t)):
            r.set(f, b)
            src = r(src)
        out.append(src)
    return out


def mix_into(dst, src, start, gain=1.0):
    """Add src into dst beginning at sample index start, growing dst."""
    end = start + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[start + i] += gain * v


def ring_modulate(xs, fs, carrier_hz, wet):
    """Mix of the dry signal and the signal multiplied by a sine carrier; the
    product has inharmonic sidebands that sound metallic."""
    out = []
    for i, x in enumerate(xs):
        c = math.sin(TWO_PI * carrier_hz * i / fs)
        out.append((1.0 - wet) * x + wet * x * c)
    return out


def comb(xs, fs, delay_s, feedback):
    """Feedback comb filter: a short delay fed back gives a hollow, tinny
    resonance (robot in a tin can)."""
    d = max(1, int(delay_s * fs))
    buf = [0.0] * d
    out = []
    for i, x in enumerate(xs):
        y = x + feedback * buf[i % d]
        buf[i % d] = y
        out.append(y)
    return out


# ---------------------------------------------------------------------------
# Final shaping and file writing
# ---------------------------------------------------------------------------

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


def write_wav(path, fs, data):
    """Write the canonical 44-byte PCM header followed by the samples."""
    header = struct.pack(
        "<4sI4s4sIHHIIHH4sI",
        b"RIFF", 36 + len(data), b"WAVE",
        b"fmt ", 16, 1, 1, fs, fs, 1, 8,
        b"data", len(data))
    assert len(header) == 44
    with open(path, "wb") as f:
        f.write(header)
        f.write(data)


# ---------------------------------------------------------------------------
# Speech through espeak-ng and sox
# ---------------------------------------------------------------------------

class Speech:
    def __init__(self):
        for tool in ("espeak-ng", "sox"):
            if shutil.which(tool) is None:
                sys.exit("make_wavs: '%s' not found; install it "
                         "(apt-get install espeak-ng sox)" % tool)
        self.tmp = tempfile.mkdtemp(prefix="make_wavs_")
        self.count = 0

    def close(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def say(self, text, voice_name, pitch, speed, fs, sox_effects=(),
            ssml=False, amplitude=100):
        """Speak text and return float samples at fs after sox effects."""
        self.count += 1
        raw = os.path.join(self.tmp, "say%d.wav" % self.count)
        cooked = os.path.join(self.tmp, "say%d_fx.wav" % self.count)
        cmd = ["espeak-ng", "-w", raw, "-v", voice_name, "-p", str(pitch),
               "-s", str(speed), "-a", str(amplitude)]
        if ssml:
            cmd.append("-m")
        cmd.append(text)
        subprocess.run(cmd, check=True)
        # -R: repeatable (fixed seeds inside sox); -D: no dither, so the
        # result depends only on the input.  Output stays 16-bit; the
        # conversion to 8 bits is done in finish() after normalising.
        subprocess.run(["sox", "-R", "-D", raw,
                        "-r", str(fs), "-c", "1", "-b", "16",
                        "-e", "signed-integer", cooked] + list(sox_effects),
                       check=True)
        return read_wav16(cooked)


def read_wav16(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1
        a = array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        a.byteswap()
    return [v / 32768.0 for v in a]


# ---------------------------------------------------------------------------
# The sounds
# ---------------------------------------------------------------------------

def make_splat(name, sp):
    """Wet splat: a gritty low-passed noise burst over a fast falling thump."""
    fs = LOW_RATE
    rng = rng_for(name)
    n = int(0.12 * fs)
    out = []
    lp = 0.0
    grain = 1.0
    thump_phase = 0.0
    for i in range(n):
        t = i / fs
        # noise with a cutoff that closes quickly: bright slap, dull tail
        cutoff = 600.0 + 3400.0 * math.exp(-t / 0.02)
        k = 1.0 - math.exp(-TWO_PI * cutoff / fs)
        lp += k * (rng.uniform(-1.0, 1.0) - lp)
        if i % 23 == 0:  # lumpy grain so it sounds wet rather than hissy
            grain = rng.uniform(0.3, 1.4)
        env_n = min(1.0, t / 0.002) * math.exp(-t / 0.025)
        freq = 45.0 + 75.0 * math.exp(-t / 0.02)
        thump_phase += freq / fs
        env_t = min(1.0, t / 0.003) * math.exp(-t / 0.03)
        out.append(1.6 * lp * env_n * grain + 0.9 * env_t * math.sin(TWO_PI * thump_phase))
    return fs, out


def make_squeaky(name, sp):
    """Rubber-toy / wheel squeak: a rising, wavering squeal chopped by
    stick-slip pulses that speed up and soften as it turns faster."""
    fs = HIGH_RATE
    rng = rng_for(name)
    dur = 0.75
    n = int(dur * fs)
    out = []
    phase = 0.0
    creak_phase = 0.0
    for i in range(n):
        t = i / fs
        u = t / dur
        f = 650.0 * (2000.0 / 650.0) ** (u ** 1.3)
        f *= 1.0 + 0.025 * math.sin(TWO_PI * 9.0 * t)
        phase += f / fs
        # stick-slip: strong pulsing at the start that smooths out
        creak_rate = 18.0 + 30.0 * u
        creak_phase += creak_rate / fs
        pulse = 0.5 + 0.5 * math.cos(TWO_PI * creak_phase)
        depth = 1.0 - 0.55 * u
        am = (1.0 - depth) + depth * pulse ** 3
        p = TWO_PI * phase
        tone = math.sin(p) + 0.35 * math.sin(2 * p) + 0.12 * math.sin(3 * p)
        env = min(1.0, t / 0.02) * min(1.0, (dur - t) / 0.08)
        out.append(env * am * (tone + 0.04 * rng.uniform(-1.0, 1.0)))
    return fs, out


def make_belch(name, sp):
    """Comic belch: low rough voice wobbling in pitch, "uhhrrp" vowel."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 0.9
    wander = [0.0]

    def pitch(t):
        wander[0] += rng.uniform(-0.4, 0.4)
        wander[0] *= 0.995
        return (95.0 - 25.0 * t / dur + 14.0 * math.sin(TWO_PI * 5.5 * t)
                + wander[0])

    fmt = [(0.0, [(650, 200), (1000, 250), (2400, 300), (3300, 400)]),
           (0.4, [(550, 180), (900, 220), (2300, 300), (3300, 400)]),
           (0.9, [(420, 160), (800, 220), (2200, 300), (3300, 400)])]

    def amp(t):
        a = min(1.0, t / 0.04) * min(1.0, (dur - t) / 0.2)
        return a * (0.85 + 0.15 * math.sin(TWO_PI * 3.0 * t))

    out = voice(fs, dur, pitch, lambda t: lerp_formants(fmt, t), amp, rng,
                breath=0.35, jitter=0.12, shimmer=0.5)
    return fs, out


def make_fart(name, sp):
    """Raspberry: low buzzy pulses, fluttering in level, sputtering out."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 0.75
    n = int(dur * fs)
    res1 = Resonator(fs)
    res2 = Resonator(fs)
    res1.set(200.0, 220.0)
    res2.set(700.0, 400.0)
    out = []
    phase = 0.0
    flap = 0.0
    wander = 0.0
    gate = 1.0
    for i in range(n):
        t = i / fs
        u = t / dur
        wander = 0.998 * wander + rng.uniform(-0.6, 0.6)
        f0 = 105.0 - 40.0 * u + wander
        phase += f0 / fs
        if phase >= 1.0:
            phase -= 1.0
            if u > 0.6:  # sputtering end: random missing pulses
                gate = 1.0 if rng.random() < 1.6 - u else 0.15
        pulse = gate * (1.0 if phase < 0.18 else -0.22)  # narrow, buzzy pulse
        flap += (22.0 + 10.0 * math.sin(TWO_PI * 1.7 * t)) / fs
        am = 0.55 + 0.45 * math.sin(TWO_PI * flap)
        env = min(1.0, t / 0.02) * min(1.0, (dur - t) / 0.08)
        src = env * am * (pulse + 0.25 * rng.uniform(-1.0, 1.0))
        # two low resonances in series give the fleshy body; a little of the
        # raw pulse keeps the buzz
        out.append(res2(res1(src)) + 0.12 * src)
    return fs, out


def make_quack(name, sp):
    """Duck quack: nasal, buzzy voice with narrow formants and a pitch drop,
    the formants swinging from a "kw" onset into "aa" and back."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 0.34

    def pitch(t):
        return 330.0 - 140.0 * (t / dur) ** 0.7

    fmt = [(0.00, [(450, 80), (900, 90), (2300, 120), (3300, 150)]),
           (0.05, [(800, 70), (1400, 80), (2500, 110), (3500, 150)]),
           (0.22, [(780, 70), (1350, 80), (2450, 110), (3500, 150)]),
           (0.34, [(550, 90), (1100, 100), (2300, 120), (3300, 150)])]

    def amp(t):
        return min(1.0, t / 0.012) * min(1.0, (dur - t) / 0.06)

    def aspiration(t):  # short "k" burst at the start
        return 0.9 * math.exp(-t / 0.006)

    out = voice(fs, dur, pitch, lambda t: lerp_formants(fmt, t), amp, rng,
                breath=0.08, jitter=0.03, shimmer=0.2, aspiration=aspiration)
    return fs, out


def make_glassbrk(name, sp):
    """Breaking glass: a bright crash, then falling shards, each a click and
    a cluster of short high ringing partials."""
    fs = HIGH_RATE
    rng = rng_for(name)
    dur = 1.1
    n = int(dur * fs)
    out = [0.0] * n

    # the initial crash: bright noise, quickly decaying, slightly gritty
    noise = [rng.uniform(-1.0, 1.0) for _ in range(int(0.25 * fs))]
    noise = one_pole_highpass(noise, 2500.0, fs)
    for i, v in enumerate(noise):
        t = i / fs
        out[i] += 1.3 * v * min(1.0, t / 0.001) * math.exp(-t / 0.035)

    def shard(start, level, partials):
        for _ in range(partials):
            f = rng.uniform(2200.0, 9500.0)
            tau = rng.uniform(0.01, 0.09)
            a = level * rng.uniform(0.2, 1.0)
            ph = rng.uniform(0.0, TWO_PI)
            w = TWO_PI * f / fs
            length = min(n - start, int(5 * tau * fs))
            for j in range(length):
                out[start + j] += a * math.exp(-j / (tau * fs)) * math.sin(ph + w * j)
        click = int(0.004 * fs)
        for j in range(min(click, n - start)):
            out[start + j] += level * 0.8 * rng.uniform(-1.0, 1.0) * (1.0 - j / click)

    shard(0, 0.5, 40)
    t = 0.04
    while t < 0.8:
        level = 0.45 * math.exp(-t / 0.35)
        shard(int(t * fs), level, rng.randint(4, 10))
        t += rng.uniform(0.02, 0.09)
    return fs, out


def syllables(fs, plan, rng, gap_default=0.06, **kw):
    """Join synthesised syllables.  Each entry: (dur, pitch_pts, formants,
    aspiration_s, gap_after)."""
    out = []
    for dur, pitch_pts, fmt, asp_s, gap in plan:
        def pitch(t, p=pitch_pts):
            return lerp_track(p, t)

        def amp(t, d=dur, a=asp_s):
            if t < a:
                return 0.0
            return min(1.0, (t - a) / 0.02) * min(1.0, (d - t) / 0.04)

        def aspiration(t, d=dur, a=asp_s):
            if a == 0.0 or t > a + 0.02:
                return 0.0
            return 0.5 * min(1.0, t / 0.01) * min(1.0, (a + 0.02 - t) / 0.02)

        seg = voice(fs, dur, pitch, lambda t, f=fmt: f, amp, rng,
                    aspiration=aspiration, **kw)
        out.extend(seg)
        out.extend([0.0] * int((gap_default if gap is None else gap) * fs))
    return out


VOWEL_AA = [(800, 110), (1250, 120), (2600, 160), (3400, 200)]
VOWEL_EE = [(300, 70), (2300, 110), (3000, 160), (3700, 200)]
VOWEL_OO = [(320, 70), (800, 90), (2300, 150), (3300, 200)]
VOWEL_AH_HIGH = [(950, 130), (1450, 140), (2900, 180), (3800, 220)]


def make_laugh(name, sp):
    """Hearty "ha ha ha ha": breathy "h" then "aa", each syllable lower."""
    fs = LOW_RATE
    rng = rng_for(name)
    plan = []
    base = [190.0, 180.0, 165.0, 150.0]
    for k, f in enumerate(base):
        dur = 0.2 if k < 3 else 0.28
        plan.append((dur, [(0.0, f * 1.1), (0.07, f * 1.15), (dur, f * 0.85)],
                      VOWEL_AA, 0.05, 0.05))
    out = syllables(fs, plan, rng, breath=0.25, jitter=0.02, shimmer=0.15)
    return fs, out


def make_giggle(name, sp):
    """Quick high giggle "hee hee hee hee"."""
    fs = LOW_RATE
    rng = rng_for(name)
    plan = []
    for k, f in enumerate([520.0, 560.0, 540.0, 500.0]):
        dur = 0.12 if k < 3 else 0.17
        plan.append((dur, [(0.0, f * 0.95), (0.05, f * 1.08), (dur, f * 0.92)],
                      VOWEL_EE, 0.035, 0.04))
    out = syllables(fs, plan, rng, breath=0.2, jitter=0.015, shimmer=0.1)
    return fs, out


def make_wowowowo(name, sp):
    """Silly falsetto "woo-woo-woo-woo", pitch bouncing up and down."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur_syl = 0.21
    n_syl = 4
    dur = dur_syl * n_syl
    tops = [430.0, 520.0, 430.0, 560.0]

    def pitch(t):
        k = min(n_syl - 1, int(t / dur_syl))
        u = (t - k * dur_syl) / dur_syl
        # each syllable scoops up into its top note then slides off
        return tops[k] * (0.78 + 0.22 * math.sin(math.pi * min(1.0, u * 1.3)))

    w = [(250, 80), (600, 90), (2200, 150), (3300, 200)]  # lips rounded for "w"
    path = [(0.0, w), (0.3, VOWEL_OO), (0.75, VOWEL_OO), (1.0, w)]

    def formants(t):
        # glide w -> oo -> w within each syllable, so the path is continuous
        return lerp_formants(path, (t % dur_syl) / dur_syl)

    def amp(t):
        u = (t % dur_syl) / dur_syl
        a = 0.12 + 0.88 * math.sin(math.pi * u) ** 0.7
        return a * min(1.0, t / 0.02) * min(1.0, (dur - t) / 0.05)

    out = voice(fs, dur, pitch, formants, amp, rng,
                breath=0.1, jitter=0.01, shimmer=0.08)
    return fs, out


def make_scream(name, sp):
    """Comic scream: a high "aaah" that shoots up, wavers, and falls away."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 1.05

    def pitch(t):
        base = lerp_track([(0.0, 520.0), (0.12, 900.0), (0.7, 980.0), (dur, 560.0)], t)
        return base * (1.0 + 0.05 * math.sin(TWO_PI * 7.0 * t))

    def amp(t):
        # full-throated at first, then running out of breath
        tail = 1.0 if t < 0.35 else ((dur - t) / (dur - 0.35)) ** 0.8
        return min(1.0, t / 0.03) * tail

    out = voice(fs, dur, pitch, lambda t: VOWEL_AH_HIGH, amp, rng,
                breath=0.3, jitter=0.03, shimmer=0.2)
    return fs, out


def make_whoop(name, sp):
    """Celebratory "whoop!": breathy onset, "oo" swooping upward, then a
    sudden stop like closing the lips."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 0.62

    def pitch(t):
        return lerp_track([(0.0, 220.0), (0.15, 300.0), (0.5, 820.0), (dur, 900.0)], t)

    fmt = [(0.0, [(300, 80), (700, 90), (2200, 150), (3300, 200)]),
           (0.25, [(450, 90), (1000, 100), (2400, 150), (3300, 200)]),
           (0.5, [(550, 100), (1100, 110), (2500, 150), (3400, 200)]),
           (dur, [(350, 90), (800, 100), (2300, 150), (3300, 200)])]

    def amp(t):
        if t < 0.05:
            return 0.0
        return min(1.0, (t - 0.05) / 0.06) * min(1.0, (dur - t) / 0.02)

    def aspiration(t):  # the "wh"
        return 0.6 * min(1.0, t / 0.02) * max(0.0, 1.0 - t / 0.1)

    out = voice(fs, dur, pitch, lambda t: lerp_formants(fmt, t), amp, rng,
                breath=0.12, jitter=0.01, shimmer=0.08, aspiration=aspiration)
    return fs, out


# -- spoken lines -----------------------------------------------------------

def make_hello(name, sp):
    fs = LOW_RATE
    return fs, sp.say("Hello!", "en-us+f2", 78, 160, fs)


def make_alrighty(name, sp):
    fs = LOW_RATE
    return fs, sp.say("Alrighty!", "en-us+m3", 68, 170, fs)


def make_sufrnsuc(name, sp):
    # "th" for every "s" gives the lisp; a faster, raised voice makes it a
    # cartoon
    fs = LOW_RATE
    return fs, sp.say("Thufferin' thuccotash!", "en-us+m3", 75, 185, fs,
                      ["pitch", "250"])


def make_makeday(name, sp):
    # low and slow, then pitched further down and roughened with overdrive
    fs = LOW_RATE
    return fs, sp.say("Go ahead, make my day.", "en-us+m7", 20, 165, fs,
                      ["pitch", "-300", "overdrive", "6", "gain", "-6"])


def make_nyuknyuk(name, sp):
    fs = LOW_RATE
    return fs, sp.say("[[nj'Vk nj'Vk nj'Vk]]", "en-us+m3", 85, 210, fs,
                      ["pitch", "200"])


def make_badstuff(name, sp):
    # "Uh oh" and "bad stuff" spoken separately so the pause is controlled
    fs = LOW_RATE
    uh = trim_silence(sp.say("Uh oh.", "en-us+m3", 25, 150, fs,
                             ["pitch", "-250"]), fs)
    bad = trim_silence(sp.say("bad stuff.", "en-us+m3", 10, 140, fs,
                              ["pitch", "-300"]), fs)
    out = uh + [0.0] * int(0.18 * fs) + bad
    # slow, slight tremolo for an uneasy wobble
    return fs, [v * (0.85 + 0.15 * math.sin(TWO_PI * 5.0 * i / fs))
                for i, v in enumerate(out)]


def robot(sp, text, pitch, speed, fs, shift, carrier, wet, delay):
    # range="0" makes espeak hold one pitch: a flat, machine-like monotone
    x = sp.say('<speak><prosody range="0">%s</prosody></speak>' % text,
               "en-us", pitch, speed, fs, ["pitch", str(shift)], ssml=True)
    x = ring_modulate(x, fs, carrier, wet)
    return comb(x, fs, delay, 0.45)


def make_termnatd(name, sp):
    fs = LOW_RATE
    return fs, robot(sp, "You are terminated.", 45, 160, fs, 0, 70.0, 0.6, 0.0045)


def make_beback(name, sp):
    fs = LOW_RATE
    return fs, robot(sp, "I'll be back.", 10, 135, fs, -350, 45.0, 0.5, 0.007)


# (file name without .wav, function that makes it).  Every sound is trimmed
# of near-silent ends, which matters most for espeak's padding.
SOUNDS = [
    ("splat", make_splat),
    ("hello", make_hello),
    ("alrighty", make_alrighty),
    ("squeaky", make_squeaky),
    ("belch1", make_belch),
    ("fart", make_fart),
    ("quack", make_quack),
    ("sufrnsuc", make_sufrnsuc),
    ("glassbrk", make_glassbrk),
    ("laugh", make_laugh),
    ("giggle", make_giggle),
    ("makeday", make_makeday),
    ("nyuknyuk", make_nyuknyuk),
    ("wowowowo", make_wowowowo),
    ("scream", make_scream),
    ("badstuff", make_badstuff),
    ("whoop", make_whoop),
    ("termnatd", make_termnatd),
    ("beback", make_beback),
]


def generate(outdir):
    os.makedirs(outdir, exist_ok=True)
    sp = Speech()
    try:
        for name, maker in SOUNDS:
            fs, samples = maker(name, sp)
            data = finish(samples, fs, trim=True)
            write_wav(os.path.join(outdir, name + ".wav"), fs, data)
            print("wrote %-13s %5d Hz %6.3f s" % (name + ".wav", fs, len(data) / fs))
    finally:
        sp.close()


# ---------------------------------------------------------------------------
# Checking
# ---------------------------------------------------------------------------

def check_file(path):
    """Return (rate, duration, peak fraction, problems list)."""
    problems = []
    with open(path, "rb") as f:
        blob = f.read()
    if len(blob) < 44:
        return None, 0.0, 0.0, ["shorter than a 44-byte header"]
    (riff, riff_size, wave_id, fmt_id, fmt_len, fmt_tag, channels, rate,
     byte_rate, block_align, bits, data_id, data_len) = struct.unpack(
        "<4sI4s4sIHHIIHH4sI", blob[:44])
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
        (data_len == len(blob) - 44, "data length %d but %d bytes follow header"
         % (data_len, len(blob) - 44)),
        (riff_size == len(blob) - 8, "RIFF size %d, file %d" % (riff_size, len(blob))),
    ]
    problems += [msg for ok, msg in expect if not ok]
    data = blob[44:]
    if not data or rate not in ALLOWED_RATES:
        return rate, 0.0, 0.0, problems + ["no samples"]
    dur = len(data) / rate
    peak = max(abs(b - 128) for b in data) / 127.0
    if not 0.80 <= peak <= 0.95:
        problems.append("peak %.2f outside 0.80..0.95" % peak)
    clipped = sum(1 for b in data if b in (0, 255))
    if clipped:
        problems.append("%d samples at the rails" % clipped)
    if abs(data[0] - 128) > 2 or abs(data[-1] - 128) > 2:
        problems.append("ends not faded to silence (%d, %d)" % (data[0], data[-1]))
    return rate, dur, peak, problems


def check(outdir):
    bad = 0
    total = 0
    print("%-13s %6s %7s %5s" % ("file", "rate", "seconds", "peak"))
    for name, _ in SOUNDS:
        path = os.path.join(outdir, name + ".wav")
        if not os.path.exists(path):
            print("%-13s MISSING" % (name + ".wav"))
            bad += 1
            continue
        total += os.path.getsize(path)
        rate, dur, peak, problems = check_file(path)
        limit = MAX_SPLAT_S if name == "splat" else MAX_LEN_S
        if dur >= limit:
            problems.append("%.3f s is not under %.2f s" % (dur, limit))
        print("%-13s %6s %7.3f %5.2f %s" % (name + ".wav", rate, dur, peak,
                                             "ok" if not problems else "; ".join(problems)))
        bad += bool(problems)
    extra = sorted(set(f for f in os.listdir(outdir) if f.endswith(".wav"))
                   - set(n + ".wav" for n, _ in SOUNDS))
    for f in extra:
        print("%-13s unexpected file" % f)
    print("total %d bytes; %s" % (total, "all ok" if not bad else "%d bad" % bad))
    return 0 if not bad else 1


def main(argv):
    args = argv[1:]
    do_check = False
    if args and args[0] == "--check":
        do_check = True
        args = args[1:]
    if len(args) > 1 or (args and args[0].startswith("-")):
        sys.exit(__doc__)
    outdir = args[0] if args else DEFAULT_OUTDIR
    if do_check:
        return check(outdir)
    generate(outdir)
    return check(outdir)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
