#!/usr/bin/env python3
"""Draws the program's art as indexed PNG files: the 32 x 32 16-color
application icon (a small clock face) and the 200 x 203 256-color picture
of the About window (a globe with meridians and parallels).

Run it to make them again: python3 art/draw_art.py art/
"""
import math
import struct
import sys
import zlib


def write_png(path, width, height, palette, pixels, transparent=None):
    """pixels: rows of palette indices. Writes an 8-bit indexed PNG."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    out = b"\x89PNG\r\n\x1a\n"
    out += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 3, 0, 0, 0))
    out += chunk(b"PLTE", b"".join(struct.pack("BBB", *c) for c in palette))
    if transparent is not None:
        out += chunk(b"tRNS", bytes(255 if i != transparent else 0 for i in range(len(palette))))
    out += chunk(b"IDAT", zlib.compress(raw, 9))
    out += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(out)


# The classic 16-color display palette.
VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
BLACK, NAVY, GRAY, SILVER, RED, AQUA, WHITE = 0, 4, 8, 7, 9, 14, 15


def icon():
    size = 32
    px = [[BLACK] * size for _ in range(size)]  # index 0 doubles as transparent
    cx = cy = 15.5
    for y in range(size):
        for x in range(size):
            r = math.hypot(x - cx, y - cy)
            if r <= 15.5:
                px[y][x] = NAVY
            if r <= 13.6:
                px[y][x] = AQUA
            if r <= 12.6:
                px[y][x] = WHITE
    # hour ticks, the quarters longer
    for h in range(12):
        a = math.radians(h * 30)
        inner = 9.0 if h % 3 == 0 else 10.6
        for step in range(12):
            t = inner + (12.2 - inner) * step / 11
            x = round(cx + t * math.sin(a))
            y = round(cy - t * math.cos(a))
            px[y][x] = NAVY if h % 3 == 0 else GRAY

    def hand(angle_deg, length, color, thick):
        a = math.radians(angle_deg)
        for step in range(60):
            t = length * step / 59
            x = cx + t * math.sin(a)
            y = cy - t * math.cos(a)
            for dx in range(-thick, thick + 1):
                for dy in range(-thick, thick + 1):
                    if dx * dx + dy * dy <= thick * thick:
                        px[round(y + dy)][round(x + dx)] = color

    hand(300, 6.5, BLACK, 1)   # hour hand at ten
    hand(60, 10.0, BLACK, 1)   # minute hand at ten past
    hand(180, 11.0, RED, 0)    # seconds
    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        px[15 + dy][15 + dx] = RED
    # Index 0 is the transparent background, so the hands get a black of
    # their own in slot 3 (the palette's olive, unused here).
    palette = VGA16[:]
    palette[3] = (16, 16, 16)
    for y in range(size):
        for x in range(size):
            if px[y][x] == BLACK and math.hypot(x - cx, y - cy) <= 12.6:
                px[y][x] = 3
    return size, size, palette, px, 0


def globe():
    width, height = 200, 203
    cx, cy, radius = 99.5, 101.5, 92.0
    tilt = math.radians(23.5)
    palette = [(192, 192, 192)]  # silver, the panel behind the picture
    index = {(192, 192, 192): 0}

    def color(rgb):
        rgb = tuple(max(0, min(255, int(c))) for c in rgb)
        if rgb not in index:
            if len(palette) == 256:
                # nearest existing entry once the palette is full
                return min(range(256), key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))
            index[rgb] = len(palette)
            palette.append(rgb)
        return index[rgb]

    px = [[0] * width for _ in range(height)]
    for y in range(height):
        for x in range(width):
            nx = (x - cx) / radius
            ny = (cy - y) / radius
            rr = nx * nx + ny * ny
            if rr > 1.0:
                continue
            nz = math.sqrt(1.0 - rr)
            # light from the upper left, in 24 steps so the palette stays small
            light = max(0.0, 0.5 * nx * -0.55 + ny * 0.55 + nz * 0.75)
            shade = round((0.25 + 0.75 * light) * 24) / 24
            # tilt the globe, then latitude and longitude of this point
            y2 = ny * math.cos(tilt) - nz * math.sin(tilt)
            z2 = ny * math.sin(tilt) + nz * math.cos(tilt)
            lat = math.degrees(math.asin(max(-1.0, min(1.0, y2))))
            lon = math.degrees(math.atan2(nx, z2))
            land = (math.sin(math.radians(lon) * 3 + 0.6) * math.cos(math.radians(lat) * 2.2)
                    + 0.45 * math.sin(math.radians(lat) * 5 + math.radians(lon) * 2)) > 0.55
            base = (60, 150, 70) if land else (30, 80, 190)
            rgb = tuple(c * shade for c in base)
            on_grid = min(abs(lon) % 30, 30 - abs(lon) % 30) < 0.9 or \
                min(abs(lat) % 30, 30 - abs(lat) % 30) < 0.7
            if on_grid:
                rgb = tuple(c * 0.45 + 255 * 0.55 * shade + 40 for c in rgb)
            if rr > 0.985:
                rgb = (10, 30, 90)  # the rim
            px[y][x] = color(rgb)
    while len(palette) < 256:
        palette.append((0, 0, 0))
    return width, height, palette, px, None


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "."
    w, h, pal, px, tr = icon()
    write_png(f"{folder}/zorvane-icon.png", w, h, pal, px, tr)
    w, h, pal, px, tr = globe()
    write_png(f"{folder}/zorvane-globe.png", w, h, pal, px, tr)


if __name__ == "__main__":
    main()
