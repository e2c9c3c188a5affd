#!/usr/bin/env python3
"""Expected Vimshottari periods for the table of chart/Vimshottari_test.cpp, computed apart from
the program: Python's datetime and the tradition's rules, with Julian years of 365.25 days.

Prints, for each case, the birth period's lord, the part crossed, the balance in years, the nine
main periods and the sub-periods of the first, as UT instants rounded to the second."""
from datetime import datetime, timedelta, timezone
from fractions import Fraction

LORDS = ["Ketu", "Venus", "Sun", "Moon", "Mars", "Rahu", "Jupiter", "Saturn", "Mercury"]
YEARS = [7, 20, 6, 10, 7, 18, 16, 19, 17]
YEAR = timedelta(days=365.25)

CASES = [
    # name, birth (UTC), sidereal longitude of the Moon in degrees
    ("worked example A", datetime(1947, 8, 14, 18, 30, tzinfo=timezone.utc), 93.987823217562436),
    ("Revati wraps to Ashwini", datetime(2000, 1, 1, 12, 0, tzinfo=timezone.utc), 355.0),
    ("on Magha's first point", datetime(1990, 6, 15, 6, 0, tzinfo=timezone.utc), 120.0),
]


def iso(t):
    return (t + timedelta(microseconds=500000)).replace(microsecond=0).strftime("%Y-%m-%dT%H:%M:%SZ")


for name, birth, s in CASES:
    span = Fraction(360, 27)
    k = int(Fraction(s) / span)
    f = (Fraction(s) - k * span) / span
    lord = k % 9
    start = birth - YEAR * float(f * YEARS[lord])
    print(f"{name}: {LORDS[lord]} crossed {float(f):.12f} balance {float((1 - f) * YEARS[lord]):.10f}")
    t = start
    for i in range(9):
        main = (lord + i) % 9
        end = t + YEAR * YEARS[main]
        print(f"  {LORDS[main]:8} {iso(t)} {iso(end)}")
        if i == 0:
            u = t
            for j in range(9):
                sub = (main + j) % 9
                sub_end = u + YEAR * (YEARS[main] * YEARS[sub] / 120)
                print(f"    {LORDS[main]}-{LORDS[sub]:8} {iso(u)} {iso(sub_end)}")
                u = sub_end
        t = end
