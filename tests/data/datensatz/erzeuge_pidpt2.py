#!/usr/bin/env python3
# Writes pidpt2.dat, the PID·PT2 loop of the Monte-Carlo benchmarks and tests (no variable
# parameter, default ranges: 701 time points 0..50, 701 frequency points 1E-3..1E3), from the
# file layout. Run it in this folder to regenerate the file.


def zahl(x):
    m, e = ("%.14E" % x).split("E")
    return "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))


bloecke = [(10, [1.5, 3, 0.4]), (16, [0.8, 2.5, 0.25]), (1, [1]), (1, [1])]
zeilen = [
    ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<",
    "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !",
    "PID A MAL PT2 C".ljust(46, "_"),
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
with open("pidpt2.dat", "wb") as f:
    f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
