"""Surfaces under one studio light, which hangs above the panel and a little to the left in every product."""

from dataclasses import dataclass

import numpy as np

from .canvas import inked_window
from .paint import Colour, rgb

KEY_LIGHT = np.array([-0.32, -0.68, 0.66])
FILL_LIGHT = np.array([0.50, 0.78, 0.38])


@dataclass(frozen=True)
class Material:
    """A surface that faces the viewer has the base colour; light and shade move it towards the other two.

    `gloss` runs from matt (0) to a mirror (1). `spun` is the strength of a lathe's rings on a knob's face."""

    shade: Colour
    base: Colour
    highlight: Colour
    gloss: float = 0.3
    spun: float = 0.0

    @staticmethod
    def plastic(colour, gloss=0.25):
        return Material(colour.darker(0.6), colour, colour.lighter(0.5), gloss)

    def light(self, slope_x, slope_y):
        """How bright, from -1 to 1, the surface is where it rises by these slopes."""
        normal = np.stack([-slope_x, -slope_y, np.ones_like(slope_x)], axis=-1)
        normal /= np.linalg.norm(normal, axis=-1, keepdims=True)
        mirrored = 2 * normal[..., 2:] * normal - (0, 0, 1)
        diffuse = (normal * KEY_LIGHT).sum(-1) - KEY_LIGHT[2]
        key = np.exp(((mirrored * KEY_LIGHT).sum(-1) - 1) * 9)
        fill = np.exp(((mirrored * FILL_LIGHT).sum(-1) - 1) * 7)
        dark_room = (1 - normal[..., 2]) * 1.1
        return diffuse * (1.1 - 0.3 * self.gloss) + self.gloss * (1.15 * (key - 0.047) + 0.75 * fill - dark_room)

    def colours(self, brightness):
        ramp = np.array([self.shade[:3], self.base[:3], self.highlight[:3]])
        rolled_off = np.tanh(brightness * 1.25)
        return np.stack([np.interp(rolled_off, (-1, 0, 1), ramp[:, channel]) for channel in range(3)], axis=-1)


BRASS = Material(rgb(0x24140A), rgb(0xB88E45), rgb(0xFFF3C4), gloss=0.9, spun=0.6)
ALUMINIUM = Material(rgb(0x2E3138), rgb(0xBCC0C7), rgb(0xFFFFFF), gloss=0.7, spun=0.45)
STEEL = Material(rgb(0x08090B), rgb(0x4B4F57), rgb(0xD5DAE2), gloss=0.8, spun=0.4)
BAKELITE = Material(rgb(0x020202), rgb(0x171514), rgb(0x8C8780), gloss=0.8)
RUBBER = Material(rgb(0x08090A), rgb(0x2A2C31), rgb(0x70747D), gloss=0.15)
IVORY = Material(rgb(0x77736B), rgb(0xE9E6DF), rgb(0xFFFFFF), gloss=0.2)


def solid(canvas, shape, material, bevel=1.0, depth=1.0, sheen=0.2):
    """Draws any shape as a raised piece with rounded edges; a negative depth sinks it. Sheen lightens its top."""
    mask = canvas.mask(shape)
    window = inked_window(mask, 2)
    blur = bevel / 2
    slope_y, slope_x = np.gradient(canvas.mask(shape, blur)[window] * blur * canvas.scale * 4 * depth)
    brightness = material.light(slope_x, slope_y) + np.linspace(sheen, -sheen, len(slope_x))[:, None]
    canvas.fill_pixels(material.colours(brightness), mask[window], window)


def turned(canvas, centre, radius, material, profile, flutes=0, flute_span=(0, 1), angle=0):
    """Draws a round piece as it comes off a lathe.

    The profile is pairs of a share of the radius and how steeply the surface falls there. Flutes are grooves cut
    across `flute_span` of the radius; they turn with `angle`, while the light stays where it is."""
    fineness = 3
    x, y = canvas.coordinates()
    window = inked_window(np.hypot(x - centre[0], y - centre[1]) < radius, 2)
    subpixels = ((np.arange(fineness) + 0.5) / fineness - 0.5) / canvas.scale
    x, y = np.meshgrid((x[window][0, :, None] + subpixels).ravel() - centre[0],
                       (y[window][:, 0, None] + subpixels).ravel() - centre[1])
    distance, direction = np.hypot(x, y), np.arctan2(x, -y)
    share = distance / radius

    fall = np.interp(share, *zip(*profile))
    sideways, groove = 0, 0
    if flutes:
        phase = flutes * (direction - np.radians(angle))
        cut = np.interp(share, (flute_span[0], flute_span[0] + 0.04, flute_span[1], flute_span[1] + 0.02), (0, 1, 1, 0))
        sideways, groove = 0.9 * np.sin(phase) * cut, (0.5 - 0.5 * np.cos(phase)) * cut
    sine, cosine = np.sin(direction), np.cos(direction)
    brightness = material.light(-fall * sine - sideways * cosine, fall * cosine - sideways * sine) - 0.3 * groove

    # Rings on a flat face spread the light into two opposite fans.
    rings = np.interp(distance * 3, np.arange(1024), np.random.RandomState(1).standard_normal(1024))
    off_light = direction - np.arctan2(KEY_LIGHT[0], -KEY_LIGHT[1])
    fans = np.cos(off_light) ** 12 + 0.3 * np.sin(off_light + 0.25) ** 24 + 0.35 * np.cos(2 * off_light) - 0.3
    brightness += material.spun * np.exp(-(fall / 0.3) ** 2) * (fans * (1 + 0.1 * rings) + 0.07 * rings)

    def averaged(samples):
        return samples.reshape(len(x) // fineness, fineness, -1, fineness, samples.shape[-1]).mean(axis=(1, 3))

    inside = radius - distance - groove * radius * 0.5 / max(flutes, 1)
    covered = np.clip(inside * canvas.scale * fineness + 0.5, 0, 1)
    coverage = averaged(covered[..., None])
    colours = averaged(material.colours(brightness) * covered[..., None]) / np.maximum(coverage, 1e-6)
    canvas.fill_pixels(colours, coverage[..., 0], window)
