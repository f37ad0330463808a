#!/usr/bin/env python3
"""Writes platform/common/character_tables.inc from Python's Unicode character database.

The edit boxes need two facts about characters that the C library does not give the same way on
every system: which characters are invisible format characters (general category Cf), which a box
leaves out like control characters, and the simple case mappings of the Basic Multilingual Plane,
one character to one, as an edit control converts case for its ES_UPPERCASE / ES_LOWERCASE style:
only the mappings that go both ways ("a" <-> "A", not the micro sign to Greek capital mu, whose
lower case is Greek small mu, nor dotless i to "I"). Both are written as ranges, so the tables
stay small.

    tools/make_character_tables.py              # rewrites the file
    tools/make_character_tables.py --check      # exit status 1 when the file is not as written

Run it again (and commit the file) when Python's Unicode version moves on.
"""

import os
import sys
import unicodedata

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "platform", "common", "character_tables.inc")


def format_ranges():
    """[first, last] of the code points of category Cf."""
    ranges = []
    for code in range(0x110000):
        if unicodedata.category(chr(code)) != "Cf":
            continue
        if ranges and ranges[-1][1] == code - 1:
            ranges[-1][1] = code
        else:
            ranges.append([code, code])
    return ranges


def simple_upper(code):
    # str.upper() is the full mapping; where that is more than one character, the simple
    # mapping is the title-case one when that is a single character (U+1F80 -> U+1F88), else none.
    full = chr(code).upper()
    if len(full) == 1:
        return ord(full)
    title = chr(code).title()
    return ord(title) if len(title) == 1 else code


def simple_lower(code):
    full = chr(code).lower()
    if len(full) == 1:
        return ord(full)
    # U+0130 is the only character whose full lowercase is two characters; its simple one is "i".
    return ord(full[0])


def both_ways(mapping, back):
    """The mapping where it goes back again: what the edit control of Windows converts."""
    def kept(code):
        target = mapping(code)
        return target if back(target) == code else code
    return kept


def mapping_runs(mapping):
    """Runs of code points that map by the same difference, each code point `stride` after the
    previous (1 for "A".."Z", 2 for the alternating pairs of the Latin and Cyrillic blocks)."""
    changed = [(code, mapping(code) - code) for code in range(0x10000)
               if not 0xD800 <= code <= 0xDFFF and mapping(code) != code]
    runs = []  # [first, last, delta, stride]
    for code, delta in changed:
        if runs:
            first, last, run_delta, stride = runs[-1]
            if run_delta == delta:
                if first == last and code - last in (1, 2):
                    runs[-1] = [first, code, delta, code - last]
                    continue
                if first != last and code - last == stride:
                    runs[-1][1] = code
                    continue
        runs.append([code, code, delta, 1])
    return runs


def write(out):
    out.append("// Made by tools/make_character_tables.py from the Unicode character database "
               f"{unicodedata.unidata_version};")
    out.append("// do not edit.")
    out.append("")
    out.append("// The invisible format characters (category Cf), [first, last].")
    out.append("constexpr CodeRange kFormatCharacters[] = {")
    for first, last in format_ranges():
        out.append(f"    {{0x{first:04X}, 0x{last:04X}}},")
    out.append("};")
    for name, mapping in (("kUpperCase", both_ways(simple_upper, simple_lower)),
                          ("kLowerCase", both_ways(simple_lower, simple_upper))):
        out.append("")
        out.append(f"// The simple {name[1:6].lower()}case mappings of the BMP that go both ways: every "
                   "stride-th")
        out.append("// code point of [first, last] maps to itself plus delta.")
        out.append(f"constexpr CaseRun {name}[] = {{")
        for first, last, delta, stride in mapping_runs(mapping):
            out.append(f"    {{0x{first:04X}, 0x{last:04X}, {delta}, {stride}}},")
        out.append("};")
    return "\n".join(out) + "\n"


def main():
    text = write([])
    if "--check" in sys.argv[1:]:
        with open(OUTPUT, encoding="utf-8") as f:
            same = f.read() == text
        print(OUTPUT + (" is as written" if same else " differs: run tools/make_character_tables.py"))
        return 0 if same else 1
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
