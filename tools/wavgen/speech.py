"""Speech through festival and sox, read back as float samples.

festival speaks each line with one of Debian's natural voices (a recorded
speaker's diphones or a statistical voice trained on one), which a listener
and a recogniser make out far better than a formant synthesiser; sox then
shifts its pitch and pace."""

import os
import shutil
import subprocess
import sys
import tempfile
import wave
from array import array

# The voices, as festival names them, and the Debian package of each.
FEMALE = "cmu_us_slt_arctic_hts"  # festvox-us-slt-hts
MALE = "kal_diphone"              # festvox-kallpc16k
VOICE_PACKAGES = {FEMALE: "festvox-us-slt-hts", MALE: "festvox-kallpc16k"}

# Words of the lines that festival's lexicon lacks or says otherwise:
# the cartoon cat's lisp ("th" for every "s") and the stooge's "nyuk".
LEXICON = [
    ("thufferin", "(((th ah) 1) ((f er) 0) ((ih n) 0))"),
    ("thuccotash", "(((th ah) 1) ((k ax) 0) ((t ae sh) 2))"),
    # a touch of "ee" before the glide, or the diphones lose the "y"
    ("nyuk", "(((n iy y ah k) 1))"),
]


def _scheme_text(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


class Speech:
    def __init__(self):
        for tool in ("festival", "sox"):
            if shutil.which(tool) is None:
                sys.exit("make_wavs: '%s' not found; install it "
                         "(apt-get install festival %s sox)"
                         % (tool, " ".join(sorted(VOICE_PACKAGES.values()))))
        self.tmp = tempfile.mkdtemp(prefix="make_wavs_")
        self.count = 0

    def close(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _speak(self, text, voice_name, raw, stretch, monotone_hz):
        """Run festival in batch mode on a script of our own; monotone_hz
        holds the diphone voice on one pitch (a machine's flat voice)."""
        script = ["(voice_%s)" % voice_name]
        script += ["(lex.add.entry '(\"%s\" n %s))" % entry for entry in LEXICON]
        script.append("(Parameter.set 'Duration_Stretch %s)" % stretch)
        if monotone_hz:
            script.append("(Parameter.set 'Int_Method 'DuffInt)")
            script.append("(set! duffint_params '((start %s) (end %s)))"
                          % (monotone_hz, monotone_hz))
        script.append("(utt.save.wave (utt.synth (Utterance Text %s)) %s)"
                      % (_scheme_text(text), _scheme_text(raw)))
        path = raw + ".scm"
        with open(path, "w", encoding="ascii") as f:
            f.write("\n".join(script) + "\n")
        done = subprocess.run(["festival", "-b", path], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0 or not os.path.exists(raw):
            sys.exit("make_wavs: festival failed on %r with voice %s (is %s "
                     "installed?)\n%s" % (text, voice_name,
                                          VOICE_PACKAGES.get(voice_name, "it"),
                                          done.stdout))

    def say(self, text, voice_name, fs, sox_effects=(), stretch=1.0,
            monotone_hz=None):
        """Speak text and return float samples at fs after sox effects.
        stretch lengthens the diphone voice's sounds (the statistical voice
        keeps its own pace: slow it with sox's tempo)."""
        self.count += 1
        raw = os.path.join(self.tmp, "say%d.wav" % self.count)
        cooked = os.path.join(self.tmp, "say%d_fx.wav" % self.count)
        self._speak(text, voice_name, raw, stretch, monotone_hz)
        # -R: repeatable (fixed seeds inside sox); -D: no dither, so the
        # result depends only on the input.  Output stays 16-bit; the
        # conversion to 8 bits is done in finish() after levelling.
        subprocess.run(["sox", "-R", "-D", "-G", raw,
                        "-r", str(fs), "-c", "1", "-b", "16",
                        "-e", "signed-integer", cooked] + list(sox_effects),
                       check=True)
        return read_wav16(cooked)


def read_wav16(path):
    with wave.open(path, "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1
        a = array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        a.byteswap()
    return [v / 32768.0 for v in a]
