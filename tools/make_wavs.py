#!/usr/bin/env python3
"""Generate the game's sound effects into data/wavs/.

Every sound is synthesised here: the non-speech effects from plain maths and
a seeded random generator, the spoken lines by running festival (with the
voices festvox-us-slt-hts and festvox-kallpc16k) and sox and then processing
their output in Python.  These are needed only to regenerate the files, never
to build the game.

Output format (what the Sound Blaster playback code expects): RIFF/WAVE with
the canonical 44-byte header and no other chunks, PCM, mono, 8-bit unsigned
samples (silence = 128), 11025 or 22050 Hz.  Every file is levelled to one
integrated loudness (EBU R128), not to one peak.

Usage:
    tools/make_wavs.py [OUTDIR]            write all files (default data/wavs)
    tools/make_wavs.py --check [OUTDIR]    verify and describe existing files,
                                           with each one's loudness in LUFS
"""

import os
import sys

sys.dont_write_bytecode = True  # leave no __pycache__ beside the sources

from wavgen.checking import check  # noqa: E402
from wavgen.shaping import finish  # noqa: E402
from wavgen.sounds import SOUNDS  # noqa: E402
from wavgen.speech import Speech  # noqa: E402
from wavgen.wav_format import write_wav  # noqa: E402

SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
DEFAULT_OUTDIR = os.path.normpath(os.path.join(SCRIPT_DIR, "..", "data", "wavs"))


def generate(outdir):
    """Make every sound and write it to outdir."""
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
