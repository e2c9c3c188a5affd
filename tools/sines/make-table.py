#!/usr/bin/env python3
"""Writes chart/SineTable.h, the table of the fast sines of chart/Sines.cpp: sin(j/64) and
cos(j/64) for j = 0..50, each as the double nearest the value plus the double nearest the rest (a
double-double, about 106 bits).

The values come from the Taylor series summed in 80-digit decimal arithmetic, so the script
needs nothing beyond Python's standard library.

    make-table.py > chart/SineTable.h     writes the table
    make-table.py --check chart/SineTable.h
                                          exits 1 when the file is not exactly the script's output
"""
import sys
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 80
STEPS = 51  # j/64 for j = 0..50 covers 0 to pi/4 (pi/4 * 64 = 50.27)

HEAD = """\
// sin(j/64) and cos(j/64) for j = 0 to 50 (50/64 is just below pi/4), each as the double nearest
// the value (High) plus the double nearest what is left (Low), for the fast sines of Sines.cpp.
// Written by tools/sines/make-table.py from the Taylor series in 80-digit decimal arithmetic. Do
// not edit: run the script again; a test checks that this file is exactly its output.
#pragma once

namespace tarabead::modVedicEphemeris::table {

// clang-format off
"""

TAIL = """\
// clang-format on

}  // namespace tarabead::modVedicEphemeris::table
"""


def sin_cos(x):
    """sin x and cos x by their Taylor series, to about 75 decimal places."""
    def series(term, n):
        total = Decimal(0)
        while abs(term) > Decimal(10) ** -75:
            total += term
            term = -term * x * x / ((n + 1) * (n + 2))
            n += 2
        return total
    return series(x, 1), series(Decimal(1), 0)


def double_double(value):
    exact = Fraction(value)
    high = float(exact)
    return high, float(exact - Fraction(high))


def literal(v):
    return v.hex() if v != 0 else "0.0"


def table_text():
    rows = {"SinHigh": [], "SinLow": [], "CosHigh": [], "CosLow": []}
    for j in range(STEPS):
        s, c = sin_cos(Decimal(j) / 64)
        sh, sl = double_double(s)
        ch, cl = double_double(c)
        rows["SinHigh"].append(sh)
        rows["SinLow"].append(sl)
        rows["CosHigh"].append(ch)
        rows["CosLow"].append(cl)
    text = HEAD
    for name, values in rows.items():
        text += f"inline constexpr double k{name}[{STEPS}] = {{\n"
        for i in range(0, STEPS, 3):
            text += "    " + " ".join(literal(v) + "," for v in values[i:i + 3]) + "\n"
        text += "};\n"
    return text + TAIL


def main(args):
    text = table_text()
    if not args:
        sys.stdout.write(text)
        return 0
    if len(args) == 2 and args[0] == "--check":
        with open(args[1], encoding="utf-8", newline="") as f:
            if f.read() == text:
                return 0
        print(f"{args[1]} is not the output of make-table.py; run "
              "'tools/sines/make-table.py > chart/SineTable.h'", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
