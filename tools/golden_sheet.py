#!/usr/bin/python3
"""Lays PNG images side by side, enlarged, in one PNG so that goldens can be reviewed by eye.

    tools/golden_sheet.py OUT.png [--zoom N] [--columns N] IMAGE.png...

Images are shown in the order given (printed with their place in the grid), over a checkerboard
so that transparency shows. Only 8-bit RGB and RGBA PNGs without interlacing are read, which is
what the renderer's tests write.
"""
import argparse
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlacing")
    channels = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b = prev[x]
            c = prev[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + a) & 255
            elif kind == 2:
                line[x] = (line[x] + b) & 255
            elif kind == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[x] = (line[x] + pred) & 255
        rows.append(line)
        prev = line
    pixels = []
    for line in rows:
        row = []
        for x in range(width):
            px = line[x * channels:(x + 1) * channels]
            row.append(tuple(px) + ((255,) if channels == 3 else ()))
        pixels.append(row)
    return width, height, pixels


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("out")
    parser.add_argument("images", nargs="+")
    parser.add_argument("--zoom", type=int, default=4)
    parser.add_argument("--columns", type=int, default=4)
    args = parser.parse_args()

    images = [read_png(p) for p in args.images]
    cell_w = max(w for w, _, _ in images) * args.zoom + 8
    cell_h = max(h for _, h, _ in images) * args.zoom + 8
    cols = min(args.columns, len(images))
    grid_rows = (len(images) + cols - 1) // cols
    width, height = cols * cell_w, grid_rows * cell_h
    sheet = [bytearray([90, 90, 90] * width) for _ in range(height)]
    for n, (w, h, pixels) in enumerate(images):
        ox, oy = (n % cols) * cell_w + 4, (n // cols) * cell_h + 4
        print(f"{n // cols},{n % cols}: {args.images[n]}")
        for y in range(h * args.zoom):
            for x in range(w * args.zoom):
                r, g, b, a = pixels[y // args.zoom][x // args.zoom]
                check = 200 if ((x // 8) + (y // 8)) % 2 else 150
                out = [(c * a + check * (255 - a)) // 255 for c in (r, g, b)]
                sheet[oy + y][(ox + x) * 3:(ox + x) * 3 + 3] = bytes(out)
    write_png(args.out, width, height, sheet)


if __name__ == "__main__":
    sys.exit(main())
