#!/usr/bin/env python3
"""Prints which folders each folder's C++ files include, and fails when a folder includes one
that comes after it in LAYERS (a folder above it), which would also allow two folders to include
each other. Usage: check-layers.py [SOURCE_ROOT]"""
import os
import re
import sys

# From the bottom layer up; a folder may include only folders listed before it.
LAYERS = ['core', 'timezones', 'chart', 'places', 'reports', 'result/core', 'desktop', 'help',
          'result', 'shell', 'cli', 'bench', 'tools']


def folder_of(path):
    best = None
    for folder in LAYERS:
        if path.startswith(folder + '/') and (best is None or len(folder) > len(best)):
            best = folder
    return best


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else '.')
    includes = {folder: set() for folder in LAYERS}
    for where, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if not d.startswith(('build', '.'))]
        for name in files:
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(where, name)
            source = folder_of(os.path.relpath(path, root))
            if source is None:
                continue
            with open(path, encoding='utf-8', errors='replace') as text:
                for target in re.findall(r'#include "([^"]+)"', text.read()):
                    folder = folder_of(target)
                    if folder and folder != source:
                        includes[source].add(folder)
    upward = []
    for folder in LAYERS:
        below = sorted(includes[folder], key=LAYERS.index)
        print(f"{folder:15} -> {', '.join(below) or '(nothing)'}")
        upward += [(folder, t) for t in below if LAYERS.index(t) > LAYERS.index(folder)]
    for folder, target in upward:
        print(f"error: {folder} includes {target}, a folder above it", file=sys.stderr)
    return 1 if upward else 0


if __name__ == '__main__':
    sys.exit(main())
