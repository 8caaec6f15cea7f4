"""Writes bitmap fonts (the text ".fnt" format with one page image beside it) under assets/, the
one writer the art generators share.

A font is drawn from pixel glyphs (rows of "0"/"1", as make_art.GLYPHS holds them), each pixel a
`scale` x `scale` block with a one-block outline, side by side on one page.
"""
import os

import make_art

# Glyphs the captions' font lacks.
EXTRA_GLYPHS = {
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    ",": ["000", "000", "000", "000", "000", "011", "110"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
}


def glyph_rows(ch):
    return EXTRA_GLYPHS.get(ch) or make_art.GLYPHS[ch]


def write_font(rel, chars, scale, colour, outline, size=None):
    """Writes the font `rel` (".fnt", relative to assets/) and its page "<name>.png" beside it."""
    pad = scale  # the outline's width
    cells = []
    for ch in chars:
        rows = glyph_rows(ch)
        used = [c for c in range(len(rows[0])) if any(r[c] == "1" for r in rows)] or [0]
        first, last = used[0], used[-1]
        cells.append((ch, rows, first, last - first + 1))
    height = 7 * scale + 2 * pad
    width = sum(w * scale + 2 * pad + 1 for _, _, _, w in cells)
    page = make_art.Image(width, height)
    x = 0
    lines = []
    for ch, rows, first, w in cells:
        gw = w * scale + 2 * pad
        for ring, c in ((True, outline), (False, colour)):
            for r, row in enumerate(rows):
                for col in range(first, first + w):
                    if row[col] != "1":
                        continue
                    x0 = x + pad + (col - first) * scale
                    y0 = pad + r * scale
                    if ring:
                        page.rect(x0 - pad, y0 - pad, x0 + scale + pad, y0 + scale + pad, c)
                    else:
                        page.rect(x0, y0, x0 + scale, y0 + scale, c)
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0 chnl=15"
                     % (ord(ch), x, gw, height, gw - pad))
        x += gw + 1
    name = os.path.splitext(os.path.basename(rel))[0]
    page.save(os.path.join(os.path.dirname(rel), name + ".png"))
    text = ['info face="%s" size=%d bold=0 italic=0' % (name, size or height),
            "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1" % (height, height - pad, width, height),
            'page id=0 file="%s.png"' % name,
            "chars count=%d" % len(cells)] + lines
    path = os.path.join(make_art.ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write("\n".join(text) + "\n")
