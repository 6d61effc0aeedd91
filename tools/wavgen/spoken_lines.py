"""The spoken lines, made with espeak-ng and sox and processed here."""

import math

from .dsp import TWO_PI, comb, ring_modulate
from .shaping import fade_tail, trim_silence
from .wav_format import HIGH_RATE, LOW_RATE

MAKEDAY_TAIL_S = 0.2

# What each voice file says, written as a listener would take it down; the
# speech check (tools/check_voices.py) must hear each file as its own line.
SPOKEN = {
    "hello": "hello",
    "alrighty": "alrighty",
    "sufrnsuc": "thufferin thuccotash",
    "makeday": "go ahead make my day",
    "nyuknyuk": "nyuk nyuk nyuk",
    "badstuff": "uh oh bad stuff",
    "termnatd": "you are terminated",
    "beback": "i'll be back",
}


def make_hello(name, sp):
    fs = LOW_RATE
    return fs, sp.say("Hello!", "en-us+f2", 78, 160, fs)


def make_alrighty(name, sp):
    fs = LOW_RATE
    return fs, sp.say("Alrighty!", "en-us+m3", 68, 170, fs)


def make_sufrnsuc(name, sp):
    # "th" for every "s" gives the lisp; a faster, slightly raised voice
    # makes it a cartoon without smearing the words
    fs = HIGH_RATE
    return fs, sp.say("Thufferin' thuccotash!", "en-us+m3", 80, 170, fs,
                      ["pitch", "100"])


def make_makeday(name, sp):
    # low and slow, pitched a little further down; the last word dies away
    fs = HIGH_RATE
    line = trim_silence(sp.say("Go ahead, make my day.", "en-us+m7", 30, 165, fs,
                               ["pitch", "-80"]), fs)
    return fs, fade_tail(line, fs, MAKEDAY_TAIL_S)


def make_nyuknyuk(name, sp):
    fs = LOW_RATE
    return fs, sp.say("[[nj'Vk nj'Vk nj'Vk]]", "en-us+m3", 85, 210, fs,
                      ["pitch", "200"])


def make_badstuff(name, sp):
    # "Uh oh" and "bad stuff" spoken separately so the pause is controlled
    fs = HIGH_RATE
    uh = trim_silence(sp.say("Uh oh.", "en-us+m3", 30, 150, fs,
                             ["pitch", "-100"]), fs)
    bad = trim_silence(sp.say("bad stuff.", "en-us+m3", 20, 140, fs,
                              ["pitch", "-120"]), fs)
    out = uh + [0.0] * int(0.18 * fs) + bad
    # slow, slight tremolo for an uneasy wobble
    return fs, [v * (0.92 + 0.08 * math.sin(TWO_PI * 5.0 * i / fs))
                for i, v in enumerate(out)]


def robot(sp, text, pitch, speed, fs, shift, ring, delay):
    """ring: (carrier Hz, wet share); delay: the tin can's comb delay."""
    # range="0" makes espeak hold one pitch: a flat, machine-like monotone
    x = sp.say('<speak><prosody range="0">%s</prosody></speak>' % text,
               "en-us", pitch, speed, fs, ["pitch", str(shift)], ssml=True)
    x = ring_modulate(x, fs, ring[0], ring[1])
    return comb(x, fs, delay, 0.45)


def make_termnatd(name, sp):
    fs = LOW_RATE
    return fs, robot(sp, "You are terminated.", 45, 160, fs, 0, (70.0, 0.6), 0.0045)


def make_beback(name, sp):
    fs = HIGH_RATE
    return fs, robot(sp, "I'll be back.", 20, 140, fs, -150, (45.0, 0.25), 0.007)
