"""The non-speech effects: splat, squeak, belch, raspberry, quack and
breaking glass."""

import math

from .dsp import TWO_PI, AntiResonator, Resonator, lerp_formants, one_pole_highpass, rng_for
from .voice import voice
from .wav_format import HIGH_RATE, LOW_RATE

SQUEAK_RELEASE_S = 0.25  # the squeak dies away over this long
QUACK_DECAY_S = 0.06     # the quack's level falls by 1/e in this long
QUACK_NASAL_DIP_HZ = 650.0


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
        env = min(1.0, t / 0.02) * min(1.0, (dur - t) / SQUEAK_RELEASE_S) ** 2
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
    """Duck quack: a buzzy, nasal honk, loud at once and gone fast.  The
    source is a sharp pulse train (the differenced sawtooth), the nose
    takes out the low vowel and narrow formants ring between 1 and 3 kHz."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 0.3

    def pitch(t):
        return 320.0 - 110.0 * (t / dur) ** 0.6

    fmt = [(0.00, [(300, 90), (1100, 70), (1900, 80), (2800, 110)]),
           (0.04, [(320, 90), (1350, 60), (2150, 70), (2900, 100)]),
           (dur, [(300, 90), (1150, 70), (2000, 80), (2800, 110)])]

    def amp(t):
        return min(1.0, t / 0.006) * math.exp(-max(0.0, t - 0.03) / QUACK_DECAY_S)

    def aspiration(t):  # short "k" burst at the start
        return 0.6 * math.exp(-t / 0.006)

    buzz = voice(fs, dur, pitch, lambda t: lerp_formants(fmt, t), amp, rng,
                 breath=0.05, jitter=0.03, shimmer=0.15, aspiration=aspiration)
    nose = AntiResonator(fs)
    nose.set(QUACK_NASAL_DIP_HZ, 180.0)
    out = []
    previous = 0.0
    for v in buzz:
        out.append(nose(v - previous))  # differencing: +6 dB per octave
        previous = v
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
