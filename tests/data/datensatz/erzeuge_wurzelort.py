#!/usr/bin/env python3
# Writes wurzelort.dat, the loop 1/(s(s+1)(s+2)) of the root-locus tests: an I block (Ki = 1)
# times GRAD 6 with 1/(s² + 3s + 2); no variable parameter, default ranges; from the
# file layout. Run it in this folder to regenerate the file.
import datensatzform

datensatzform.schreibe("wurzelort.dat", "I MAL 1 DURCH (S+1)(S+2)", " 13.12.26_14:00", [
    (3, [1]),
    (18, [1, 1, 0, 0, 0, 0, 0, 0, 2, 3, 1, 0, 0, 0, 0]),
    (1, [1]),
    (1, [1]),
])
