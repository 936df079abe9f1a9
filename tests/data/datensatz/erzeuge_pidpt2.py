#!/usr/bin/env python3
# Writes pidpt2.dat, the PID·PT2 loop of the Monte-Carlo benchmarks and tests (no variable
# parameter, default ranges: 701 time points 0..50, 701 frequency points 1E-3..1E3), from the
# file layout. Run it in this folder to regenerate the file.
import datensatzform

datensatzform.schreibe("pidpt2.dat", "PID A MAL PT2 C", " 13.12.26_14:00",
                       [(10, [1.5, 3, 0.4]), (16, [0.8, 2.5, 0.25]), (1, [1]), (1, [1])])
