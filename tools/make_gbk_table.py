#!/usr/bin/env python3
"""Writes the GBK table of the WebAssembly build (platform/common/gbk_table.cpp includes it).

The table holds, for every two-byte GBK code (lead byte 0x81 to 0xFE, trail byte 0x40 to 0xFE
without 0x7F: 126 x 190 places), the code point Python's 'gbk' codec decodes it to, 0 where the
codec has none; 21791 places hold one. It goes to the browser packed, about 29 KB instead of the
47,880 bytes of the plain table (and it compresses to half of that again): the places in order,
as LEB128 numbers, each either a run of empty places (the count times 2, plus 1) or a code point
as its difference from the one before (zigzag: 2d for d >= 0, -2d - 1 below; then times 2). The
program unpacks it when it first converts. Python's codec and glibc's iconv agree on every two-byte
code. The single byte 0x80 (U+20AC), which glibc's GBK has and Python's lacks, is the
conversion's own, as are the single bytes below 0x80. The encoding direction is built from this
table when the program first needs it, so that one table goes to the browser.

    tools/make_gbk_table.py OUTPUT     # run by the build; OUTPUT is a C++ fragment
"""

import sys

LEADS = range(0x81, 0xFF)
TRAILS = [t for t in range(0x40, 0xFF) if t != 0x7F]
EXPECTED_CODES = 21791


def code_points():
    """The code point of each place, lead-major; 0 where there is none."""
    points = []
    for lead in LEADS:
        for trail in TRAILS:
            try:
                text = bytes([lead, trail]).decode("gbk")
            except UnicodeDecodeError:
                points.append(0)
                continue
            if len(text) != 1 or ord(text) > 0xFFFF or ord(text) < 0x80:
                sys.exit(f"{lead:02X}{trail:02X} decodes to {text!r}: not one character of the BMP")
            points.append(ord(text))
    return points


def varint(value):
    out = bytearray()
    while True:
        low = value & 0x7F
        value >>= 7
        if value:
            out.append(low | 0x80)
        else:
            out.append(low)
            return out


def packed(points):
    """The places as the stream the docstring describes."""
    out = bytearray()
    previous = 0
    i = 0
    while i < len(points):
        if points[i] == 0:
            j = i
            while j < len(points) and points[j] == 0:
                j += 1
            out += varint((j - i) * 2 + 1)
            i = j
            continue
        d = points[i] - previous
        out += varint((2 * d if d >= 0 else -2 * d - 1) * 2)
        previous = points[i]
        i += 1
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    points = code_points()
    mapped = sum(1 for p in points if p)
    if mapped != EXPECTED_CODES:
        sys.exit(f"Python's gbk codec has {mapped} two-byte codes, not {EXPECTED_CODES}")
    if len(set(p for p in points if p)) != mapped:
        sys.exit("two codes decode to the same character")
    stream = packed(points)
    lines = [
        "// Made by tools/make_gbk_table.py from Python's gbk codec; do not edit.",
        "",
        f"constexpr int kGbkLeads = {len(LEADS)};",
        f"constexpr int kGbkTrails = {len(TRAILS)};",
        "// The code point of each two-byte code, by lead byte, then trail byte, packed (see the",
        "// script): runs of places without one, and differences between those that have one.",
        f"constexpr unsigned char kGbkPacked[{len(stream)}] = {{",
    ]
    for row in range(0, len(stream), 16):
        lines.append("    " + " ".join(f"0x{b:02X}," for b in stream[row:row + 16]))
    lines.append("};")
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
