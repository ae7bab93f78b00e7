"""Measures a network against what the plug-in needs of it."""

import numpy as np
import torch

import network
import signals
import tape

LENGTH = 4800
SETTLED = slice(LENGTH // 2, None)  # Whole cycles of every multiple of 20 Hz.


def decibels(gain):
    return 20 * np.log10(gain)


def sines(hz, levels_db):
    phases = 2 * np.pi * np.reshape(hz, (-1, 1)) * np.arange(LENGTH) / tape.SAMPLE_RATE + 0.3
    return 10 ** (np.reshape(levels_db, (-1, 1)) / 20) * np.sin(phases)


def rms(clips):
    return np.sqrt(np.mean(clips**2, axis=-1))


def measure(layers):
    """Rows of (name, value, lowest allowed, highest allowed)."""

    def play(clips):
        with torch.no_grad():
            return network.play(layers, torch.tensor(clips, dtype=torch.float32)).double().numpy()

    hz = np.array([1000, 20, 100, 300, 3000, 6000, 10000, 13000, 16000])
    quiet = sines(hz, -50)
    wet, dry = play(quiet)[:, SETTLED], tape.delayed(quiet, tape.DELAY)[:, SETTLED]
    mix_db = decibels(rms(wet + dry) / rms(dry))
    yield "Gain at 1 kHz, dB", decibels(rms(wet) / rms(dry))[0], 1.2, 1.8
    yield "Ripple of a 50 % mix to 10 kHz, dB", np.ptp(mix_db[hz <= 10000]), 0, 0.5
    yield "Ripple of a 50 % mix to 16 kHz, dB", np.ptp(mix_db), 0, 1

    for level_db, lowest, highest in (-30, 0, 0.1), (-6, 0.5, 3), (6, 8, 20):
        harmonics = np.abs(np.fft.rfft(play(sines(1000, level_db))[0, SETTLED]))[50::50]
        percent = 100 * np.linalg.norm(harmonics[1:]) / harmonics[0]
        yield f"Distortion at {level_db:+} dBFS, %", percent, lowest, highest

    ladders = np.array([play(sines(frequency, np.arange(-60, 59))) for frequency in (100, 1000, 5020, 10020)])
    yield "Least rise of the output per dB of input, dB", np.diff(decibels(rms(ladders[..., SETTLED]))).min(), 0, 1

    unseen = signals.clips(np.random.default_rng(2), 400, LENGTH)
    heard, wanted = play(unseen), tape.simulate(unseen)
    errors = rms(heard - wanted) / rms(wanted)
    yield "Peak", max(np.abs(heard).max(), np.abs(ladders).max()), 0, 2
    yield "Error on unseen clips, mean, dB", decibels(rms(errors)), -np.inf, -35
    yield "Error on unseen clips, worst, dB", decibels(errors.max()), -np.inf, -35

    unseen[:, SETTLED] = 0
    yield "Left over 10 ms into silence", np.abs(play(unseen)[:, SETTLED][:, 480:]).max(), 0, 1e-5


def report(layers):
    """Prints the figures, and returns whether all of them are within their limits."""
    passed = True
    for name, value, lowest, highest in measure(layers):
        within = lowest <= value <= highest
        passed &= within
        print(f"{name:48}{value:10.3g}" + ("" if within else f"   outside {lowest} to {highest}"))
    return passed
