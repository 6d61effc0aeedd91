"""Small DSP building blocks working on lists of floats in -1..1, and the
seeded random generator every sound draws from."""

import math
import random
import zlib

TWO_PI = 2.0 * math.pi


def rng_for(name):
    """A generator seeded from the sound's name, so output does not depend on
    the order in which sounds are made."""
    return random.Random(zlib.crc32(name.encode("ascii")))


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


class AntiResonator(Resonator):
    """The inverse of a resonator (Klatt style): a notch at freq, the dip a
    nasal passage puts in a voice.  It keeps the last two inputs."""

    def __call__(self, x):
        y = (x - self.b * self.y1 - self.c * self.y2) / self.a
        self.y2 = self.y1
        self.y1 = x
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
