#!/usr/bin/env python3
# Writes grad16.dat, the degree-16 loop of the characteristics benchmark (two GRAD 6 blocks and
# two PT2 c: modes damped 0.02-0.08, settling at 216 s; no variable parameter, default ranges:
# 701 time points 0..50, 701 frequency points 1E-3..1E3), from the file layout. Run it in
# this folder to regenerate the file.
import datensatzform

datensatzform.schreibe("grad16.dat", "GRAD 6 MAL GRAD 6 MAL PT2 C MAL PT2 C", " 13.12.26_14:00", [
    (18, [1, 100, 0, 0, 0, 0, 0, 0, 100, 8.2, 129.204, 5.78144, 30.0528, 0.46, 1]),
    (18, [7.2, 20, 4.4, 5.08, 1, 0, 0, 0, 144, 31.62, 594.826, 15.0624, 73.324, 0.57, 1]),
    (16, [1, 10, 0.05]),
    (16, [1, 0.25, 0.08]),
])
