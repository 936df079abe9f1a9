#!/usr/bin/env python3
# Writes beispiel.dat, the reference file of the data-set file tests, straight
# from the file layout (independent of the program's writer). Run it in this
# folder to regenerate the reference; the test builds the same data set.


def zahl(x):
    # 15 significant digits, "E", sign, four exponent digits; blank or "-".
    m, e = ("%.14E" % x).split("E")
    t = "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))
    return t


kennung = "REGELKREIS PID·PT2 MIT ÄÖÜ UND €".ljust(46, "_")
bloecke = [
    (10, [1.5, 3, 0.4]),          # PID a: Kp, Tn, Tv
    (16, [0.8, 2.5, 0.25]),       # PT2 c: Kp, Wo, D
    (17, [1, -1, 0]),             # GRAD 2: K, alpha, beta
    (1, [1]),                     # E I N S
]
zeilen = [
    ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<",
    "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !",
    kennung,
    " 06.09.15_14:05",
    "true",
]
zeilen += [str(t) for t, _ in bloecke]
for _, p in bloecke:
    zeilen += [zahl(x) for x in (p + [0] * 15)[:15]]
zeilen += ["2", "3"]                                   # varblock, varpar (D of PT2 c)
zeilen += [zahl(x) for x in (0.1, 0.3, 0.5, 1.0)]      # varwert
zeilen += ["501", zahl(0), zahl(20)]                   # nzeit, tmin, tmax
zeilen += ["301", zahl(1e-2), zahl(1e2)]               # nfreq, omin, omax
zeilen += [">>> ENDE DES KORVANE- DATENSATZES <<<"]
assert len(zeilen) == 82
with open("beispiel.dat", "wb") as f:
    f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
