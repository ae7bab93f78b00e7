"""Zanderly: one tall panel from the age of valves. Black enamel, brass knobs, two ladders of lamps."""

from dataclasses import replace

import numpy as np

from kit import *

LAYOUT = read_layout("zanderly")
PANEL = Rect(0, 0, LAYOUT.width, LAYOUT.height)
VALVE_BAY = Rect(66, 456, 348, 138)

ENAMEL = Material(rgb(0x020202), rgb(0x0E0D0D), rgb(0x7A746C), gloss=0.7)
CREAM, GILT, OXBLOOD = rgb(0xEDE2C8), rgb(0xC9A45C), rgb(0x420904)
AMBER, GREEN, RED, EMBER = rgb(0xFFA22E), rgb(0xA6DE5E), rgb(0xFF4B2E), rgb(0xFF7420)

HEADING = Font("League Spartan", "SemiBold", 9, 0.3)
LABEL = Font("League Spartan", "SemiBold", 7, 0.24)
SMALL = Font("Inter", "Medium", 6, 0.06)

KNOB_RADIUS = 33
KNOB = KnobStyle(BRASS, BRASS, cap_radius=0.8, flutes=44, pointer=rgb(0x140D06), pointer_span=(0.26, 0.7), shadow=0)
CAP_SIZE = 22, 26
LAMPS, LAMP_PITCH = 17, 8


def background():
    # The picture is a little wider than the window in proportion, and is fitted to its width.
    canvas = Canvas(Rect(0, 1, PANEL.w, PANEL.h - 1), scale=966 / PANEL.w)
    enamel(canvas)
    nameplate(canvas)
    control_field(canvas)
    ladder_well(canvas, LAYOUT.reductionMeter, ("GAIN", "REDUCTION"), ("0", "6", "12", "18", "24"))
    ladder_well(canvas, LAYOUT.outputMeter, ("OUTPUT", "LEVEL"), ("0", "−12", "−24", "−36", "−48"))
    valve_bay(canvas)
    canvas.fill(wordmark((PANEL.cx, 627), 8), GILT)
    canvas.grain(1.0)
    return canvas


def enamel(canvas):
    """Three plates with brass strips between them, and the studio's light lying across the gloss."""
    canvas.flood(BLACK)
    seams = 1, 128, 432, PANEL.h
    for top, bottom in zip(seams, seams[1:]):
        solid(canvas, box(Rect(1, top + 1, PANEL.w - 2, bottom - top - 2), 4), ENAMEL, bevel=2.5, depth=0.8, sheen=0.04)

    x, y = canvas.coordinates()
    orange_peel = 1 + 0.05 * canvas.noise(1.6, seed=2)
    light = 0.07 * np.exp(-((x - 150) / 270) ** 2 - ((y - 40) / 170) ** 2)
    light += 0.055 * np.exp(-((x - 225) / 190) ** 2 - ((y - 245) / 130) ** 2)
    canvas.fill_mask(light * orange_peel, rgb(0xFFF0DC))

    for seam in seams[1:-1]:
        strip = box(Rect(-4, seam - 2, PANEL.w + 8, 4))
        canvas.shadow(strip, 1.5, (0, 1.5), BLACK.alpha(0.8))
        polished(canvas, strip, bevel=1.6)
    for index, centre in enumerate((x, y) for x in (22, PANEL.w - 22) for y in (23, 106, 455, PANEL.h - 22)):
        screw(canvas, centre, 5, 25 + index * 67, replace(BRASS, spun=0.3))


def polished(canvas, shape, bevel=1.2):
    """Raised brass, brightest where it passes under the light."""
    solid(canvas, shape, BRASS, bevel, depth=0.8, sheen=0.3)
    gleam, dusk = BRASS.highlight.alpha(0.32), BRASS.shade.alpha(0.45)
    canvas.fill(shape, linear((0, 0), (PANEL.w, 0), dusk, (0.22, dusk.alpha(0)), (0.221, gleam.alpha(0)), (0.4, gleam),
                              (0.62, gleam.alpha(0)), (0.621, dusk.alpha(0)), dusk))


def nameplate(canvas):
    name = Font("League Spartan", "Bold", 34, 0.24).text("ZANDERLY", (PANEL.cx, 72))
    canvas.shadow(name, 2, (0.5, 2.5), BLACK.alpha(0.9))
    polished(canvas, name, bevel=1.5)

    font, words = replace(LABEL, tracking=0.55), "PARALLEL COMPRESSOR"
    canvas.fill(font.text(words, (PANEL.cx, 98)), CREAM.alpha(0.85))
    for side in (-1, 1):
        start = PANEL.cx + side * (font.width(words) / 2 + 12)
        for y, length in ((91.5, 62), (94.5, 48), (97.5, 34)):
            canvas.fill(line((start, y), (start + side * length, y)).stroke(0.8, rounded=False), GILT.alpha(0.8))


def control_field(canvas):
    field = Rect(76, 148, PANEL.w - 152, 266)
    for inset, width, strength in ((0, 1, 0.7), (4, 0.5, 0.4)):
        canvas.fill(coved_frame(field, inset, 12, width), GILT.alpha(strength))

    knob_dial(canvas, LAYOUT.spankKnob, "SPANK", "COMPRESSION %", ("0", "50", "100"))
    knob_dial(canvas, LAYOUT.outputKnob, "OUTPUT", "GAIN dB", ("−48", "0", "+48"))

    fader = LAYOUT.parallelFader
    canvas.fill(caption(HEADING, "PARALLEL", fader, "above", 24), CREAM)
    canvas.fill(caption(SMALL, "BLEND", fader, "above", 11), GILT)
    for index, value in enumerate(steps(11)):
        y, reach = round(cap_centre(value)[1]) + 0.5, 14 if index % 5 == 0 else 11
        marks = box(Rect.around((fader.cx, y), 2 * reach, 1)) - box(Rect.around((fader.cx, y), 12))
        canvas.fill(marks, CREAM.alpha(0.8 if index % 5 == 0 else 0.4))
    slot(canvas, (fader.cx, fader.y + 6), (fader.cx, fader.bottom - 8), 4, BLACK, lip=0.22)


def coved_frame(rect, inset, cove, width):
    """A pinstripe whose corners curve inwards."""
    corners = [(x, y) for x in (rect.x, rect.right) for y in (rect.y, rect.bottom)]

    def area(amount):
        return box(rect.inset(amount)) - union(circle(corner, cove + amount) for corner in corners)

    return area(inset) - area(inset + width)


def knob_dial(canvas, bounds, name, unit, numbers):
    centre = bounds.centre
    canvas.fill(knob_scale(centre, KNOB_RADIUS + 6, 21, 2.5, 0.8), CREAM.alpha(0.55))
    canvas.fill(knob_scale(centre, KNOB_RADIUS + 6, 5, 4.5, 1.3), CREAM)
    for value, number in zip(steps(len(numbers)), numbers):
        x, y = polar(centre, KNOB_RADIUS + 17 + SMALL.width(number) * 0.3 * (value != 0.5), knob_angle(value))
        canvas.fill(SMALL.centred(number, (x, round(y))), CREAM.alpha(0.85))
    canvas.fill(caption(HEADING, name, bounds, gap=24), CREAM)
    canvas.fill(caption(SMALL, unit, bounds, gap=41), GILT)

    # The shadow is longer than the knob's own frame.
    canvas.shadow(circle(centre, KNOB_RADIUS), 5, (2, 8), BLACK.alpha(0.75))
    canvas.shadow(circle(centre, KNOB_RADIUS + 1), 1, (0, 1), BLACK)


def knob_strip(bounds, pointer):
    style = replace(KNOB, pointer=pointer)
    frame = bounds._replace(w=bounds.h)  # Frames are square; the control leaves out their last column.
    return filmstrip(frame, 128, lambda canvas, value: knob(canvas, bounds.centre, KNOB_RADIUS, value, style))


def cap_centre(value):
    fader = LAYOUT.parallelFader
    return fader.cx, lerp(fader.bottom - 22, fader.y + 15, value)


def fader_frame(canvas, value):
    fader_cap(canvas, Rect.around(cap_centre(value), *CAP_SIZE), BRASS, KNOB.pointer, shadow=0.8)


def solo_frame(pressed, lit):
    """A key of dark glass in a brass bezel, with a lamp behind it."""
    bounds = LAYOUT.soloButton
    canvas, key = Canvas(bounds), bounds.inset(2.5)
    solid(canvas, box(bounds.inset(0.5), 3.5), BRASS, bevel=1.2, sheen=0.3)
    canvas.fill(box(bounds.inset(2), 2.25), BLACK)
    solid(canvas, box(key, 2), Material.plastic(AMBER) if lit else BAKELITE, 1.5, depth=-0.3 if pressed else 1)
    if lit:
        canvas.shadow(box(key.inset(7, 4), 5), 2.2, paint=rgb(0xFFE9B0))
    legend = LABEL.centred("SOLO", (bounds.cx, bounds.cy + (0.5 if pressed else -0.5)))
    canvas.fill(legend, KNOB.pointer if lit else CREAM.alpha(0.55 if pressed else 0.9))
    return canvas


def ladder(bounds):
    """The lamps stand on the side of the bounds that is nearer the middle, and their scale on the other."""
    inwards = 1 if bounds.cx < PANEL.cx else -1
    return Rect.around((bounds.cx + inwards * 8.5, bounds.cy), 14, LAMPS * LAMP_PITCH), inwards


def ladder_well(canvas, bounds, title, numbers):
    lamps, inwards = ladder(bounds)
    bezel = box(lamps.inset(-5), 5)
    canvas.shadow(bezel, 1.5, (0, 1.5), BLACK.alpha(0.8))
    solid(canvas, bezel, BRASS, bevel=1.2, sheen=0.25)
    well(canvas, box(lamps.inset(-3), 3), BLACK, lip=0.3)
    for position, number in zip(steps(len(numbers)), numbers):
        at = lamps.cx - inwards * 15, round(lerp(lamps.y + 1, lamps.bottom - 1, position))
        canvas.fill(SMALL.centred(number, at, "right" if inwards > 0 else "left"), CREAM.alpha(0.8))

    column = bounds.moved(lamps.cx - bounds.cx, 0)
    canvas.fill(caption(SMALL, "dB", column, "above", 5), GILT)
    for row, word in enumerate(title):
        canvas.fill(caption(replace(LABEL, height=6, tracking=0.16), word, column, gap=8 + 11 * row), CREAM)


def ladder_strip(bounds, colours, falling):
    """Frame n has n lamps lit. The colours are in the order in which the lamps light."""
    lamps, _ = ladder(bounds)

    def draw(canvas, value):
        for index in reversed(range(LAMPS)):
            row = index if falling else LAMPS - 1 - index
            lens = Rect(lamps.x, lamps.y + row * LAMP_PITCH + 1, lamps.w, LAMP_PITCH - 2)
            lamp(canvas, lens, colours[index], float(index < round(value * LAMPS)), corner=1.5, reach=7)

    return filmstrip(bounds, LAMPS + 1, draw)


def valve_bay(canvas):
    """A window on three valves, which light the perforated wall behind them."""
    bay, window = VALVE_BAY, box(VALVE_BAY, 14)
    bezel = box(bay.inset(-4), 18)
    canvas.shadow(bezel, 2.5, (0, 2.5), BLACK.alpha(0.9))
    polished(canvas, bezel - box(bay.inset(0.5), 13.5), bevel=1.8)

    floor = bay.bottom - 12
    valves = (bay.cx - 100, 0.84), (bay.cx, 0.97), (bay.cx + 100, 0.84)
    with canvas.layer(clip=window):
        canvas.flood(rgb(0x0E0907))
        for x, size in valves:
            canvas.flood(radial((x, floor - 48 * size), 92 * size, EMBER.alpha(0.62),
                                (0.35, EMBER.darker(0.2).alpha(0.3)),
                                (0.7, EMBER.darker(0.4).alpha(0.08)), EMBER.darker(0.5).alpha(0)))
        holes = union(circle((bay.cx + 6 * column + 3 * (row % 2), bay.y + 5.2 * row), 1.75)
                      for row in range(27) for column in range(-30, 30))
        canvas.fill(holes.moved(0, 0.5), AMBER.alpha(0.07))
        canvas.fill(holes, BLACK.alpha(0.8))

        chassis = Rect(bay.x, floor - 3, bay.w, 16)
        canvas.fill(box(chassis), vertical(chassis, rgb(0x2A1B10), (0.1, rgb(0x17100B)), rgb(0x060504)))
        for x, size in valves:
            canvas.shadow(ellipse(Rect.around((x, floor + 2), 76, 7)), 3, paint=EMBER.alpha(0.25))
            valve(canvas, (x, floor), size)

        canvas.inner_shadow(window, 7, (0, 6), BLACK.alpha(0.9))
        pane = polygon((bay.x, bay.y), (bay.x + 150, bay.y), (bay.x + 80, bay.bottom), (bay.x, bay.bottom))
        canvas.fill(pane, vertical(bay, WHITE.alpha(0.055), WHITE.alpha(0.0)))
    canvas.inner_shadow(window, 0.6, paint=BLACK)


# How the light falls on a valve's parts: across them, and for the gleam from top to bottom.
ANODE_TONES = (rgb(0x120E0C), (0.18, rgb(0x4A413B)), (0.3, rgb(0x1E1815)), (0.5, rgb(0x33231A)), (0.72, rgb(0x181311)),
               (0.84, rgb(0x302823)), rgb(0x0C0908))
MIRROR_TONES = rgb(0x0C0B0B), (0.28, rgb(0x8F8C8A)), (0.5, rgb(0x353231)), (0.8, rgb(0x141212)), rgb(0x4A3A30)
BASE_TONES = BLACK, (0.22, rgb(0x4A423C)), (0.36, rgb(0x171311)), (0.85, rgb(0x0A0807)), rgb(0x2A1A10)
SOCKET_TONES = BRASS.shade, (0.25, BRASS.highlight.darker(0.15)), (0.45, BRASS.base.darker(0.2)), BRASS.shade
GLEAM_TONES = WHITE.alpha(0.75), (0.25, WHITE.alpha(0.15)), (0.42, WHITE.alpha(0.6)), WHITE.alpha(0)


def valve(canvas, foot, size):
    """Designed upright around the origin, which is the middle of its foot."""

    def placed(shape):
        return shape.scaled(size).moved(*foot)

    def across(half_width, *stops):
        return linear((foot[0] - half_width * size, 0), (foot[0] + half_width * size, 0), *stops)

    def down(top, bottom, *stops):
        return linear((0, foot[1] + top * size), (0, foot[1] + bottom * size), *stops)

    glass = placed(curve((-23, -14), (-23, -88), ((-23, -103), (-14, -108), (-5, -109)),
                         ((-2, -109.5), (-3, -115), (0, -115)), ((3, -115), (2, -109.5), (5, -109)),
                         ((14, -108), (23, -103), (23, -88)), (23, -14)))
    canvas.fill(glass, rgb(0x1A0D06, 0.8))

    with canvas.layer(clip=glass):
        canvas.shadow(placed(ellipse(Rect(-17, -90, 34, 66))), 6, paint=EMBER.alpha(0.55))
        leads = union(line((x * 0.7, -14), (x * 0.7, -24), (x, -31), (x, -90)).stroke(0.8) for x in (-10, -4, 4, 10))
        canvas.fill(placed(leads), rgb(0x2A160A))

        heater = placed(box(Rect(-1.6, -89, 3.2, 59), 1.6))
        canvas.glow(heater, 22, EMBER)
        canvas.fill(heater, rgb(0xFFD9A0))
        anode = box(Rect(-15, -80, 30, 41), 1.5) - union(box(Rect(-3, y, 6, 9), 1) for y in (-76, -64, -52))
        canvas.fill(placed(anode), across(15, *ANODE_TONES))
        canvas.inner_shadow(placed(anode), 0.6, paint=EMBER.alpha(0.8))
        ribs = union(box(Rect(x, y, 10, 0.7)) for x in (-14, 4) for y in range(-74, -42, 6))
        canvas.fill(placed(ribs), BLACK.alpha(0.55))
        for y in (-83, -37):
            canvas.fill(placed(box(Rect(-21, y, 42, 1.5), 1)), across(21, rgb(0x4A3422), rgb(0xFFC888), rgb(0x4A3422)))
        for y, height in ((-89, 6), (-75, 31), (-35, 6)):
            canvas.glow(placed(box(Rect(-2.5, y, 5, height), 2)), 16, EMBER.alpha(0.9))

        # The mirror that the getter leaves inside the dome.
        with canvas.layer():
            canvas.fill(glass, across(23, *MIRROR_TONES))
            with canvas.layer(blend="dest_in"):
                canvas.flood(down(-99, -92, BLACK, CLEAR))

    canvas.inner_shadow(glass, 2.2, paint=rgb(0xFFB070, 0.4))
    canvas.inner_shadow(glass, 0.4, paint=rgb(0xFFE6CC, 0.55))
    gleam = (glass.moved(3, 1.5) - glass.moved(6, 3)) & glass.scaled(0.9, 0.97, (foot[0], foot[1] - 60))
    canvas.shadow(gleam, 0.4, paint=down(-108, -24, *GLEAM_TONES))

    canvas.fill(placed(box(Rect(-24.5, -16, 49, 15), 2)), across(24, *BASE_TONES))
    canvas.fill(placed(box(Rect(-28, -3, 56, 5), 1.5)), across(28, *SOCKET_TONES))


PICTURES = {
    "Background": background,
    "Knob_L": lambda: knob_strip(LAYOUT.spankKnob, OXBLOOD),
    "Knob_R": lambda: knob_strip(LAYOUT.outputKnob, KNOB.pointer),
    "Fader": lambda: filmstrip(LAYOUT.parallelFader, 128, fader_frame),
    "Button": lambda: join([solo_frame(False, False), solo_frame(True, False), solo_frame(False, True)]),
    "Meter_L": lambda: ladder_strip(LAYOUT.reductionMeter, [AMBER] * LAMPS, falling=True),
    "Meter_R": lambda: ladder_strip(LAYOUT.outputMeter, [GREEN] * 12 + [AMBER] * 4 + [RED], falling=False),
}
