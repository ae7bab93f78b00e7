"""Colours and gradients: what a shape is filled with."""

from typing import NamedTuple

import cairo

from .geometry import lerp, steps


class Colour(NamedTuple):
    r: float
    g: float
    b: float
    a: float = 1.0

    def alpha(self, factor):
        return self._replace(a=self.a * factor)

    def mix(self, other, t):
        return Colour(*lerp(self, other, t))

    def lighter(self, t):
        return self.mix(Colour(1, 1, 1, self.a), t)

    def darker(self, t):
        return self.mix(Colour(0, 0, 0, self.a), t)


def rgb(code, alpha=1.0):
    """From a number written as 0xRRGGBB."""
    return Colour((code >> 16 & 255) / 255, (code >> 8 & 255) / 255, (code & 255) / 255, alpha)


BLACK, WHITE, CLEAR = rgb(0x000000), rgb(0xFFFFFF), rgb(0x000000, 0)


def linear(start, end, *stops):
    """Stops are colours, spread evenly, or pairs of a position and a colour."""
    return _with_stops(cairo.LinearGradient(*start, *end), stops)


def vertical(rect, *stops):
    return linear((0, rect.y), (0, rect.bottom), *stops)


def radial(centre, radius, *stops):
    return _with_stops(cairo.RadialGradient(*centre, 0, *centre, radius), stops)


def as_pattern(paint):
    return cairo.SolidPattern(*paint) if isinstance(paint, Colour) else paint


def _with_stops(gradient, stops):
    for even_position, stop in zip(steps(len(stops)), stops):
        position, colour = (even_position, stop) if isinstance(stop, Colour) else stop
        gradient.add_color_stop_rgba(position, *colour)
    return gradient
