"""Random clips to train and to judge the network on."""

import numpy as np

from tape import SAMPLE_RATE

QUIETEST_DB = -70
LOUDEST_DB = 60


def tones(rng, length):
    count = rng.integers(1, 5)
    hz = np.exp(rng.uniform(np.log(20), np.log(20000), (count, 1)))
    phases = 2 * np.pi * (hz * np.arange(length) / SAMPLE_RATE + rng.random((count, 1)))
    return (rng.uniform(0.1, 1, (count, 1)) * np.sin(phases)).sum(axis=0)


def noise(rng, length):
    """From white to brown."""
    spectrum = np.fft.rfft(rng.standard_normal(2 * length))
    return np.fft.irfft(spectrum / np.arange(1, len(spectrum) + 1) ** rng.random())[:length]


def hit(rng, length):
    """A drum-like burst that dies away, so that the network learns to fall silent."""
    source = tones if rng.random() < 0.5 else noise
    return source(rng, length) * np.exp(-np.arange(length) / rng.uniform(2, length / 4))


def clips(rng, count, length):
    """Half of the peaks lie anywhere in the range, and half where the tape bends."""
    rows = []
    for index in range(count):
        clip = (tones, tones, noise, noise, hit)[rng.integers(5)](rng, length)
        peak_db = rng.uniform(QUIETEST_DB, LOUDEST_DB) if index % 2 else rng.uniform(-20, 25)
        rows.append(clip * 10 ** (peak_db / 20) / np.abs(clip).max())
    return np.array(rows)
