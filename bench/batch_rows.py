#!/usr/bin/env python3
"""Writes a batch input of N random, valid birth rows (default 1,000,000) to standard output."""
import random
import sys

n = int(sys.argv[1]) if len(sys.argv) > 1 else 1_000_000
rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 1)
out = sys.stdout
out.write("day,month,year,hour,minute,zone,lon_deg,lon_min,lon_dir,dst\n")
rows = []
for _ in range(n):
    rows.append("%d,%d,%d,%d,%d,%d,%d,%d,%s,%d\n" % (
        rng.randint(1, 28), rng.randint(1, 12), rng.randint(1905, 2050), rng.randint(0, 24),
        rng.randint(0, 59), rng.randint(0, 70), rng.randint(0, 180), rng.randint(0, 59),
        rng.choice("EW"), rng.randint(0, 1)))
    if len(rows) == 10000:
        out.write("".join(rows))
        rows.clear()
out.write("".join(rows))
