#!/usr/bin/env python3
"""Prints the table of chart/Sines.cpp: sin(j/64) and cos(j/64) for j = 0..50, each as the
double nearest the value plus the double nearest the rest (a double-double, about 106 bits).

The values come from the Taylor series summed in 80-digit decimal arithmetic, so the script
needs nothing beyond Python's standard library. Run it and paste its output over the table."""
from decimal import Decimal, getcontext
from fractions import Fraction

getcontext().prec = 80
STEPS = 51  # j/64 for j = 0..50 covers 0 to pi/4 (pi/4 * 64 = 50.27)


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


rows = {"SinHigh": [], "SinLow": [], "CosHigh": [], "CosLow": []}
for j in range(STEPS):
    s, c = sin_cos(Decimal(j) / 64)
    sh, sl = double_double(s)
    ch, cl = double_double(c)
    rows["SinHigh"].append(sh)
    rows["SinLow"].append(sl)
    rows["CosHigh"].append(ch)
    rows["CosLow"].append(cl)

for name, values in rows.items():
    print(f"constexpr double k{name}[{STEPS}] = {{")
    for i in range(0, STEPS, 3):
        print("    " + " ".join(literal(v) + "," for v in values[i:i + 3]))
    print("};")
