#!/usr/bin/env python3
"""Writes Toolbar.bmp: the 16x15 images of the maintenance window's commands in one strip,
in the order of tool bar 128 (load plug-in, module details, test all plug-ins, about).
Magenta is the transparent background. Run: python3 make_toolbar_bitmap.py"""

import struct
from pathlib import Path

WIDTH, HEIGHT = 16, 15
KEY = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
FOLDER = (255, 204, 0)
FOLDER_DARK = (176, 128, 0)
ARROW = (0, 128, 0)
CHECK = (0, 160, 0)
BLUE = (0, 64, 192)

# One picture per image: '.' background, other characters pick a colour.
PICTURES = [
    # Load plug-in: an open folder with an arrow into it.
    ({'k': BLACK, 'y': FOLDER, 'd': FOLDER_DARK, 'g': ARROW}, [
        "..........g.....",
        "..........g.....",
        "..........g.....",
        "........ggggg...",
        ".kkkk....ggg....",
        "kyyyyk....g.....",
        "kyyyyykkkkkkkk..",
        "kyyyyyyyyyyyyk..",
        "kyykkkkkkkkkkkkk",
        "kyykddddddddddk.",
        "kykddddddddddk..",
        "kykddddddddddk..",
        "kkddddddddddk...",
        "kkkkkkkkkkkkk...",
        "................",
    ]),
    # Module details: a page with lines of text.
    ({'k': BLACK, 'w': WHITE, 'g': GREY}, [
        "..kkkkkkkkk.....",
        "..kwwwwwwwkk....",
        "..kwwwwwwwkwk...",
        "..kwgggggwkkkk..",
        "..kwwwwwwwwwwk..",
        "..kwggggggggwk..",
        "..kwwwwwwwwwwk..",
        "..kwggggggggwk..",
        "..kwwwwwwwwwwk..",
        "..kwggggggggwk..",
        "..kwwwwwwwwwwk..",
        "..kwgggggwwwwk..",
        "..kwwwwwwwwwwk..",
        "..kkkkkkkkkkkk..",
        "................",
    ]),
    # Test all plug-ins: a check mark.
    ({'c': CHECK}, [
        "................",
        "..............c.",
        ".............cc.",
        "............ccc.",
        "...........ccc..",
        "..........ccc...",
        ".c.......ccc....",
        ".cc.....ccc.....",
        ".ccc...ccc......",
        "..ccc.ccc.......",
        "...ccccc........",
        "....ccc.........",
        ".....c..........",
        "................",
        "................",
    ]),
    # About: an "i" in a blue circle.
    ({'b': BLUE, 'w': WHITE}, [
        ".....bbbbbb.....",
        "...bbbbbbbbbb...",
        "..bbbbbwwbbbbb..",
        ".bbbbbbwwbbbbbb.",
        ".bbbbbbbbbbbbbb.",
        "bbbbbbwwwbbbbbbb",
        "bbbbbbbwwbbbbbbb",
        "bbbbbbbwwbbbbbbb",
        "bbbbbbbwwbbbbbbb",
        "bbbbbbbwwbbbbbbb",
        ".bbbbbwwwwbbbbb.",
        ".bbbbbbbbbbbbbb.",
        "..bbbbbbbbbbbb..",
        "...bbbbbbbbbb...",
        ".....bbbbbb.....",
    ]),
]


def pixel(picture, x, y):
    colours, rows = picture
    assert len(rows) == HEIGHT and all(len(row) == WIDTH for row in rows)
    return colours.get(rows[y][x], KEY)


def main():
    strip_width = WIDTH * len(PICTURES)
    row_bytes = (strip_width * 3 + 3) & ~3
    image = bytearray()
    for y in reversed(range(HEIGHT)):  # bottom-up rows
        row = bytearray()
        for x in range(strip_width):
            red, green, blue = pixel(PICTURES[x // WIDTH], x % WIDTH, y)
            row += bytes((blue, green, red))
        image += row + bytes(row_bytes - len(row))
    header = struct.pack("<IiiHHIIiiII", 40, strip_width, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + len(header) + len(image), 0, 0, 14 + len(header))
    Path(__file__).with_name("Toolbar.bmp").write_bytes(file_header + header + image)


if __name__ == "__main__":
    main()
