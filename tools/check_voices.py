#!/usr/bin/python3
"""Check that every voice file can be made out: a speech recogniser, given a
grammar of the intended lines plus decoy phrases, must hear each file as its
own line.

Needs (Debian packages, installed by you, never by this script):
    pocketsphinx-en-us    the English acoustic model and dictionary
    python3-pocketsphinx  the recogniser's bindings for Debian's /usr/bin/python3
    sox                   turns each file into the 16 kHz samples the model takes

Usage:
    tools/check_voices.py [WAVDIR]    check the voice files (default data/wavs)

Prints, for each voice file, the line it was heard as in the grammar and,
for information, what the recogniser makes of it with its open vocabulary.
Exit status 0 when every file came out as its own line, 1 when not, 2 when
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
    for key, value in search.items():
        config.set_string("-" + key, value)
    return ps.Decoder(config)


def heard(dec, samples):
    dec.start_utt()
    dec.process_raw(samples, False, True)
    dec.end_utt()
    hyp = dec.hyp()
    return hyp.hypstr if hyp is not None else ""


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        sys.exit(__doc__)
    wavdir = argv[1] if len(argv) == 2 else DEFAULT_WAVDIR
    ps = load_recogniser()
    phrases = list(SPOKEN.values()) + DECOYS
    tmp = tempfile.mkdtemp(prefix="check_voices_")
    try:
        dictionary = os.path.join(tmp, "lines.dict")
        write_dictionary(dictionary, phrases)
        jsgf = os.path.join(tmp, "lines.gram")
        with open(jsgf, "w", encoding="utf-8") as f:
            f.write(grammar(phrases))
        in_grammar = decoder(ps, dictionary, jsgf=jsgf)
        open_vocabulary = decoder(ps, os.path.join(MODEL_DIR, "cmudict-en-us.dict"),
                                  lm=os.path.join(MODEL_DIR, "en-us.lm.bin"))
        print("grammar: %d lines and %d decoys (%s)" % (len(SPOKEN), len(DECOYS),
                                                        ", ".join(DECOYS)))
        print("%-13s %-24s %-24s %s" % ("file", "meant", "heard", "open vocabulary"))
        wrong = 0
        for name, meant in SPOKEN.items():
            samples = model_samples(os.path.join(wavdir, name + ".wav"))
            got = heard(in_grammar, samples)
            free = heard(open_vocabulary, samples)
            ok = got == meant
            wrong += not ok
            print("%-13s %-24s %-24s %-28s %s" % (name + ".wav", meant, got or "(nothing)",
                                                  free, "ok" if ok else "WRONG"))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print("%d of %d voice files heard as their own line" % (len(SPOKEN) - wrong, len(SPOKEN)))
    return 0 if not wrong else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
