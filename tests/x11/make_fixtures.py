#!/usr/bin/env python3
"""Draws the chart and the picture to paste for real_display_test.sh into FOLDER, and
writes, from the drawing alone, the vmlx.txt that a conversion with the dialog's default
values must give. Prints what the test needs to know as shell assignments."""
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 640, 360
CURVE = (200, 30, 60)
PAPER = (255, 255, 255)
FIRST_COLUMN, LAST_COLUMN = 30, 609
GAP = range(300, 310)  # columns without curve: the data file marks them
# Inside the filled area under the curve, far from its edges.
HOVER = (60, 300)
PASTE_WIDTH, PASTE_HEIGHT = 320, 200


def curve_top(column):
    """The curve's topmost row in `column`, or None; everything below it is filled."""
    if column < FIRST_COLUMN or column > LAST_COLUMN or column in GAP:
        return None
    return 120 + abs(column % 120 - 60)  # a zigzag between rows 120 and 180


def chart_pixel(column, row):
    top = curve_top(column)
    return CURVE if top is not None and row >= top else PAPER


def bmp(width, height, pixel):
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in reversed(range(height)):  # bottom-up
        line = b"".join(bytes(reversed(pixel(column, row))) for column in range(width))
        rows.append(line + b"\0" * (stride - width * 3))
    data = b"".join(rows)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + data


def png(width, height, pixel):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + b"".join(bytes(pixel(column, row)) for column in range(width))
                   for row in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) +
            chunk(b"IEND", b""))


def expected_data_file():
    """X counts columns from the region's left edge, Y rows up from its bottom edge; the
    X column is as wide as the text of XMax, the region's width."""
    tops = {c: curve_top(c) for c in range(WIDTH) if curve_top(c) is not None}
    left, right = min(tops), max(tops)
    bottom = max(tops.values())
    x_width = len(f" {right - left}")
    lines = []
    for column in range(left, right + 1):
        if column in tops:
            lines.append(f" {column - left}".ljust(x_width) + f", {bottom - tops[column]}")
        else:
            lines.append(" ?".ljust(x_width) + ", ?")
    return "".join(line + "\r\n" for line in lines).encode(), right - left, bottom - min(
        tops.values())


def main():
    folder = Path(sys.argv[1])
    (folder / "chart.bmp").write_bytes(bmp(WIDTH, HEIGHT, chart_pixel))
    (folder / "paste.png").write_bytes(
        png(PASTE_WIDTH, PASTE_HEIGHT, lambda c, r: (c % 256, r % 256, 128)))
    data, region_width, region_height = expected_data_file()
    (folder / "expected_vmlx.txt").write_bytes(data)
    print(f"PICTURE_WIDTH={WIDTH} PICTURE_HEIGHT={HEIGHT}")
    print(f"REGION_WIDTH={region_width} REGION_HEIGHT={region_height}")
    print(f"HOVER_X={HOVER[0]} HOVER_Y={HOVER[1]}")


if __name__ == "__main__":
    main()
