#!/usr/bin/env python3
"""Writes the damaged game files of tests/data/bad/HARNESS/, one defect each.

Each file starts from a seed of fuzz/corpus/HARNESS/ and breaks it in one
way that the reader must refuse or survive; it is named after the defect.
tests/reliability replays every file through its harness.
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SEEDS = os.path.join(ROOT, "fuzz", "corpus")
BAD = os.path.join(ROOT, "tests", "data", "bad")


def seed(harness, name):
    with open(os.path.join(SEEDS, harness, name), "rb") as f:
        return bytearray(f.read())


def changed(data, at, new):
    data = bytearray(data)
    data[at:at + len(new)] = new
    return bytes(data)


def saved_games():
    fresh = seed("saved_game", "fresh_game.dat")
    painted = seed("saved_game", "painted.dat")
    # The file ends with the stack (count, then class 12 and a room name for
    # each entry) and the two flag bytes.
    stack = fresh.rindex(b"\x01\x00\x0c\x05TITLE")
    assert stack == len(fresh) - 2 - 9
    return {
        "header-version-2.dat": changed(fresh, 3, b"\x02"),
        "header-magic-wrong.dat": changed(fresh, 0, b"QVX"),
        "empty.dat": b"",
        "cut-in-a-picture-record.dat": bytes(painted[:len(painted) * 2 // 3]),
        "cut-in-the-stack.dat": bytes(fresh[:stack + 5]),
        "cut-before-the-flags.dat": bytes(fresh[:-1]),
        "stack-entry-of-another-class.dat": changed(fresh, stack + 2, b"\x0b"),
        "stack-entry-of-an-unknown-room.dat": changed(fresh, stack + 4, b"NOWHERE"[:5]),
        "stack-count-larger-than-the-entries.dat": changed(fresh, stack, b"\xff\x7f"),
        "stack-name-longer-than-the-file.dat": changed(fresh, stack + 3, b"\xff"),
    }


def compiled_scripts():
    game = seed("compiled_script", "game.dat")
    return {
        "empty.dat": b"",
        "cut-in-half.dat": bytes(game[:len(game) // 2]),
        "one-byte-changed-in-the-middle.dat": changed(game, len(game) // 2, bytes([game[len(game) // 2] ^ 0x5a])),
        "first-line-scrambled-wrongly.dat": changed(game, 0, b"\x00\x00\x00\x00"),
    }


def picture_maps():
    game = seed("picture_map", "game.dat")
    cells = 3230 // 5
    data = 40 * 4

    def offset(item, value):
        return changed(game, item * 4, struct.pack("<i", value))

    def regions(item, count):
        cell = struct.unpack_from("<i", game, item * 4)[0]
        return changed(game, data + cell * 5 + 2, struct.pack("<h", count))

    return {
        "cut-short.dat": bytes(game[:2000]),
        "empty.dat": b"",
        "item-record-outside-the-data.dat": offset(3, cells),
        "item-record-negative.dat": offset(0, -1),
        "item-with-0-regions.dat": regions(5, 0),
        "item-with-300-regions.dat": regions(7, 300),
        "last-item-runs-past-the-end.dat": offset(39, cells - 1),
    }


def image_libraries():
    lines = seed("image_library", "lines.kp8")
    two = seed("image_library", "two_bands.kp8")
    stored = seed("image_library", "stored.kp8")
    return {
        "lines-cut-in-the-band.kp8": bytes(lines[:-3]),
        "two-bands-second-cut-off.kp8": bytes(two[:len(two) - 40]),
        "stored-cut-in-the-record-header.kp8": bytes(stored[:1030 + 12]),
        "no-palette.kp8": bytes(lines[:6]),
    }


def main():
    for harness, files in (("saved_game", saved_games()), ("compiled_script", compiled_scripts()),
                           ("picture_map", picture_maps()), ("image_library", image_libraries())):
        folder = os.path.join(BAD, harness)
        os.makedirs(folder, exist_ok=True)
        for name, data in files.items():
            with open(os.path.join(folder, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
