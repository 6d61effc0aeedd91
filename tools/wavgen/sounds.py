"""Every sound file the game plays, by name, with the function that makes it."""

from .effects import (make_belch, make_fart, make_glassbrk, make_quack,
                      make_splat, make_squeaky)
from .spoken_lines import (make_alrighty, make_badstuff, make_beback,
                           make_hello, make_makeday, make_nyuknyuk,
                           make_sufrnsuc, make_termnatd)
from .vocal_sounds import (make_giggle, make_laugh, make_scream, make_whoop,
                           make_wowowowo)

# (file name without .wav, function that makes it).  Every sound is trimmed
# of near-silent ends, which matters most for festival's padding.
SOUNDS = [
    ("splat", make_splat),
    ("hello", make_hello),
    ("alrighty", make_alrighty),
    ("squeaky", make_squeaky),
    ("belch1", make_belch),
    ("fart", make_fart),
    ("quack", make_quack),
    ("sufrnsuc", make_sufrnsuc),
    ("glassbrk", make_glassbrk),
    ("laugh", make_laugh),
    ("giggle", make_giggle),
    ("makeday", make_makeday),
    ("nyuknyuk", make_nyuknyuk),
    ("wowowowo", make_wowowowo),
    ("scream", make_scream),
    ("badstuff", make_badstuff),
    ("whoop", make_whoop),
    ("termnatd", make_termnatd),
    ("beback", make_beback),
]
