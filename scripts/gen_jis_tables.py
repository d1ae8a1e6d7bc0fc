#!/usr/bin/env python3
"""Generates qol/JisTables.cpp, the Japanese mapping tables of the codecs.

How it was produced: run `python3 scripts/gen_jis_tables.py` from the source
root on Debian 12 (glibc 2.36). The script asks the machine's own iconv(3)
converters, through ctypes, for every code of each set:

  JIS X 0208          EUC-JP bytes A1A1..FEFE
  JIS X 0212          EUC-JP bytes 8F A1A1..8F FEFE
  JIS X 0213 plane 1  EUC-JISX0213 bytes A1A1..FEFE
  JIS X 0213 plane 2  EUC-JISX0213 bytes 8F A1A1..8F FEFE
  CP932 double bytes  CP932 lead 81-84, 87-9F, E0-EA, ED-EE, FA-FC,
                      trail 40-FC (the user-defined rows F0-F9 are left out)

and, for the reverse direction, the code glibc's CP932 encoder chooses for each
character (where CP932 holds a character twice, the encoder's choice wins;
characters the encoder takes one way only, such as U+2014, are kept too).
Seven JIS X 0208 codes decode to the Microsoft forms, as CP932 does, so that a
text reads alike from Shift_JIS, EUC-JP and JIS; both forms encode to them.
The output is deterministic; the build never runs this script.
"""

import ctypes
import ctypes.util
import os
import sys

libc = ctypes.CDLL(ctypes.util.find_library("c"), use_errno=True)
libc.iconv_open.restype = ctypes.c_void_p
libc.iconv_open.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
libc.iconv.restype = ctypes.c_size_t
libc.iconv.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t), ctypes.POINTER(ctypes.c_char_p),
                       ctypes.POINTER(ctypes.c_size_t)]
FAIL = ctypes.c_size_t(-1).value
_handles = {}


def convert(to_code, from_code, data):
    """One whole conversion with glibc; None when any byte fails."""
    key = (to_code, from_code)
    if key not in _handles:
        handle = libc.iconv_open(to_code.encode(), from_code.encode())
        if handle is None or handle == ctypes.c_void_p(-1).value:
            sys.exit("iconv has no converter %s -> %s" % (from_code, to_code))
        _handles[key] = handle
    handle = _handles[key]
    libc.iconv(handle, None, None, None, None)
    inbuf = ctypes.create_string_buffer(data, len(data))
    inp = ctypes.c_char_p(ctypes.addressof(inbuf))
    inleft = ctypes.c_size_t(len(data))
    out = ctypes.create_string_buffer(len(data) * 8 + 64)
    outp = ctypes.c_char_p(ctypes.addressof(out))
    outleft = ctypes.c_size_t(len(out))
    if libc.iconv(handle, ctypes.byref(inp), ctypes.byref(inleft), ctypes.byref(outp),
                  ctypes.byref(outleft)) == FAIL or inleft.value:
        return None
    if libc.iconv(handle, None, None, ctypes.byref(outp), ctypes.byref(outleft)) == FAIL:
        return None
    return out.raw[:len(out) - outleft.value]


def decode(code, data):
    result = convert("UTF-32LE", code, data)
    return None if result is None else [ord(c) for c in result.decode("utf-32-le")]


def encode(code, chars):
    return convert(code, "UTF-32LE", "".join(chr(c) for c in chars).encode("utf-32-le"))


CELLS = 94 * 94
# JIS X 0208 code -> (JIS form glibc gives, Microsoft form CP932 gives).
SPECIALS = {0x2140: (0xFF3C, 0xFF3C), 0x2141: (0x301C, 0xFF5E), 0x2142: (0x2016, 0x2225),
            0x215D: (0x2212, 0xFF0D), 0x2171: (0x00A2, 0xFFE0), 0x2172: (0x00A3, 0xFFE1),
            0x224C: (0x00AC, 0xFFE2)}
SJIS_LEADS = [l for l in range(0x81, 0xFD)
              if 0x81 <= l <= 0x84 or 0x87 <= l <= 0x9F or 0xE0 <= l <= 0xEA
              or 0xED <= l <= 0xEE or 0xFA <= l <= 0xFC]
SJIS_LEAD_FIRST, SJIS_LEAD_LAST, SJIS_TRAIL_FIRST, SJIS_TRAILS = 0x81, 0xFC, 0x40, 189
BLOCK_BITS = 6
CP932_LIMIT = 0x10000
JIS_LIMIT = 0x30000
# Set tags of the reverse JIS table: JIS codes use neither bit 15 nor bit 7.
TAG_0208, TAG_0212, TAG_PLANE1, TAG_PLANE2 = 0x0000, 0x0080, 0x8000, 0x8080


def jis_code(index):
    return ((index // 94 + 0x21) << 8) | (index % 94 + 0x21)


def read_set(code, prefix):
    table = []
    for index in range(CELLS):
        row, cell = divmod(index, 94)
        table.append(decode(code, prefix + bytes([0xA1 + row, 0xA1 + cell])))
    return table


def build():
    jis0208 = read_set("EUC-JP", b"")
    jis0212 = read_set("EUC-JP", b"\x8f")
    plane1 = read_set("EUC-JISX0213", b"")
    plane2 = read_set("EUC-JISX0213", b"\x8f")
    for name, table in (("0208", jis0208), ("0212", jis0212), ("plane 2", plane2)):
        if any(chars is not None and len(chars) != 1 for chars in table):
            sys.exit("JIS X %s holds a sequence" % name)
    for code, (jis_form, ms_form) in SPECIALS.items():
        index = ((code >> 8) - 0x21) * 94 + (code & 0xFF) - 0x21
        if jis0208[index] != [jis_form]:
            sys.exit("unexpected JIS X 0208 %04X" % code)
        jis0208[index] = [ms_form]

    cp932 = [0] * ((SJIS_LEAD_LAST - SJIS_LEAD_FIRST + 1) * SJIS_TRAILS)
    for lead in SJIS_LEADS:
        for trail in range(SJIS_TRAIL_FIRST, 0xFD):
            chars = decode("CP932", bytes([lead, trail]))
            if chars is not None:
                if len(chars) != 1 or chars[0] >= 0x10000:
                    sys.exit("CP932 %02X%02X is not one BMP character" % (lead, trail))
                cp932[(lead - SJIS_LEAD_FIRST) * SJIS_TRAILS + trail - SJIS_TRAIL_FIRST] = chars[0]

    to_cp932 = {}
    for value in cp932:
        if value and value not in to_cp932:
            out = encode("CP932", [value])
            if out is None or len(out) != 2:
                sys.exit("CP932 can't encode U+%04X" % value)
            to_cp932[value] = out[0] << 8 | out[1]
    # Characters glibc's CP932 encoder accepts one way only (U+2014 as 0x815C,
    # whose character is U+2015): text from elsewhere encodes as it does there.
    for value in range(0x80, 0x10000):
        if value in to_cp932 or 0xD800 <= value < 0xF900:
            continue
        out = encode("CP932", [value])
        if out is not None and len(out) == 2:
            index = (out[0] - SJIS_LEAD_FIRST) * SJIS_TRAILS + out[1] - SJIS_TRAIL_FIRST
            if out[0] in SJIS_LEADS and SJIS_TRAIL_FIRST <= out[1] <= 0xFC and cp932[index]:
                to_cp932[value] = out[0] << 8 | out[1]
    for code, (jis_form, ms_form) in SPECIALS.items():
        sjis = to_cp932[ms_form]
        to_cp932.setdefault(jis_form, sjis)
        if to_cp932[jis_form] != sjis:
            sys.exit("CP932 codes of U+%04X and U+%04X differ" % (jis_form, ms_form))

    to_jis = {}
    for code, (jis_form, _) in SPECIALS.items():
        to_jis[jis_form] = code
    pairs = []
    plane1_values = [0] * CELLS
    plane2_values = [0] * CELLS
    for tag, table, values in ((TAG_0208, jis0208, None), (TAG_0212, jis0212, None),
                               (TAG_PLANE1, plane1, plane1_values),
                               (TAG_PLANE2, plane2, plane2_values)):
        for index, chars in enumerate(table):
            if chars is None:
                continue
            if len(chars) == 2:
                values[index] = 0x110000 + len(pairs)
                pairs.append((chars[0], chars[1], jis_code(index)))
                continue
            if values is not None:
                values[index] = chars[0]
            to_jis.setdefault(chars[0], jis_code(index) | tag)
    if max(to_jis) >= JIS_LIMIT or max(to_cp932) >= CP932_LIMIT:
        sys.exit("a character lies beyond the reverse tables")
    flat = lambda table: [chars[0] if chars else 0 for chars in table]
    return flat(jis0208), flat(jis0212), plane1_values, plane2_values, pairs, cp932, to_cp932, to_jis


def blocks_of(mapping, limit):
    """Two-level reverse table: index[u >> BLOCK_BITS] names a block of 64 codes."""
    size = 1 << BLOCK_BITS
    blocks = [tuple([0] * size)]
    seen = {blocks[0]: 0}
    index = []
    for start in range(0, limit, size):
        block = tuple(mapping.get(u, 0) for u in range(start, start + size))
        if block not in seen:
            seen[block] = len(blocks)
            blocks.append(block)
        index.append(seen[block])
    return index, [v for block in blocks for v in block]


def array(out, ctype, name, values, width):
    out.append("const %s %s[%d] = {" % (ctype, name, len(values)))
    per_line = 100 // (width + 4)
    for i in range(0, len(values), per_line):
        out.append("    " + " ".join("0x%0*X," % (width, v) for v in values[i:i + per_line]))
    out.append("};")
    out.append("")


def main():
    jis0208, jis0212, plane1, plane2, pairs, cp932, to_cp932, to_jis = build()
    cp932_index, cp932_blocks = blocks_of(to_cp932, CP932_LIMIT)
    jis_index, jis_blocks = blocks_of(to_jis, JIS_LIMIT)
    out = ["// generated by scripts/gen_jis_tables.py, do not edit.",
           "// Source: the iconv(3) converters EUC-JP, EUC-JISX0213 and CP932 of glibc",
           "// (see the script's header for how each table was read).",
           "", '#include "qol/JisTables.h"', "", "namespace JisTables {", ""]
    array(out, "uint16_t", "kJis0208", jis0208, 4)
    array(out, "uint16_t", "kJis0212", jis0212, 4)
    array(out, "uint32_t", "kJis0213Plane1", plane1, 5)
    array(out, "uint32_t", "kJis0213Plane2", plane2, 5)
    out.append("const JisPair kJis0213Pairs[%d] = {" % len(pairs))
    for first, second, code in pairs:
        out.append("    {0x%04X, 0x%04X, 0x%04X}," % (first, second, code))
    out.append("};")
    out.append("")
    array(out, "uint16_t", "kCp932", cp932, 4)
    array(out, "uint16_t", "kUcsToCp932Index", cp932_index, 3)
    array(out, "uint16_t", "kUcsToCp932Blocks", cp932_blocks, 4)
    array(out, "uint16_t", "kUcsToJisIndex", jis_index, 3)
    array(out, "uint16_t", "kUcsToJisBlocks", jis_blocks, 4)
    out.append("}  // namespace JisTables")
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    with open(os.path.join(root, "qol", "JisTables.cpp"), "w") as f:
        f.write("\n".join(out) + "\n")
    print("pairs %d, cp932 blocks %d, jis blocks %d" %
          (len(pairs), len(cp932_blocks) >> BLOCK_BITS, len(jis_blocks) >> BLOCK_BITS))


if __name__ == "__main__":
    main()
