"""Knobs, faders, switches and lamps. Values run from 0 to 1."""

from dataclasses import dataclass
from typing import Optional

from .geometry import Rect, lerp, polar, steps
from .materials import ALUMINIUM, RUBBER, STEEL, Material, solid, turned
from .paint import BLACK, WHITE, Colour, radial, vertical
from .shapes import arc, box, circle, line, ray, union

SWEEP = 270


@dataclass(frozen=True)
class KnobStyle:
    """A body with sloping, perhaps fluted sides, and a cap on top. Radii are shares of the knob's."""

    body: Material = RUBBER
    cap: Optional[Material] = None
    cap_radius: float = 0.78
    flutes: int = 0
    pointer: Colour = WHITE
    pointer_span: tuple = (0.3, 0.68)
    pointer_width: float = 0.075
    shadow: float = 0.6


def knob_angle(value, sweep=SWEEP):
    return (value - 0.5) * sweep


def knob(canvas, centre, radius, value, style=KnobStyle(), sweep=SWEEP):
    """Its shadow reaches 0.4 radii below it. Where the frame is tighter, draw the shadow on the background."""
    angle, top = knob_angle(value, sweep), style.cap_radius
    if style.shadow:
        shade = BLACK.alpha(style.shadow)
        canvas.shadow(circle(centre, radius * 0.96), radius * 0.11, (radius * 0.04, radius * 0.17), shade)
        canvas.shadow(circle(centre, radius), radius * 0.025, (0, radius * 0.03), shade)

    sides = (top, 0.3), (top + 0.04, 0.65), (0.95, 0.9), (1, 2.2)
    turned(canvas, centre, radius, style.body, sides, style.flutes, (top + 0.02, 1), angle)
    if style.cap:
        canvas.shadow(circle(centre, radius * top + 0.4), 0.35, (0, 0.2), BLACK.alpha(0.7))
    edge = 1 - max(0.05, 0.8 / (radius * top))
    dished_face = (0, 0), (edge - 0.02, -0.1), (edge, 0.4), (1, 0.7)
    turned(canvas, centre, radius * top, style.cap or style.body, dished_face)

    inner, outer = (radius * share for share in style.pointer_span)
    pointer = ray(centre, angle, inner, outer).stroke(max(radius * style.pointer_width, 1.25))
    canvas.fill(pointer.moved(0, 0.4), WHITE.alpha(0.2 * style.pointer.a))
    canvas.fill(pointer, style.pointer)
    canvas.inner_shadow(pointer, 0.25, (0, 0.35), BLACK.alpha(0.35 * style.pointer.a))


def knob_scale(centre, radius, count=11, length=3, width=1, sweep=SWEEP):
    """The shape of the marks around a knob. With no length they are dots."""
    return union(ray(centre, knob_angle(value, sweep), radius, radius + length).stroke(width) for value in steps(count))


def value_arc(centre, radius, value, width, origin=0, sweep=SWEEP):
    """The shape of the arc from `origin` to a value; with a value of 1 it is the track."""
    return arc(centre, radius, knob_angle(origin, sweep), knob_angle(value, sweep) + 0.01).stroke(width)


def well(canvas, shape, paint, depth=2.0, lip=0.14):
    """A recess: shaded under its upper edge, with a lit lip along its lower one. Pale panels want a lip near 0.8."""
    canvas.fill(shape.moved(0, 0.75), WHITE.alpha(lip))
    canvas.fill(shape, paint)
    canvas.inner_shadow(shape, depth * 0.7, (0, depth * 0.6), BLACK.alpha(0.55))
    canvas.inner_shadow(shape, 0.4, (0, 0.2), BLACK.alpha(0.6))


def slot(canvas, start, end, width=4, paint=BLACK.lighter(0.04), lip=0.14):
    """The groove that a fader runs in."""
    well(canvas, line(start, end).stroke(width), paint, width / 3, lip)


def fader_cap(canvas, rect, material=ALUMINIUM, mark=BLACK, horizontal=False, shadow=0.55):
    """A cap that is hollowed for a finger, with a mark across its direction of travel."""
    short = min(rect.size)
    shape = box(rect, short * 0.14)
    canvas.shadow(shape, short * 0.1, (short * 0.02, short * 0.16), BLACK.alpha(shadow))
    canvas.shadow(shape, 0.4, (0, 0.4), BLACK.alpha(shadow))
    solid(canvas, shape, material, bevel=1.2)

    hollow = rect.inset(rect.w * 0.18, 1) if horizontal else rect.inset(1, rect.h * 0.18)
    solid(canvas, box(hollow), material, bevel=0.6, depth=-0.25, sheen=-0.45)
    face = rect.inset(1)
    ends = ((face.cx, face.y), (face.cx, face.bottom)) if horizontal else ((face.x, face.cy), (face.right, face.cy))
    canvas.fill(line(*ends).stroke(1.5, rounded=False), mark)


def button(canvas, rect, material=RUBBER, corner=3, pressed=False):
    """A key in its opening, which stays within the rectangle."""
    well(canvas, box(rect.inset(0, 0.5).moved(0, -0.5), corner + 1), BLACK, depth=1)
    key = box(rect.inset(1.25, 1.75).moved(0, -0.5), corner)
    solid(canvas, key, material, bevel=1.3, depth=0.4 if pressed else 1, sheen=-0.1 if pressed else 0.2)
    if pressed:
        canvas.inner_shadow(key, 1.4, (0, 1.4), BLACK.alpha(0.7))


def switch(canvas, rect, on, colour, thumb=ALUMINIUM, track=BLACK.lighter(0.07), lip=0.14):
    """A sliding switch. On is to the right, or up in an upright rectangle, and lights the track."""
    shape, radius = box(rect, min(rect.size)), min(rect.size) / 2
    well(canvas, shape, vertical(rect, colour.darker(0.2), colour) if on else track, radius * 0.3, lip)
    centre = lerp((rect.x + radius, rect.bottom - radius), (rect.right - radius, rect.y + radius), float(on))
    with canvas.layer(clip=shape):
        canvas.shadow(circle(centre, radius * 0.84), radius * 0.15, (0, radius * 0.15), BLACK.alpha(0.7))
    turned(canvas, centre, radius * 0.82, thumb, ((0, 0), (0.72, -0.08), (0.8, 0.4), (1, 1)))


def lamp(canvas, rect, colour, level=1.0, corner=None, reach=None):
    """A lens, round unless given a corner radius, lit to a level. Its light spreads as far as `reach`."""
    short = min(rect.size)
    lens = box(rect, short if corner is None else corner)
    unlit = colour.mix(BLACK.lighter(0.1), 0.4).darker(0.7)
    canvas.fill(lens, vertical(rect, unlit.darker(0.45), unlit))
    if level:
        with canvas.layer(level):
            canvas.glow(lens, short if reach is None else reach, colour)
            canvas.fill(lens, colour.darker(0.12))
            with canvas.layer(clip=lens):
                canvas.shadow(box(rect.inset(short * 0.24), short), short * 0.17, paint=colour.lighter(0.8))
    canvas.inner_shadow(lens, short * 0.08, paint=BLACK.alpha(lerp(0.8, 0.25, level)))
    glint = Rect(rect.x + short * 0.22, rect.y + short * 0.12, rect.w - short * 0.5, short * 0.3)
    canvas.fill(box(glint, short), vertical(glint, WHITE.alpha(0.4), WHITE.alpha(0.03)))


def screw(canvas, centre, radius, angle=0, material=STEEL):
    """A slotted screw in its countersink."""
    well(canvas, circle(centre, radius + 0.75), BLACK, depth=1)
    turned(canvas, centre, radius, material, ((0, 0), (0.8, 0.45), (1, 1.2)))
    groove = line(polar(centre, radius, angle), polar(centre, -radius, angle)).stroke(radius * 0.3, rounded=False)
    with canvas.layer(clip=circle(centre, radius)):
        canvas.fill(groove.moved(0.2, 0.45), material.highlight.alpha(0.55))
        canvas.fill(groove, radial(centre, radius, material.shade.darker(0.6), material.shade))
