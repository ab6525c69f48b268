#!/usr/bin/env python3
"""Writes the example high-score files in this folder.

Every file is a Murkhold high-score table: 72-byte records of a score
(int32 little-endian), a 64-byte name field (the name's bytes in the game's
encoding, then zero bytes) and a level number (int32 little-endian). Each
example holds 8 entries followed by 2 all-zero records, 720 bytes in all, the
size of a table with 10 slots of which 8 are filled.

The names are made up. The output is the same bytes on every run.

Usage: make_examples.py [OUTPUT_FOLDER]   (default: the folder of this script)
"""

import os
import struct
import sys

RECORD_SIZE = 72
NAME_FIELD = 64
MAX_NAME_BYTES = NAME_FIELD - 1
SLOTS = 10

# Russian game form: Cyrillic letter -> game byte. Letters that look like
# Latin ones are stored as those Latin letters; Ь, Ё and ё have no place.
RUSSIAN = {
    "А": 0x41, "Б": 0xB1, "В": 0x42, "Г": 0xB2, "Д": 0xB3, "Е": 0x45,
    "Ж": 0xB4, "З": 0xC2, "И": 0xC3, "Й": 0xC4, "К": 0x4B, "Л": 0x7F,
    "М": 0x4D, "Н": 0x48, "О": 0x4F, "П": 0x92, "Р": 0x50, "С": 0x43,
    "Т": 0x54, "У": 0xC5, "Ф": 0xC8, "Х": 0x58, "Ц": 0xC9, "Ч": 0xCA,
    "Ш": 0xCB, "Щ": 0xCC, "Ъ": 0x62, "Ы": 0xE8, "Э": 0x9B, "Ю": 0x9C,
    "Я": 0x9D, "а": 0x61, "б": 0xCD, "в": 0xCE, "г": 0xCF, "д": 0xD0,
    "е": 0x65, "ж": 0xD1, "з": 0xD5, "и": 0xD9, "й": 0xDA, "к": 0x9E,
    "л": 0x9F, "м": 0xA6, "н": 0xA7, "о": 0x6F, "п": 0xA9, "р": 0x70,
    "с": 0x63, "т": 0xDB, "у": 0x79, "ф": 0xDC, "х": 0x78, "ц": 0xDD,
    "ч": 0xDF, "ш": 0xE6, "щ": 0xE7, "ъ": 0xAA, "ы": 0xAB, "ь": 0xAC,
    "э": 0xAE, "ю": 0xAF, "я": 0xB0,
}
RUSSIAN_BY_BYTE = {byte: letter for letter, byte in RUSSIAN.items()}

# Central European game form: code page 852, except that sixteen Polish
# letters are stored at 0xEE to 0xFD instead of their code page 852 bytes.
POLISH = "ąĄćĆęĘłŁńŃśŚźŹżŻ"
POLISH_BYTE = {letter: 0xEE + k for k, letter in enumerate(POLISH)}
POLISH_BY_BYTE = {byte: letter for letter, byte in POLISH_BYTE.items()}

# Korean game form: code page 949, except that the 24 pairs (0xB1 + k, 0xA1)
# are stored as (0xCA, 0x44 + k).
KOREAN_PAIRS = 24


def encode_russian(name):
    # Letters outside the table would be stored as their UTF-8 bytes and not
    # read back as the same text, so the examples use table letters and ASCII.
    out = bytearray()
    for ch in name:
        if ch in RUSSIAN:
            out.append(RUSSIAN[ch])
        elif ord(ch) < 0x80:
            out.append(ord(ch))
        else:
            raise ValueError(f"{name!r}: {ch!r} has no place in the Russian form")
    return bytes(out)


def decode_russian(raw):
    return "".join(RUSSIAN_BY_BYTE.get(b, chr(b)) for b in raw)


def encode_central_european(name):
    out = bytearray()
    for ch in name:
        if ch in POLISH_BYTE:
            out.append(POLISH_BYTE[ch])
        else:
            out += ch.encode("cp852")
    return bytes(out)


def decode_central_european(raw):
    return "".join(
        POLISH_BY_BYTE[b] if b in POLISH_BY_BYTE else bytes([b]).decode("cp852")
        for b in raw
    )


def encode_korean(name):
    out = bytearray(name.encode("cp949"))
    # Every byte position, not only where a character starts.
    for i in range(1, len(out)):
        if out[i] == 0xA1 and 0xB1 <= out[i - 1] < 0xB1 + KOREAN_PAIRS:
            out[i - 1], out[i] = 0xCA, 0x44 + (out[i - 1] - 0xB1)
    return bytes(out)


def decode_korean(raw):
    raw = bytearray(raw)
    for i in range(len(raw) - 1):
        if raw[i] == 0xCA and 0x44 <= raw[i + 1] < 0x44 + KOREAN_PAIRS:
            raw[i], raw[i + 1] = 0xB1 + (raw[i + 1] - 0x44), 0xA1
    return raw.decode("cp949")


def codec(name):
    return (lambda text: text.encode(name), lambda raw: raw.decode(name))


ENCODINGS = {
    "cp850": codec("cp850"),
    "cp932": codec("cp932"),
    "russian": (encode_russian, decode_russian),
    "central-european": (encode_central_european, decode_central_european),
    "korean": (encode_korean, decode_korean),
}

# (file, encoding, names from the best score down)
EXAMPLES = [
    ("western/HISCORES.DAT", "cp850", [
        "Åsa Lindqvist", "Zoë", "Jörg", "François", "Søren Ærø",
        "Núria Peña", "Mike O'Neil", "Ündine",
    ]),
    ("japanese/scr_example.dat", "cp932", [
        "山田太郎", "さくら", "テスト", "ﾊﾔﾃ", "鈴木一郎",
        "ケンジ", "Player 7", "ゆうき♪",
    ]),
    ("russian/HISCORES.DAT", "russian", [
        "Игрок 1", "Ольга", "Дмитрий", "Наташа", "Борис",
        "Светлана", "Юрий", "Эмма Щукина",
    ]),
    ("central-european/HISCORES.DAT", "central-european", [
        "Łódź", "Zażółć", "Gęśla Jaźń", "Michał Żak", "Ágnes Kovács",
        "Paweł Ćwik", "Ľubica", "Ewa Nowak",
    ]),
    ("korean/scr_seoul.dat", "korean", [
        "김괌", "괌", "에릭", "박지성", "점수왕",
        "이수진", "치킨", "한글 99",
    ]),
]


def name_field(raw):
    if len(raw) > MAX_NAME_BYTES:
        raise ValueError(f"name of {len(raw)} bytes, at most {MAX_NAME_BYTES} fit")
    if 0 in raw:
        raise ValueError("a name cannot hold a zero byte")
    return raw + bytes(NAME_FIELD - len(raw))


def table_bytes(encoding, names):
    encode, decode = ENCODINGS[encoding]
    if len(names) > SLOTS:
        raise ValueError(f"{len(names)} names, the table has {SLOTS} slots")
    out = bytearray()
    for i, name in enumerate(names):
        raw = encode(name)
        if decode(raw) != name:
            raise ValueError(f"{name!r} does not read back unchanged in {encoding}")
        score = 98_750 - 11_250 * i - 130 * i * i
        level = 30 - 4 * i
        out += struct.pack("<i", score) + name_field(raw) + struct.pack("<i", level)
    out += bytes(RECORD_SIZE * (SLOTS - len(names)))
    return bytes(out)


def main(argv):
    if len(argv) > 2:
        sys.exit(__doc__.strip())
    target = argv[1] if len(argv) == 2 else os.path.dirname(os.path.abspath(__file__))
    tables = []
    for path, encoding, names in EXAMPLES:
        try:
            tables.append((path, table_bytes(encoding, names)))
        except ValueError as error:
            sys.exit(f"{path}: {error}")
    for path, data in tables:
        full = os.path.join(target, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "wb") as f:
            f.write(data)
        print(f"{path}: {len(data)} bytes")


if __name__ == "__main__":
    main(sys.argv)
