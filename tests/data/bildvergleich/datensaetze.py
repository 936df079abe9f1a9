#!/usr/bin/env python3
# Writes the data-set files of the picture comparison (scripts/bildvergleich) into the folder
# given as the argument, straight from the file layout: KORVANE_NN.DAT for the slots the
# several-data-set pictures compare, each a small loop of a different kind.
import os
import sys


def zahl(x):
    m, e = ("%.14E" % x).split("E")
    return "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))


def datensatz(kennung, bloecke, varblock=0, varpar=0, varwert=(0.1, 0.3, 0.5, 1.0),
              zeit=(701, 0, 20), frequenz=(701, 1e-3, 1e3), uefkt=True):
    bloecke = (bloecke + [(1, [1])] * 4)[:4]
    zeilen = [
        ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<",
        "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !",
        kennung.ljust(46, "_"),
        " 06.09.15_14:05",
        "true" if uefkt else "false",
    ]
    zeilen += [str(t) for t, _ in bloecke]
    for _, p in bloecke:
        zeilen += [zahl(x) for x in (p + [0] * 15)[:15]]
    zeilen += [str(varblock), str(varpar)]
    zeilen += [zahl(x) for x in varwert]
    zeilen += [str(zeit[0]), zahl(zeit[1]), zahl(zeit[2])]
    zeilen += [str(frequenz[0]), zahl(frequenz[1]), zahl(frequenz[2])]
    zeilen += [">>> ENDE DES KORVANE- DATENSATZES <<<"]
    assert len(zeilen) == 82
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


# Block types: 3 I, 4 PI a, 10 PID a, 13 PT1, 14 PT2 a, 16 PT2 c, 17 GRAD 2, 18 GRAD 6.
SAETZE = {
    1: datensatz("PT1", [(13, [1, 1])]),
    2: datensatz("PID A MAL PT2 C", [(10, [1.5, 3, 0.4]), (16, [0.8, 2.5, 0.25])]),
    3: datensatz("PT2 C MIT VARIABLER DAEMPFUNG", [(10, [1.5, 3, 0.4]), (16, [0.8, 2.5, 0.25])],
                 varblock=2, varpar=3, zeit=(501, 0, 20), frequenz=(301, 1e-2, 1e2)),
    4: datensatz("I MAL GRAD 2", [(3, [0.5]), (17, [1, -1, 2])]),
    5: datensatz("GRAD 6", [(18, [2, 1, 3, 0, 0, 0, 0, 0, 6, 11, 6, 1, 0, 0, 0])]),
    10: datensatz("PT2 A", [(14, [2, 1, 0.5])]),
    13: datensatz("PI A MAL PT1", [(4, [1, 2]), (13, [1, 0.5])], zeit=(301, 0, 10)),
    20: datensatz("BILDFUNKTION PT1", [(13, [1, 1])], uefkt=False),
}

if __name__ == "__main__":
    ordner = sys.argv[1]
    os.makedirs(ordner, exist_ok=True)
    for nr, inhalt in SAETZE.items():
        with open(os.path.join(ordner, "KORVANE_%02d.DAT" % nr), "wb") as f:
            f.write(inhalt)
