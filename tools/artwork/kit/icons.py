"""Line icons, as shapes. Each is designed on a grid from -6 to 6 and placed with `icons.save(rect, weight)`."""

from functools import wraps

from .geometry import Rect, polar
from .shapes import arc, box, circle, line, polygon, ray, union

ORIGIN = (0, 0)


def _icon(design):
    @wraps(design)
    def place(rect, weight=1.25):
        """Fills the largest square in the rectangle, with lines `weight` points wide."""
        unit = min(rect.size) / 12
        return design(weight / unit).scaled(unit).moved(*rect.centre)

    return place


def _lines(weight, *paths):
    return union(path.stroke(weight) for path in paths)


def _tray():
    return line((-4.5, 1.5), (-4.5, 4.5), (4.5, 4.5), (4.5, 1.5))


def _frame():
    return box(Rect(-5, -5, 10, 10), 2.4)


def _cross(reach):
    return line((-reach, -reach), (reach, reach)), line((-reach, reach), (reach, -reach))


@_icon
def previous(weight):
    return _lines(weight, line((1.75, -4), (-2.25, 0), (1.75, 4)))


@_icon
def following(weight):
    return _lines(weight, line((-1.75, -4), (2.25, 0), (-1.75, 4)))


@_icon
def load(weight):
    return _lines(weight, _tray(), line((0, -4.75), (0, 1.5)), line((-2.5, -1), (0, 1.5), (2.5, -1)))


@_icon
def save(weight):
    return _lines(weight, _tray(), line((0, -4.75), (0, 1.5)), line((-2.5, -2.25), (0, -4.75), (2.5, -2.25)))


@_icon
def reset(weight):
    return _lines(weight, _frame(), *_cross(1.9))


@_icon
def cross(weight):
    return _lines(weight, *_cross(3.5))


@_icon
def die(weight):
    pips = ORIGIN, (-2.2, -2.2), (2.2, -2.2), (-2.2, 2.2), (2.2, 2.2)
    return _lines(weight, _frame()) + union(circle(pip, 0.9) for pip in pips)


@_icon
def power(weight):
    return _lines(weight, arc((0, 0.4), 4.5, 40, 320), line((0, -5), (0, 0)))


@_icon
def sun(weight):
    return circle(ORIGIN, 2.3) + _lines(weight, *(ray(ORIGIN, angle, 4.1, 5.2) for angle in range(0, 360, 45)))


@_icon
def moon(_weight):
    return circle(ORIGIN, 4.8) - circle((2.7, -2.2), 4.1)


@_icon
def contrast(weight):
    return _lines(weight, circle(ORIGIN, 4.8)) + arc(ORIGIN, 4.8, 0, 180)


@_icon
def locked(weight):
    shackle = arc((0, -2.5), 2.4, -90, 90), line((-2.4, -2.5), (-2.4, -1)), line((2.4, -2.5), (2.4, -1))
    return box(Rect(-4.25, -1, 8.5, 6.25), 1.3) + _lines(weight, *shackle)


@_icon
def unlocked(weight):
    shackle = arc((0, -2.9), 2.4, -90, 65), line((-2.4, -2.9), (-2.4, -0.5))
    return _lines(weight, box(Rect(-3.75, -0.5, 7.5, 5.25), 1), *shackle)


@_icon
def cycle(weight):
    head = polygon((-0.2, -6.1), (2.3, -4.2), (-0.2, -2.3)).rotated(35)
    arrow = arc(ORIGIN, 4.2, -85, 40).stroke(weight) + head
    return arrow + arrow.rotated(180)


@_icon
def headphones(weight):
    cups = union(box(Rect.around(polar((0, 2.5), 3.9, side), 2.8, 4.6), 1.1) for side in (-90, 90))
    return _lines(weight, arc((0, 0), 4.6, -105, 105)) + cups
