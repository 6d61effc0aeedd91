#!/usr/bin/python3
"""Check that every voice file can be made out, twice over:

- in the grammar: a speech recogniser, given the intended lines plus decoy
  phrases, must hear every file as its own line;
- in the open vocabulary: the same recogniser, told nothing of what to
  expect, must hear at least OPEN_VOCABULARY_NEEDED of the files word for
  word.  The lines whose words no dictionary holds (the lisp, the stooge's
  "nyuk") are judged there by their sounds: a phoneme recogniser must get
  most of their phonemes right.

Needs (Debian packages, installed by you, never by this script):
    pocketsphinx-en-us    the English acoustic model and dictionary
    python3-pocketsphinx  the recogniser's bindings for Debian's /usr/bin/python3
    sox                   turns each file into the 16 kHz samples the model takes

Usage:
    tools/check_voices.py [WAVDIR]    check the voice files (default data/wavs)

Prints a table: for each voice file, the line it was heard as in the
grammar, what the open vocabulary heard (and, for the lines judged by their
sounds, the phonemes heard and the share of them that is wrong), and both
verdicts.  Exit status 0 when both checks pass, 1 when not, 2 when
something it needs is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # leave no __pycache__ beside the sources

from wavgen.spoken_lines import SPOKEN  # noqa: E402

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
DEFAULT_WAVDIR = os.path.normpath(os.path.join(SCRIPT_DIR, "..", "data", "wavs"))
MODEL_DIR = "/usr/share/pocketsphinx/model/en-us"
MODEL_RATE = 16000
QUIET_S = "0.3"  # silence before and after each file, in seconds
CMN = "batch"

# Phrases the recogniser may pick instead: some share words or sounds with
# the real lines, so a blurred voice line is drawn away to one of them.
DECOYS = [
    "oh no",
    "thank you",
    "good night",
    "all done",
    "try again",
    "well done",
    "you are fired",
    "i will be there",
    "go away",
    "make it stop",
    "bad luck",
    "see you soon",
]

# Words of the lines that the model's dictionary lacks: the lisped "s" of
# the cartoon cat and the stooge's "nyuk".
EXTRA_PRONUNCIATIONS = {
    "thufferin": "TH AH F ER IH N",
    "thuccotash": "TH AH K AH T AE SH",
    "nyuk": "N Y AH K",
}

# The open vocabulary passes when at least this many of the eight files are
# heard word for word.
OPEN_VOCABULARY_NEEDED = 6
# Other ways of writing a line's words that count as word for word.
SAME_WORDS = {"alrighty": ["all righty"], "uh oh bad stuff": ["uh-oh bad stuff"]}
# A line judged by its sounds passes when at most this share of its
# phonemes is heard wrong (left out, put in or taken for another).  The
# phoneme recogniser alone, with no words to guide it, is a rough listener:
# it gets half or more of the phonemes wrong of some lines that the open
# vocabulary hears word for word, and the same file can come out one
# phoneme apart from one run of this script to the next.
MOST_WRONG_PHONEMES = 0.5
# What the phoneme recogniser gives for silence and noise.
NOT_PHONEMES = {"SIL", "+NSN+", "+SPN+", "+BREATH+", "+COUGH+", "+UM+", "+UH+"}


def need(what):
    sys.stderr.write("check_voices: %s\n" % what)
    sys.exit(2)


def load_recogniser():
    try:
        import pocketsphinx
    except ImportError:
        need("the pocketsphinx bindings are missing: apt-get install "
             "python3-pocketsphinx, and run this with /usr/bin/python3")
    if not os.path.isdir(MODEL_DIR):
        need("no English model in %s: apt-get install pocketsphinx-en-us" % MODEL_DIR)
    if shutil.which("sox") is None:
        need("sox not found: apt-get install sox")
    return pocketsphinx


def model_pronunciations(words):
    """The dictionary lines for words, from the model's own dictionary."""
    found = {}
    with open(os.path.join(MODEL_DIR, "cmudict-en-us.dict"), encoding="utf-8") as f:
        for line in f:
            head, _, phones = line.strip().partition(" ")
            word = head.split("(")[0]
            if word in words:
                found.setdefault(word, []).append(phones)
    return found


def write_dictionary(path, phrases):
    words = set(w for p in phrases for w in p.split())
    entries = model_pronunciations(words)
    for word, phones in EXTRA_PRONUNCIATIONS.items():
        entries.setdefault(word, [phones])
    missing = sorted(words - set(entries))
    if missing:
        need("no pronunciation for: %s" % ", ".join(missing))
    with open(path, "w", encoding="utf-8") as f:
        for word in sorted(entries):
            for k, phones in enumerate(entries[word]):
                f.write("%s %s\n" % (word if k == 0 else "%s(%d)" % (word, k + 1), phones))


def grammar(phrases):
    return ("#JSGF V1.0;\ngrammar lines;\npublic <line> = %s;\n"
            % " | ".join("( %s )" % p for p in phrases))


def model_samples(path):
    """The file as 16-bit samples at the model's rate, with the quiet around
    it that it is heard in when the game plays it."""
    return subprocess.run(["sox", path, "-t", "raw", "-r", str(MODEL_RATE), "-c", "1",
                           "-b", "16", "-e", "signed-integer", "-", "pad", QUIET_S, QUIET_S],
                          check=True, stdout=subprocess.PIPE).stdout


def decoder(ps, dictionary, **search):
    config = ps.Decoder.default_config()
    config.set_string("-hmm", os.path.join(MODEL_DIR, "en-us"))
    config.set_string("-dict", dictionary)
    config.set_string("-logfn", os.devnull)
    config.set_string("-cmn", CMN)
    for key, value in search.items():
        config.set_string("-" + key, value)
    return ps.Decoder(config)


def decode(dec, samples):
    dec.start_utt()
    dec.process_raw(samples, False, True)
    dec.end_utt()


def heard(dec, samples):
    decode(dec, samples)
    hyp = dec.hyp()
    return hyp.hypstr if hyp is not None else ""


def heard_phonemes(dec, samples):
    decode(dec, samples)
    return [seg.word for seg in dec.seg() if seg.word not in NOT_PHONEMES]


def judged_by_sounds(line):
    return any(word in EXTRA_PRONUNCIATIONS for word in line.split())


def line_phonemes(line, dictionary):
    """The phonemes of a line, each word as the extra pronunciations or the
    model's dictionary (its first pronunciation) has it."""
    phonemes = []
    for word in line.split():
        phones = EXTRA_PRONUNCIATIONS.get(word) or dictionary[word][0]
        phonemes += phones.split()
    return phonemes


def edit_distance(meant, got):
    """The fewest phonemes left out, put in or replaced to turn meant into got."""
    row = list(range(len(got) + 1))
    for i, a in enumerate(meant, 1):
        diagonal, row[0] = row[0], i
        for j, b in enumerate(got, 1):
            diagonal, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, diagonal + (a != b))
    return row[-1]


def word_for_word(meant, free):
    return free in [meant] + SAME_WORDS.get(meant, [])


class Judge:
    """Hears one voice file in the grammar, in the open vocabulary and, for
    the lines of made-up words, phoneme by phoneme."""

    def __init__(self, ps, tmp, phrases):
        dictionary = os.path.join(tmp, "lines.dict")
        write_dictionary(dictionary, phrases)
        jsgf = os.path.join(tmp, "lines.gram")
        with open(jsgf, "w", encoding="utf-8") as f:
            f.write(grammar(phrases))
        model_dictionary = os.path.join(MODEL_DIR, "cmudict-en-us.dict")
        # A decoder adapts to what it has heard (its running cepstral mean),
        # so every file gets fresh ones: no file's verdict depends on another.
        self.in_grammar = lambda: decoder(ps, dictionary, jsgf=jsgf)
        self.open_vocabulary = lambda: decoder(ps, model_dictionary,
                                               lm=os.path.join(MODEL_DIR, "en-us.lm.bin"))
        self.phonemes = lambda: decoder(ps, model_dictionary,
                                        allphone=os.path.join(MODEL_DIR, "en-us-phone.lm.bin"))
        self.pronunciations = model_pronunciations(set(w for p in phrases for w in p.split()))

    def hear(self, meant, samples):
        """(grammar heard, open vocabulary heard, grammar ok, open ok, note)"""
        got = heard(self.in_grammar(), samples)
        free = heard(self.open_vocabulary(), samples)
        note = ""
        if judged_by_sounds(meant):
            expected = line_phonemes(meant, self.pronunciations)
            phonemes = heard_phonemes(self.phonemes(), samples)
            wrong = edit_distance(expected, phonemes)
            open_ok = wrong <= MOST_WRONG_PHONEMES * len(expected)
            note = "%d of %d phonemes wrong: heard %s" % (wrong, len(expected), " ".join(phonemes))
        else:
            open_ok = word_for_word(meant, free)
        return got, free, got == meant, open_ok, note


def verdict(ok):
    return "ok" if ok else "WRONG"


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        sys.exit(__doc__)
    wavdir = argv[1] if len(argv) == 2 else DEFAULT_WAVDIR
    ps = load_recogniser()
    phrases = list(SPOKEN.values()) + DECOYS
    tmp = tempfile.mkdtemp(prefix="check_voices_")
    grammar_ok = open_ok = 0
    try:
        judge = Judge(ps, tmp, phrases)
        print("grammar: %d lines and %d decoys (%s)" % (len(SPOKEN), len(DECOYS),
                                                        ", ".join(DECOYS)))
        print("%-13s %-22s %-22s %-26s %-7s %s" % ("file", "meant", "grammar", "open vocabulary",
                                                   "grammar", "open"))
        for name, meant in SPOKEN.items():
            samples = model_samples(os.path.join(wavdir, name + ".wav"))
            got, free, in_grammar, in_open, note = judge.hear(meant, samples)
            grammar_ok += in_grammar
            open_ok += in_open
            print("%-13s %-22s %-22s %-26s %-7s %s" % (
                name + ".wav", meant, got or "(nothing)", free or "(nothing)",
                verdict(in_grammar), verdict(in_open) + " (by its sounds)" * bool(note)))
            if note:
                print("%-13s %s" % ("", note))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    passed = grammar_ok == len(SPOKEN) and open_ok >= OPEN_VOCABULARY_NEEDED
    print("grammar: %d of %d voice files heard as their own line (all needed)"
          % (grammar_ok, len(SPOKEN)))
    print("open vocabulary: %d of %d heard word for word (%d needed)"
          % (open_ok, len(SPOKEN), OPEN_VOCABULARY_NEEDED))
    print("voices: %s" % ("pass" if passed else "FAIL"))
    return 0 if passed else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
