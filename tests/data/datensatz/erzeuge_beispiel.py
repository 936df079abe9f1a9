#!/usr/bin/env python3
# Writes beispiel.dat, the reference file of the data-set file tests, straight
# from the file layout (independent of the program's writer). Run it in this
# folder to regenerate the reference; the test builds the same data set.
import datensatzform

datensatzform.schreibe(
    "beispiel.dat", "REGELKREIS PID·PT2 MIT ÄÖÜ UND €", " 06.09.15_14:05",
    [
        (10, [1.5, 3, 0.4]),          # PID a: Kp, Tn, Tv
        (16, [0.8, 2.5, 0.25]),       # PT2 c: Kp, Wo, D
        (17, [1, -1, 0]),             # GRAD 2: K, alpha, beta
        (1, [1]),                     # E I N S
    ],
    varblock=2, varpar=3,                                  # D of PT2 c
    zeit=(501, 0, 20), frequenz=(301, 1e-2, 1e2))
