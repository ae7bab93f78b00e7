"""Rectangles and points. A point is a pair (x, y), with y growing downwards."""

import math
from typing import NamedTuple


class Rect(NamedTuple):
    x: float
    y: float
    w: float
    h: float

    right = property(lambda self: self.x + self.w)
    bottom = property(lambda self: self.y + self.h)
    cx = property(lambda self: self.x + self.w / 2)
    cy = property(lambda self: self.y + self.h / 2)
    centre = property(lambda self: (self.cx, self.cy))
    size = property(lambda self: (self.w, self.h))

    @staticmethod
    def around(centre, w, h=None):
        h = w if h is None else h
        return Rect(centre[0] - w / 2, centre[1] - h / 2, w, h)

    def inset(self, dx, dy=None):
        """Negative amounts grow the rectangle."""
        return Rect.around(self.centre, self.w - 2 * dx, self.h - 2 * (dx if dy is None else dy))

    def moved(self, dx, dy):
        return Rect(self.x + dx, self.y + dy, self.w, self.h)

    def union(self, *others):
        rects = (self, *others)
        x, y = min(r.x for r in rects), min(r.y for r in rects)
        return Rect(x, y, max(r.right for r in rects) - x, max(r.bottom for r in rects) - y)


def lerp(start, end, t):
    """Between two numbers or two points."""
    if isinstance(start, tuple):
        return tuple(lerp(a, b, t) for a, b in zip(start, end))
    return start + (end - start) * t


def steps(count):
    """Evenly spaced values from 0 to 1, both included."""
    return [index / max(count - 1, 1) for index in range(count)]


def polar(centre, radius, angle):
    return centre[0] + radius * math.sin(math.radians(angle)), centre[1] - radius * math.cos(math.radians(angle))
