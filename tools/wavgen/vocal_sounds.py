"""Synthesised vocal sounds without words: laughing, giggling, a falsetto
"woo", a scream and a whoop."""

import math

from .dsp import TWO_PI, lerp_formants, lerp_track, rng_for
from .voice import VOWEL_AA, VOWEL_AH_HIGH, VOWEL_EE, VOWEL_OO, syllables, voice
from .wav_format import LOW_RATE

SCREAM_DRIFT_KEEP = 0.998  # per sample: the pitch drift lasts about 50 ms


SYLLABLE_RELEASE_S = 0.05
LAST_RELEASE_SHARE = 0.7  # of the last syllable, which dies away slowly


def repeated_syllable(fs, rng, notes, durs, rise_at, shape, vowel,
                      aspiration_s, gap, **voice_kw):
    """One syllable said once per note, the last held longer and fading
    out: durs is (each, last), and shape scales the note at the start, at
    rise_at and at the end of the syllable."""
    start, peak, end = shape
    plan = []
    for k, f in enumerate(notes):
        last = k == len(notes) - 1
        dur = durs[1] if last else durs[0]
        release = LAST_RELEASE_SHARE * dur if last else SYLLABLE_RELEASE_S
        plan.append((dur, [(0.0, f * start), (rise_at, f * peak), (dur, f * end)],
                     vowel, aspiration_s, gap, release))
    return syllables(fs, plan, rng, **voice_kw)


def make_laugh(name, sp):
    """Hearty "ha ha ha ha": breathy "h" then "aa", each syllable lower."""
    fs = LOW_RATE
    out = repeated_syllable(fs, rng_for(name), [190.0, 180.0, 165.0, 150.0],
                            (0.2, 0.28), 0.07, (1.1, 1.15, 0.85), VOWEL_AA,
                            0.05, 0.05, breath=0.25, jitter=0.02, shimmer=0.15)
    return fs, out


def make_giggle(name, sp):
    """Quick high giggle "hee hee hee hee"."""
    fs = LOW_RATE
    out = repeated_syllable(fs, rng_for(name), [520.0, 560.0, 540.0, 500.0],
                            (0.12, 0.17), 0.05, (0.95, 1.08, 0.92), VOWEL_EE,
                            0.035, 0.04, breath=0.2, jitter=0.015, shimmer=0.1)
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
    """Comic scream: a strained, hoarse "aaah" that shoots up and falls away,
    its pitch wandering unevenly, every other period cracking, and breath
    rushing through it: a throat, not a siren."""
    fs = LOW_RATE
    rng = rng_for(name)
    dur = 1.05
    wander = [0.0]
    flutter = [0.0]

    def pitch(t):
        # a slow random drift instead of an even vibrato
        wander[0] = SCREAM_DRIFT_KEEP * wander[0] + rng.uniform(-0.004, 0.004)
        base = lerp_track([(0.0, 500.0), (0.1, 820.0), (0.7, 900.0), (dur, 600.0)], t)
        return base * (1.0 + wander[0])

    def breath_left(t):
        # full-throated at first, then running out of breath
        tail = 1.0 if t < 0.35 else ((dur - t) / (dur - 0.35)) ** 1.2
        return min(1.0, t / 0.03) * tail

    def amp(t):
        # the voice's level flutters as the throat strains
        flutter[0] = 0.99 * flutter[0] + rng.uniform(-0.05, 0.05)
        return breath_left(t) * (1.0 + flutter[0])

    def aspiration(t):  # breath noise through the same throat
        return 0.55 * breath_left(t)

    fmt = [(0.0, VOWEL_AH_HIGH), (0.7, VOWEL_AH_HIGH),
           (dur, [(800, 160), (1300, 160), (2700, 200), (3700, 240)])]
    out = voice(fs, dur, pitch, lambda t: lerp_formants(fmt, t), amp, rng,
                breath=0.6, jitter=0.06, shimmer=0.35, aspiration=aspiration,
                roughness=0.3)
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
