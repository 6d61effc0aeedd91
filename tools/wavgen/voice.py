"""A cascade formant synthesiser for voice-like sounds, syllables joined from
it, and the vowel formants they use."""

from .dsp import Resonator, lerp_track, poly_blep


def voice(fs, dur, pitch, formants, amp, rng, breath=0.0, jitter=0.0,
          shimmer=0.0, aspiration=None, roughness=0.0):
    """Simple cascade formant synthesiser.

    pitch(t) -> f0 in Hz, formants(t) -> [(F, B), ...], amp(t) -> voicing
    level, aspiration(t) -> level of breath noise fed through the same
    formants (for "h" sounds).  breath adds constant noise to the voice;
    jitter and shimmer randomise each glottal period's length and level,
    which makes the voice rough; roughness makes every other period longer
    and louder (period doubling), the harsh crack of a strained voice."""
    n = int(dur * fs)
    out = []
    phase = 0.0
    period_jit = 0.0
    period_amp = 1.0
    odd_period = False
    nres = len(formants(0.0))
    res = [Resonator(fs) for _ in range(nres)]
    for i in range(n):
        t = i / fs
        swing = roughness if odd_period else -roughness
        f0 = pitch(t) * (1.0 + period_jit) * (1.0 - 0.5 * swing)
        dt = f0 / fs
        phase += dt
        if phase >= 1.0:
            phase -= 1.0
            if jitter:
                period_jit = rng.uniform(-jitter, jitter)
            if shimmer:
                period_amp = 1.0 + rng.uniform(-shimmer, shimmer)
            odd_period = not odd_period
        # falling sawtooth: sharp rise once per period, like a glottal closure
        saw = 1.0 - 2.0 * phase + poly_blep(phase, dt)
        a = amp(t)
        src = a * period_amp * (1.0 + swing) * (saw + breath * rng.uniform(-1.0, 1.0))
        if aspiration is not None:
            src += aspiration(t) * rng.uniform(-1.0, 1.0)
        for r, (f, b) in zip(res, formants(t)):
            r.set(f, b)
            src = r(src)
        out.append(src)
    return out


def syllables(fs, plan, rng, gap_default=0.06, **kw):
    """Join synthesised syllables.  Each entry: (dur, pitch_pts, formants,
    aspiration_s, gap_after, release_s), release_s being how long the
    syllable takes to die away at its end."""
    out = []
    for dur, pitch_pts, fmt, asp_s, gap, release in plan:
        def pitch(t, p=pitch_pts):
            return lerp_track(p, t)

        def amp(t, d=dur, a=asp_s, r=release):
            if t < a:
                return 0.0
            return min(1.0, (t - a) / 0.02) * min(1.0, (d - t) / r) ** 2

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
