#!/usr/bin/env python3
"""Prints the variety and typing figures of a joke file.

Usage: tools/joke_stats.py [data/jokes.dat]

The file holds two lines a joke (clue, then answer), each ending in CR LF.
Figures: the number of jokes, the share of clues beginning "Why", the share
of answers beginning "It", answers longer than one solve field, answers
holding double quotes, and the most common clue openings.
"""
import collections
import sys

SOLVE_FIELD = 57
MOST_WHY = 0.60
MOST_IT = 0.20
MOST_LONG = 0.03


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
    ok = (len(why) <= MOST_WHY * count and len(it) <= MOST_IT * count
          and len(long) <= MOST_LONG * count and not quotes)
    print("figures within limits" if ok else "figures OUTSIDE limits")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
