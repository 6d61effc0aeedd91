"""The spoken lines, made with espeak-ng and sox and processed here."""

import math

from .dsp import TWO_PI, comb, ring_modulate
from .shaping import trim_silence
from .wav_format import LOW_RATE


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
