"""The spoken lines, made with festival and sox and processed here."""

import math

from .dsp import TWO_PI, comb, ring_modulate
from .shaping import fade_tail, trim_silence
from .speech import FEMALE, MALE
from .wav_format import HIGH_RATE

MAKEDAY_TAIL_S = 0.2
ROBOT_COMB_FEEDBACK = 0.3  # light: the words stay clear inside the can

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


def spoken_words(sp, fs, texts, gap_s, **say):
    """Each text said on its own, trimmed, with gap_s of silence between:
    the pauses are ours, and no word runs into the next."""
    out = []
    for k, text in enumerate(texts):
        if k:
            out += [0.0] * int(gap_s * fs)
        out += trim_silence(sp.say(text, fs=fs, **say), fs)
    return out


def make_hello(name, sp):
    # a warm, unhurried greeting
    fs = HIGH_RATE
    return fs, sp.say("Hello!", FEMALE, fs, ["tempo", "0.7"])


def make_alrighty(name, sp):
    fs = HIGH_RATE
    return fs, sp.say("Alrighty!", MALE, fs, ["pitch", "100"])


def make_sufrnsuc(name, sp):
    # "th" for every "s" gives the lisp; a faster, raised voice makes it a
    # cartoon without smearing the words
    fs = HIGH_RATE
    return fs, sp.say("Thufferin thuccotash!", MALE, fs, ["pitch", "150", "tempo", "1.1"])


def make_makeday(name, sp):
    # low and slow, pitched further down; the last word dies away
    fs = HIGH_RATE
    line = trim_silence(sp.say("Go ahead, make my day.", MALE, fs, ["pitch", "-150"]), fs)
    return fs, fade_tail(line, fs, MAKEDAY_TAIL_S)


def make_nyuknyuk(name, sp):
    # the stooge's chortle, high and quick, each "nyuk" a bark of its own
    fs = HIGH_RATE
    return fs, spoken_words(sp, fs, ["Nyuk!"] * 3, 0.04, voice_name=MALE,
                            sox_effects=["pitch", "300", "tempo", "1.1"])


def make_badstuff(name, sp):
    # a little slow, with a pause of our own before "bad stuff"
    fs = HIGH_RATE
    out = spoken_words(sp, fs, ["Uh oh.", "Bad", "stuff."], 0.1, voice_name=FEMALE,
                       sox_effects=["tempo", "0.9"])
    # slow, slight tremolo for an uneasy wobble
    return fs, [v * (0.92 + 0.08 * math.sin(TWO_PI * 5.0 * i / fs))
                for i, v in enumerate(out)]


def tin_can(x, fs, ring, delay):
    """ring: (carrier Hz, wet share); delay: the tin can's comb delay."""
    return comb(ring_modulate(x, fs, ring[0], ring[1]), fs, delay, ROBOT_COMB_FEEDBACK)


def make_termnatd(name, sp):
    # word by word on one held pitch: a machine reading out a verdict
    fs = HIGH_RATE
    x = spoken_words(sp, fs, ["You", "are", "terminated."], 0.06, voice_name=MALE,
                     monotone_hz=100)
    return fs, tin_can(x, fs, (70.0, 0.15), 0.0045)


def make_beback(name, sp):
    # lower, slower and just as flat
    fs = HIGH_RATE
    x = sp.say("I'll be back.", MALE, fs, monotone_hz=75, stretch=1.2)
    return fs, tin_can(x, fs, (45.0, 0.2), 0.007)
