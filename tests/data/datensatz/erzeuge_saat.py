#!/usr/bin/env python3
# Writes the seed corpus of the data-set reader's fuzzing into ../datensatz_fuzz from beispiel.dat:
# the file itself, its LF form, a variable parameter, values at the edges of the bounds, a GRAD 6
# block with wide coefficients and two damaged forms. Run it in this folder to regenerate.

with open("beispiel.dat", "rb") as f:
    zeilen = f.read().decode("cp1252").split("\r\n")[:82]


def schreibe(name, z, ende="\r\n"):
    with open("../datensatz_fuzz/" + name, "wb") as f:
        f.write((ende.join(z) + ende).encode("cp1252"))


def geaendert(aenderungen):
    z = list(zeilen)
    for nr, text in aenderungen.items():
        z[nr - 1] = text
    return z


schreibe("beispiel.dat", zeilen)
schreibe("nur_lf.dat", zeilen, "\n")
schreibe("variabel.dat", geaendert({70: "2", 71: "3", 72: " -1.00000000000000E+0300"}))
schreibe("grenzen.dat", geaendert({76: "50", 77: " 5.00000000000000E+0001", 78: " 0.00000000000000E+0000",
                                   79: "702", 80: " 1.00000000000000E-0012", 81: " 1.00000000000000E+0015"}))
schreibe("grad6.dat", geaendert({6: "19", 10: " 1.00000000000000E+2500", 11: " 1.00000000000000E-0300",
                                 12: "-3.25000000000000E+0000", 13: " 1.1", 14: "-0", 15: "1E4931"}))
schreibe("bis_zeile_81.dat", zeilen[:81])
schreibe("dezimalkomma.dat", geaendert({40: " 1,5"}))
