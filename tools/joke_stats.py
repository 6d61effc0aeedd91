#!/usr/bin/env python3
"""Prints the variety and typing figures of a joke file.

Usage: tools/joke_stats.py [data/jokes.dat]

The file holds two lines a joke (clue, then answer), each ending in CR LF.
Figures: the number of jokes, the share of clues beginning "Why", the share
of answers beginning "It", answers longer than one solve field, answers
holding double quotes, the most common clue openings, how often each
narrow clue pattern recurs (a promotion, a secret, an argument, ...) and how
many jokes take the "Why is the thing ...? / stock phrase" shape.
"""
import collections
import re
import sys

SOLVE_FIELD = 57
MOST_WHY = 0.45
MOST_IT = 0.20
MOST_LONG = 0.03
MOST_PER_PATTERN = 4

# Clue situations that read as the same joke when they come round often.
CLUE_PATTERNS = {
    "promotion or top job": r"promot|top job|head of the|\bboss\b|manager|employee of the month|\bhired\b",
    "keeping a secret": r"\bsecrets?\b",
    "winning or losing an argument": r"argu|debate",
    "therapy or counselling": r"therap|counsel",
    "a break-up": r"split up|break up|broke up|\bdumped\b|\bdump (the|her|him)\b",
    "quitting a job": r"\bquit|leave (his|her|its|their) job|retire",
    "a telling-off": r"sent to (its|his|her|their) room|sent to the head|told off|detention|sent out|sent home|in trouble|banned|grounded",
    "a visit to the doctor": r"doctor|\bnurses?\b|hospital|\bvet\b|check-up",
    "welcome at parties": r"(invited|asked back).*part(y|ies)|part(y|ies).*(popular|invited)|good at parties|at parties",
    "feeling tired": r"(so|always|look so|feel so) (tired|worn out|sleepy)",
}

# "Why is the thing so ...?" answered by a bare stock phrase: the shape that
# wears thin when most of the file takes it.
OBJECT_IDIOM = re.compile(r"^why (is|was|does|did) the [a-z-]+( [a-z-]+)? (so|always|never) ")


def read_jokes(path):
    raw = open(path, "rb").read()
    text = raw.decode("ascii")
    lines = text.split("\r\n")
    if lines[-1] != "":
        sys.exit(f"{path}: does not end with CR LF")
    lines.pop()
    if any("\n" in line or "\r" in line for line in lines):
        sys.exit(f"{path}: holds a line break that is not CR LF")
    if len(lines) % 2:
        sys.exit(f"{path}: a clue has no answer")
    return list(zip(lines[0::2], lines[1::2]))


def first_word(text):
    return text.split(" ", 1)[0].split("'", 1)[0]


def share(part, whole):
    return f"{part} of {whole} ({100.0 * part / whole:.1f}%)"


def pattern_counts(jokes):
    counts = {}
    for name, pattern in CLUE_PATTERNS.items():
        found = re.compile(pattern)
        counts[name] = [n for n, (clue, _) in enumerate(jokes, 1) if found.search(clue.lower())]
    return counts


def is_object_idiom(clue, answer):
    return bool(OBJECT_IDIOM.match(clue.lower())) and len(answer.split()) <= 4


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "data/jokes.dat"
    jokes = read_jokes(path)
    count = len(jokes)
    why = [n for n, (clue, _) in enumerate(jokes, 1) if first_word(clue) == "Why"]
    it = [n for n, (_, answer) in enumerate(jokes, 1) if first_word(answer) == "It"]
    long = [n for n, (_, answer) in enumerate(jokes, 1) if len(answer) > SOLVE_FIELD]
    quotes = [n for n, (clue, answer) in enumerate(jokes, 1) if '"' in answer]
    openings = collections.Counter(" ".join(clue.split()[:3]) for clue, _ in jokes)
    print(f"jokes: {count}")
    print(f"clues beginning Why: {share(len(why), count)}  (at most {MOST_WHY:.0%})")
    print(f"answers beginning It: {share(len(it), count)}  (at most {MOST_IT:.0%})")
    print(f"answers over {SOLVE_FIELD} characters: {share(len(long), count)}  (at most {MOST_LONG:.0%}): {long}")
    print(f"answers with double quotes: {len(quotes)}: {quotes}")
    print("commonest clue openings:", ", ".join(f"{k!r} {v}" for k, v in openings.most_common(8)))
    patterns = pattern_counts(jokes)
    print(f"clue patterns (at most {MOST_PER_PATTERN} each):")
    for name, numbers in patterns.items():
        print(f"  {name}: {len(numbers)}: {numbers}")
    shaped = [n for n, (clue, answer) in enumerate(jokes, 1) if is_object_idiom(clue, answer)]
    print(f"'Why is the thing so ...' with a short stock answer: {share(len(shaped), count)}")
    crowded = [name for name, numbers in patterns.items() if len(numbers) > MOST_PER_PATTERN]
    ok = (len(why) <= MOST_WHY * count and len(it) <= MOST_IT * count
          and len(long) <= MOST_LONG * count and not quotes and not crowded)
    print("figures within limits" if ok else "figures OUTSIDE limits")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
