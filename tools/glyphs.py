#!/usr/bin/env python3
"""The outlines of the letters the figures print, from the program's font, as C++ data
for the core's pictures of the drawing; and the advance of every letter a printed page may
carry (Latin, Greek, punctuation), for laying it out: run at build time, never committed.
  glyphs.py FONT LETTERS OUTPUT ADVANCES_OUTPUT"""
import sys

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.ttLib import TTFont

font_path, letters, output, advances_output = sys.argv[1:5]
font = TTFont(font_path)
cmap = font.getBestCmap()
glyphs = font.getGlyphSet()
lines = [
    "// Generated from %s by tools/glyphs.py: do not edit." % font_path.split("/")[-1],
    "inline constexpr int kUnitsPerEm = %d;" % font["head"].unitsPerEm,
    "inline constexpr int kAscender = %d;" % font["hhea"].ascent,
    "inline constexpr Glyph kGlyphs[] = {",
]
for letter in letters:
    name = cmap[ord(letter)]
    pen = SVGPathPen(glyphs)
    glyphs[name].draw(pen)
    lines.append('    {U\'\\x%x\', %d, "%s"}, // %s' % (ord(letter), glyphs[name].width, pen.getCommands(), letter))
lines.append("};")
open(output, "w", encoding="utf-8").write("\n".join(lines) + "\n")

# Basic Latin and Latin-1, Greek, general punctuation, the minus sign.
ranges = [(0x20, 0xFF), (0x370, 0x3FF), (0x2010, 0x2044), (0x2212, 0x2212)]
hmtx = font["hmtx"]
lines = [
    "// Generated from %s by tools/glyphs.py: do not edit." % font_path.split("/")[-1],
    "inline constexpr int kAdvanceUnitsPerEm = %d;" % font["head"].unitsPerEm,
    "inline constexpr int kLineAscender = %d, kLineDescender = %d;" % (font["hhea"].ascent, -font["hhea"].descent),
    "inline constexpr Advance kAdvances[] = { // by letter, ascending",
]
for first, last in ranges:
    for code in range(first, last + 1):
        if code in cmap:
            lines.append("    {0x%x, %d}," % (code, hmtx[cmap[code]][0]))
lines.append("};")
open(advances_output, "w", encoding="utf-8").write("\n".join(lines) + "\n")
