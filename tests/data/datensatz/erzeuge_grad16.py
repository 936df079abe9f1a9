#!/usr/bin/env python3
# Writes grad16.dat, the degree-16 loop of the characteristics benchmark (two GRAD 6 blocks and
# two PT2 c: modes damped 0.02-0.08, settling at 216 s; no variable parameter, default ranges:
# 701 time points 0..50, 701 frequency points 1E-3..1E3), from the file layout. Run it in
# this folder to regenerate the file.

def zahl(x):
    m, e = ("%.14E" % x).split("E")
    return "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))


bloecke = [
    (18, [1, 100, 0, 0, 0, 0, 0, 0, 100, 8.2, 129.204, 5.78144, 30.0528, 0.46, 1]),
    (18, [7.2, 20, 4.4, 5.08, 1, 0, 0, 0, 144, 31.62, 594.826, 15.0624, 73.324, 0.57, 1]),
    (16, [1, 10, 0.05]),
    (16, [1, 0.25, 0.08]),
]
zeilen = [
    ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<",
    "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !",
    "GRAD 6 MAL GRAD 6 MAL PT2 C MAL PT2 C".ljust(46, "_"),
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
with open("grad16.dat", "wb") as f:
    f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
