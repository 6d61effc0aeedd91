"""The pieces of the sound-effect generator that tools/make_wavs.py runs."""
