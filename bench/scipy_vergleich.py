#!/usr/bin/env python3
"""The SciPy side of the Monte-Carlo comparison: 500 samples of the PID·PT2 loop of the benchmarks
(PID a: Kp 1.5, Tn 3, Tv 0.4; PT2 c: Kp 0.8, Wo 2.5, D 0.25; every parameter uniform within
+/- 5 %), their Bode diagrams with signal.bode and their step responses with signal.step on the
default grids (701 frequencies over 1E-3..1E3 rad/s, 701 times over 0..50 s). Prints the CPU
time in milliseconds per run of 500 loops, best of a few, and of one curve with freqs, dB and
unwrap; and the floor of the step picture, 500 x 701 double exp and sin evaluations.

Without SciPy it says so and ends with status 0: SciPy only serves as a yardstick.
"""
import sys
import time

try:
    import numpy as np
    from scipy import signal
except ImportError:
    print("SciPy fehlt: kein Vergleich")
    sys.exit(0)

WIEDERHOLUNGEN = int(sys.argv[1]) if len(sys.argv) > 1 else 5


def schleifen(anzahl=500, toleranz=0.05, saat=1):
    rng = np.random.default_rng(saat)
    def z(x):
        return x * (1.0 + 2.0 * toleranz * (rng.random() - 0.5))
    ergebnis = []
    for k in range(anzahl):
        kp, tn, tv = (1.5, 3.0, 0.4) if k == 0 else (z(1.5), z(3.0), z(0.4))
        k2, w0, d = (0.8, 2.5, 0.25) if k == 0 else (z(0.8), z(2.5), z(0.25))
        # Kp (Tn Tv s^2 + Tn s + 1) / (Tn s) * K w0^2 / (s^2 + 2 D w0 s + w0^2)
        zaehler = np.polymul([kp * tn * tv, kp * tn, kp], [k2 * w0 * w0])
        nenner = np.polymul([tn, 0.0], [1.0, 2.0 * d * w0, w0 * w0])
        ergebnis.append((zaehler, nenner))
    return ergebnis


def cpu_ms(f):
    beste = float("inf")
    for _ in range(WIEDERHOLUNGEN):
        t0 = time.process_time()
        f()
        beste = min(beste, time.process_time() - t0)
    return 1e3 * beste


def main():
    loops = schleifen()
    w = np.logspace(-3, 3, 701)
    t = np.linspace(0.0, 50.0, 701)

    def bode():
        for z, n in loops:
            signal.bode((z, n), w=w)

    def eine_kurve():
        z, n = loops[0]
        for _ in range(100):
            _, h = signal.freqs(z, n, worN=w)
            20.0 * np.log10(np.abs(h))
            np.unwrap(np.angle(h)) * (180.0 / np.pi)

    def sprung():
        for z, n in loops:
            signal.step((z, n), T=t)

    # The floor of the step picture: one exp and one sin per point and curve, in double.
    x = np.linspace(-5.0, 0.0, 701)
    def boden():
        for _ in range(500):
            np.exp(x)
            np.sin(x)

    print(f"signal.bode, 500 Schleifen: {cpu_ms(bode):.2f} ms")
    print(f"freqs + dB + unwrap, eine Kurve: {cpu_ms(eine_kurve) * 10:.2f} us")
    print(f"signal.step, 500 Schleifen: {cpu_ms(sprung):.2f} ms")
    print(f"numpy exp+sin, 500 x 701: {cpu_ms(boden):.3f} ms")


main()
