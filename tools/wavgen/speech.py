"""Speech through espeak-ng and sox, read back as float samples."""

import os
import shutil
import subprocess
import sys
import tempfile
import wave
from array import array


class Speech:
    def __init__(self):
        for tool in ("espeak-ng", "sox"):
            if shutil.which(tool) is None:
                sys.exit("make_wavs: '%s' not found; install it "
                         "(apt-get install espeak-ng sox)" % tool)
        self.tmp = tempfile.mkdtemp(prefix="make_wavs_")
        self.count = 0

    def close(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def say(self, text, voice_name, pitch, speed, fs, sox_effects=(),
            ssml=False, amplitude=100):
        """Speak text and return float samples at fs after sox effects."""
        self.count += 1
        raw = os.path.join(self.tmp, "say%d.wav" % self.count)
        cooked = os.path.join(self.tmp, "say%d_fx.wav" % self.count)
        cmd = ["espeak-ng", "-w", raw, "-v", voice_name, "-p", str(pitch),
               "-s", str(speed), "-a", str(amplitude)]
        if ssml:
            cmd.append("-m")
        cmd.append(text)
        subprocess.run(cmd, check=True)
        # -R: repeatable (fixed seeds inside sox); -D: no dither, so the
        # result depends only on the input.  Output stays 16-bit; the
        # conversion to 8 bits is done in finish() after levelling.
        subprocess.run(["sox", "-R", "-D", raw,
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
