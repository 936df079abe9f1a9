#!/usr/bin/env python3
# Prints one checksum per PNG file over what the file shows: width, height and the RGB bytes of
# every pixel, whatever palette, filters and compression the writer chose. Two files with equal
# sums show the same picture. Reads the 8-bit RGB and palette files korvane-cli writes (and the
# RGB files of Qt's writer).
#   pixelsummen.py BILD.png ...
import hashlib
import struct
import sys
import zlib


def pixel(pfad):
    d = open(pfad, "rb").read()
    if d[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(pfad + ": kein PNG")
    i, idat, plte, kopf = 8, [], b"", None
    while i < len(d):
        n, art = struct.unpack(">I4s", d[i:i + 8])
        inhalt = d[i + 8:i + 8 + n]
        if art == b"IHDR":
            kopf = struct.unpack(">IIBBBBB", inhalt)
        elif art == b"PLTE":
            plte = inhalt
        elif art == b"IDAT":
            idat.append(inhalt)
        i += 12 + n
    w, h, tiefe, farbtyp, _, _, zeilensprung = kopf
    if tiefe != 8 or zeilensprung or farbtyp not in (2, 3):
        raise ValueError("%s: Tiefe %d, Farbtyp %d nicht lesbar" % (pfad, tiefe, farbtyp))
    bpp = 3 if farbtyp == 2 else 1
    roh = zlib.decompress(b"".join(idat))
    zl = w * bpp
    vor = bytearray(zl)
    aus = bytearray()
    for y in range(h):
        f = roh[y * (zl + 1)]
        z = bytearray(roh[y * (zl + 1) + 1:(y + 1) * (zl + 1)])
        if f == 1:
            for x in range(bpp, zl):
                z[x] = (z[x] + z[x - bpp]) & 255
        elif f == 2:
            z = bytearray((a + b) & 255 for a, b in zip(z, vor))
        elif f == 3:
            for x in range(zl):
                z[x] = (z[x] + ((z[x - bpp] if x >= bpp else 0) + vor[x]) // 2) & 255
        elif f == 4:
            for x in range(zl):
                a = z[x - bpp] if x >= bpp else 0
                b = vor[x]
                c = vor[x - bpp] if x >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                z[x] = (z[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        aus += z
        vor = z
    if farbtyp == 3:
        aus = b"".join(plte[3 * k:3 * k + 3] for k in aus)
    return w, h, bytes(aus)


for pfad in sys.argv[1:]:
    w, h, p = pixel(pfad)
    print(hashlib.sha256(b"%d %d\n" % (w, h) + p).hexdigest() + "  " + pfad.rsplit("/", 1)[-1])
