#!/usr/bin/env python3
# Writes the example data sets of this folder straight from the file layout
# (82 lines, Windows-1252, CR LF). Run it in this folder to regenerate them;
# the tests read every file with the program's reader and compare it with what
# the program's writer makes of it.
from fractions import Fraction


def zahl(x):
    # 15 significant digits, "E", sign, four exponent digits; blank or "-".
    m, e = ("%.14E" % float(x)).split("E")
    return "%s%sE%s%04d" % ("" if x < 0 else " ", m, "-" if int(e) < 0 else "+", abs(int(e)))


def polynom_aus_polen(pole):
    # Coefficients a0..an of prod(1 + s/p), exact.
    k = [Fraction(1)]
    for p in pole:
        f = [Fraction(1), Fraction(1, p)]
        k = [sum(k[i] * f[j - i] for i in range(len(k)) if 0 <= j - i < 2) for j in range(len(k) + 1)]
    return k


EINS = (1, [1])
BEISPIELE = [
    # file, caption, G(s) mode, blocks, (varblock, varpar, values), time range, frequency range
    ("01_pt2_pi_regler", "BEISPIEL: PT2-STRECKE MIT PI-REGLER", True,
     [(4, [1.5, 2]),                    # PI a: Kp, Tn
      (16, [2, 1.5, 0.4]),              # PT2 c: Kp, Wo, D
      EINS, EINS], None, (501, 0, 30), (401, 1e-2, 1e2)),
    ("02_p_regler_typ1", "BEISPIEL: 1/(S(S+1)(S+2)) MIT P-REGLER", True,
     [(2, [2]),                         # P: Kp
      (3, [1]),                         # I: Ki
      (14, [0.5, 1, 0.5]),              # PT2 a: 1/((1+s)(1+0.5s)) times 0.5
      EINS], (1, 1, (0.5, 1, 2, 4)), (501, 0, 40), (401, 1e-2, 1e2)),
    ("03_schwach_gedaempft", "BEISPIEL: SCHWACH GEDÄMPFTES POLPAAR", True,
     [(17, [1, -0.1, 2]),               # GRAD 2: K, alpha, beta
      EINS, EINS, EINS], None, (701, 0, 60), (501, 1e-1, 1e2)),
    ("04_lead_lag", "BEISPIEL: LEAD-LAG-KOMPENSATOR AN PT1-STRECKE", True,
     [(7, [1, 2, 0.2]),                 # GRAD 1 as lead: K, Tz, Tn
      (7, [1, 5, 50]),                  # GRAD 1 as lag
      (13, [4, 1]),                     # PT1: Kp, T1
      EINS], None, (501, 0, 20), (501, 1e-3, 1e3)),
    ("05_pade_totzeit", "BEISPIEL: TOTZEIT 1 SEC ALS PADÉ-NÄHERUNG", True,
     [(2, [1.5]),                       # P: Kp
      (13, [1, 2]),                     # PT1: Kp, T1
      (20, [Fraction(1, 2), Fraction(1, 12)]),  # ALLPASS a1 = T/2, a2 = T²/12, T = 1 s
      EINS], None, (501, 0, 20), (401, 1e-2, 1e2)),
    ("06_hohe_ordnung", "BEISPIEL: REGELKREIS ACHTER ORDNUNG", True,
     [(2, [3]),                         # P: Kp
      (18, [1, 1, 0, 0, 0, 0, 0, 0] + [float(a) for a in polynom_aus_polen(range(1, 7))]),
      (16, [1, 10, 0.3]),               # PT2 c: Kp, Wo, D
      EINS], None, (501, 0, 20), (501, 1e-2, 1e3)),
    ("07_monte_carlo", "BEISPIEL: PDT1-GLIED FÜR MONTE-CARLO-ANALYSE", True,
     [(21, [1, 1, 0.5, 0.1]),           # PDT1 c: K, Kp, Kd, T1
      (15, [2, 1.2, 0.5]),              # PT2 b: Kp, T1, T2²
      (13, [1, 0.3]),                   # PT1: Kp, T1
      EINS], None, (501, 0, 30), (401, 1e-2, 1e2)),
    ("08_bildfunktion", "BEISPIEL: BILDFUNKTION A(S) EINES SIGNALS", False,
     [(3, [2]),                         # I: 2/s
      (17, [1, -0.5, 3]),               # GRAD 2: a damped oscillation
      (7, [1, 0.5, 0]),                 # GRAD 1: (1 + 0.5 s)
      EINS], None, (701, 0, 15), (401, 1e-2, 1e2)),
]

for name, kennung, uefkt, bloecke, var, zeit, freq in BEISPIELE:
    zeilen = [
        ">>>DATENSATZ ERSTELLT ODER BEARBEITET MIT   KORVANE : VERSION = 07.01   STAND = 06.09.15  <<<",
        "NEHMEN SIE KEINE MANUELLEN ÄNDERUNGEN AM DATENSATZ VOR !",
        kennung.ljust(46, "_")[:46],
        " 13.12.26_12:00",
        "true" if uefkt else "false",
    ]
    zeilen += [str(t) for t, _ in bloecke]
    for _, p in bloecke:
        zeilen += [zahl(x) for x in (list(p) + [0] * 15)[:15]]
    vb, vp, vw = var if var else (0, 0, (0.1, 0.3, 0.5, 1.0))
    zeilen += [str(vb), str(vp)] + [zahl(x) for x in vw]
    zeilen += [str(zeit[0]), zahl(zeit[1]), zahl(zeit[2])]
    zeilen += [str(freq[0]), zahl(freq[1]), zahl(freq[2])]
    zeilen += [">>> ENDE DES KORVANE- DATENSATZES <<<"]
    assert len(zeilen) == 82 and len(kennung) <= 46
    with open(name + ".DAT", "wb") as f:
        f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
