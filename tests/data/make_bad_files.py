#!/usr/bin/env python3
"""Writes damaged library files into tests/data/bad/image_library/.

Each file has one defect and is named after it; the image tests open every
file in the folder and expect the error listed for it there, and
tests/reliability replays them through the image library harness. The
folder also holds the ones make_bad_game_files.py cuts from fuzz seeds.
"""
import os
import struct

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "bad", "image_library")


def file_header(magic=b"KP", bits=8, word=2):
    return magic + bytes([bits, 0]) + struct.pack("<H", word)


def palette():
    return bytes(b for i in range(256) for b in (i, 255 - i, i * 7 % 256, 0))


def record(width, height, bands, state=1, seg_count=None, ends=None, name=b"img",
           version=3):
    """bands: list of (run_escape, triple_escape, flags, data)."""
    count = len(bands) if seg_count is None else seg_count
    head = name.ljust(8, b"\0") + struct.pack("<HHBBBBH", width, height, count, state, 0, 0,
                                              version)
    body = b""
    offsets = []
    pos = 18 + 4 * count
    for x, y, flags, data in bands:
        body += bytes([x, y, flags]) + data
        pos += 3 + len(data)
        offsets.append(pos)
    if ends is not None:
        offsets = ends
    offsets = (offsets + [offsets[-1]] * count)[:count]
    return head + b"".join(struct.pack("<i", e) for e in offsets) + body


LINES = 0x08  # Encoded, line-coded
RAW = 0x09
RUNS = 0x0A


def library(*records):
    return file_header() + palette() + b"".join(records)


GOOD_BAND = (5, 9, LINES, bytes([0, 1, 2, 3, 4, 7]))  # 4 x 2: a raw row, then a copy
TWO_BANDS = [(5, 9, LINES, bytes([6, 1])), (5, 9, LINES, bytes([6, 2]))]  # 33000 x 2

FILES = {
    "bad-magic": file_header(magic=b"KQ") + palette(),
    "bad-bits-byte": file_header(bits=7) + palette(),
    "file-header-cut-short": file_header()[:4],
    "palette-cut-short": file_header() + palette()[:500],
    "record-header-cut-short": library()[:1030] + record(4, 2, [GOOD_BAND])[:10],
    "record-length-zero": library(record(4, 2, [GOOD_BAND], ends=[0])),
    "record-length-negative": library(record(4, 2, [GOOD_BAND], ends=[-5])),
    "record-past-end-of-file": library(record(4, 2, [GOOD_BAND], ends=[5000])),
    "image-version-2": library(record(4, 2, [GOOD_BAND], version=2)),
    "image-state-0": library(record(4, 2, [GOOD_BAND], state=0)),
    "image-state-3": library(record(4, 2, [GOOD_BAND], state=3)),
    "image-width-0": library(record(0, 2, [GOOD_BAND])),
    "image-band-count-0": library(record(4, 2, [GOOD_BAND], seg_count=0)[:18] +
                                  struct.pack("<i", 22)),
    "image-band-count-not-the-geometry": library(record(4, 2, [GOOD_BAND, GOOD_BAND])),
    "band-table-backwards": library(record(33000, 2, TWO_BANDS, ends=[40, 36])),
    "stored-band-too-short": library(record(4, 2, [(0, 0, 0, bytes(7))], state=2)),
    "plain-band-too-long": library(record(4, 2, [(0, 0, 0, bytes(9))], state=1)),
    "line-code-7-in-first-row": library(record(4, 2, [(5, 9, LINES, bytes([7, 7]))])),
    "copy-item-in-first-row": library(record(4, 2, [(5, 9, LINES, bytes([1, 5, 2, 0, 7]))])),
    "line-data-cut-short": library(record(4, 2, [(5, 9, LINES, bytes([0, 1, 2, 3, 4]))])),
    "raw-rows-cut-short": library(record(4, 2, [(5, 9, RAW, bytes([1, 2, 3, 4, 5]))])),
    "run-past-end-of-row": library(record(4, 2, [(5, 9, LINES, bytes([1, 5, 9, 1, 7]))])),
    "copy-code-past-end-of-row": library(record(4, 2, [(5, 9, LINES, bytes([6, 1, 8]))])),
    "simple-runs-cut-short": library(record(4, 2, [(5, 9, RUNS, bytes([5, 6, 1]))])),
    "second-band-undecodable": library(
        record(33000, 2, [(5, 9, LINES, bytes([6, 1])), (5, 9, LINES, bytes([1, 5, 255, 1]))])),
}

if __name__ == "__main__":
    os.makedirs(HERE, exist_ok=True)
    for name, data in FILES.items():
        with open(os.path.join(HERE, name + ".kp8"), "wb") as f:
            f.write(data)
