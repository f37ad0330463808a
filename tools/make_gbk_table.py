#!/usr/bin/env python3
"""Writes the GBK table of the WebAssembly build (platform/common/gbk_table.cpp includes it).

The table holds, for every two-byte GBK code (lead byte 0x81 to 0xFE, trail byte 0x40 to 0xFE
without 0x7F: 126 x 190 places), the code point Python's 'gbk' codec decodes it to, 0 where the
codec has none; 21791 places hold one. Python's codec and glibc's iconv agree on every two-byte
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


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    points = code_points()
    mapped = sum(1 for p in points if p)
    if mapped != EXPECTED_CODES:
        sys.exit(f"Python's gbk codec has {mapped} two-byte codes, not {EXPECTED_CODES}")
    if len(set(p for p in points if p)) != mapped:
        sys.exit("two codes decode to the same character")
    lines = [
        "// Made by tools/make_gbk_table.py from Python's gbk codec; do not edit.",
        "",
        f"constexpr int kGbkLeads = {len(LEADS)};",
        f"constexpr int kGbkTrails = {len(TRAILS)};",
        "// The code point of each two-byte code, by lead byte, then trail byte; 0 for none.",
        "constexpr std::uint16_t kGbkCodePoints[kGbkLeads * kGbkTrails] = {",
    ]
    for row in range(0, len(points), 12):
        lines.append("    " + " ".join(f"0x{p:04X}," for p in points[row:row + 12]))
    lines.append("};")
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
