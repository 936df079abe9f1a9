# The data-set file layout, written out by hand for the test files (independent of the
# program's writer): 82 lines in cp1252 with CR LF, numbers as 15 significant digits with a
# four-digit exponent.

KOPF = ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<"
HINWEIS = "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !"
ENDE = ">>> ENDE DES KORVANE- DATENSATZES <<<"


def zahl(x):
    # 15 significant digits, "E", sign, four exponent digits; blank or "-".
    m, e = ("%.14E" % x).split("E")
    return "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))


def schreibe(datei, kennung, stand, bloecke, varblock=0, varpar=0, varwert=(0.1, 0.3, 0.5, 1.0),
             zeit=(701, 0, 50), frequenz=(701, 1e-3, 1e3)):
    """bloecke: four (type, parameters) pairs; zeit/frequenz: (points, from, to)."""
    zeilen = [KOPF, HINWEIS, kennung.ljust(46, "_"), stand, "true"]
    zeilen += [str(t) for t, _ in bloecke]
    for _, p in bloecke:
        zeilen += [zahl(x) for x in (list(p) + [0] * 15)[:15]]
    zeilen += [str(varblock), str(varpar)]
    zeilen += [zahl(x) for x in varwert]
    zeilen += [str(zeit[0]), zahl(zeit[1]), zahl(zeit[2])]
    zeilen += [str(frequenz[0]), zahl(frequenz[1]), zahl(frequenz[2])]
    zeilen += [ENDE]
    assert len(zeilen) == 82
    with open(datei, "wb") as f:
        f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
