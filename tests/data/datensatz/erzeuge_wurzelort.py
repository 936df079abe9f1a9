#!/usr/bin/env python3
# Writes wurzelort.dat, the loop 1/(s(s+1)(s+2)) of the root-locus tests: an I block (Ki = 1)
# times GRAD 6 with 1/(s² + 3s + 2); no variable parameter, default ranges; from the
# file layout. Run it in this folder to regenerate the file.


def zahl(x):
    m, e = ("%.14E" % x).split("E")
    return "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))


bloecke = [(3, [1]), (18, [1, 1, 0, 0, 0, 0, 0, 0, 2, 3, 1, 0, 0, 0, 0]), (1, [1]), (1, [1])]
zeilen = [
    ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<",
    "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !",
    "I MAL 1 DURCH (S+1)(S+2)".ljust(46, "_"),
    " 13.12.26_14:00",
    "true",
]
zeilen += [str(t) for t, _ in bloecke]
for _, p in bloecke:
    zeilen += [zahl(x) for x in (p + [0] * 15)[:15]]
zeilen += ["0", "0"]
zeilen += [zahl(x) for x in (0.1, 0.3, 0.5, 1.0)]
zeilen += ["701", zahl(0), zahl(50)]
zeilen += ["701", zahl(1e-3), zahl(1e3)]
zeilen += [">>> ENDE DES KORVANE- DATENSATZES <<<"]
assert len(zeilen) == 82
with open("wurzelort.dat", "wb") as f:
    f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
