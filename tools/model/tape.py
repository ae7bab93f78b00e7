"""The tape that Vyrm's network learns to imitate: a simulation, at 48 kHz, with full scale at 1.

    field -> soft saturation -> hysteresis -> playback loss -> delay of 32 samples
"""

import numpy as np

SAMPLE_RATE = 48000
DELAY = 32

GAIN = 10 ** (1.7 / 20)  # Of a quiet, low tone.
CEILING = 1.7  # The output when every domain points the same way.

PINNED_SHARE = 0.05  # The share of the domains that lag behind the field.
PINNING_FIELD = 0.6  # How far the field must travel to drag most of them along.
BIAS_RELEASE = 0.05  # The share that the bias shakes loose per sample, so that silence leaves no remanence.

SPACING_LOSS = 0.02  # The share of the moment before and of the moment after that the playback head picks up too.


def anhysteretic(field):
    """Where the magnetisation would settle if nothing held it back: the Langevin function, with a slope of 1."""
    u = 3 * field
    tiny = np.abs(u) < 1e-3
    safe = np.where(tiny, 1.0, u)
    return np.where(tiny, field, 1 / np.tanh(safe) - 1 / safe)


def magnetise(field):
    """Pinned domains follow by the distance that the field travels, not by time, and that opens the loop."""
    free = anhysteretic(field)
    travel = np.abs(np.diff(field, prepend=0.0))
    release = 1 - np.exp(-travel / PINNING_FIELD - BIAS_RELEASE)

    pinned = np.zeros_like(free)
    state = np.zeros(free.shape[:-1])
    for n in range(free.shape[-1]):
        state = state + release[..., n] * (free[..., n] - state)
        pinned[..., n] = state
    return (1 - PINNED_SHARE) * free + PINNED_SHARE * pinned


def delayed(clips, samples):
    return np.concatenate([np.zeros_like(clips[..., :samples]), clips[..., :-samples]], axis=-1)


def simulate(clips):
    """Records and plays back clips, one per row, each starting from blank tape."""
    recorded = CEILING * magnetise(clips * GAIN / CEILING)
    neighbours = delayed(recorded, DELAY - 1) + delayed(recorded, DELAY + 1)
    return (1 - 2 * SPACING_LOSS) * delayed(recorded, DELAY) + SPACING_LOSS * neighbours
