"""Vyrm: a tape deck reduced to line art. Two glowing reels joined by a tape path; salmon on black, grey or white."""

import math
from functools import partial
from typing import NamedTuple

import numpy as np

from kit import *

LAYOUT = read_layout("vyrm")
PANEL = Rect(0, 0, LAYOUT.width, LAYOUT.height)
TOOLBAR = Rect(0, 0, PANEL.w, 21)
DECK = Rect(0, TOOLBAR.bottom, PANEL.w, 324)
CONSOLE = Rect(0, DECK.bottom, PANEL.w, PANEL.h - DECK.bottom)

SALMON, EMBER = rgb(0xFF9985), rgb(0xFF8168)

TITLE = Font("League Spartan", "SemiBold", 8, 0.26)
LABEL = Font("League Spartan", "SemiBold", 6, 0.16)
SMALL = Font("Inter", "Medium", 5, 0.1)

DISC_RADIUS, GAUGE_RADIUS, GAUGE_SWEEP = 71.5, 78, 72


class Scheme(NamedTuple):
    deck: Colour
    deck_light: Colour
    console: Colour
    well: Colour
    ink: Colour
    accent: Colour
    shade: float  # How dark shadows are.


SCHEMES = {
    "Black": Scheme(rgb(0x0B0B0C), rgb(0x1B1A1C), rgb(0x121213), rgb(0x030303), rgb(0xE4DEDB), SALMON, 0.9),
    "Grey": Scheme(rgb(0x3A3B3F), rgb(0x515257), rgb(0x333438), rgb(0x1B1B1E), rgb(0xFBF8F6), SALMON, 0.55),
    "White": Scheme(rgb(0xEAE8E6), rgb(0xFDFCFB), rgb(0xF6F5F3), rgb(0x242326), rgb(0x1E1C1E), rgb(0xF0705A), 0.26),
}


def background(scheme):
    canvas = Canvas(PANEL)
    plates(canvas, scheme)
    toolbar(canvas, scheme)
    canvas.fill(wordmark((LAYOUT.openBypass.cx, LAYOUT.openBypass.cy + 3), 5.5), scheme.ink.alpha(0.7))
    nameplate(canvas, scheme, (PANEL.cx, 102), 27)

    tape_transport(canvas, scheme)
    reel_seat(canvas, scheme, LAYOUT.driveKnob, "DRIVE")
    reel_seat(canvas, scheme, LAYOUT.outputKnob, "OUTPUT")
    auto_gain_link(canvas, scheme)
    meter_well(canvas, scheme, LAYOUT.meters[0].union(LAYOUT.meters[1]), "IN", "left")
    meter_well(canvas, scheme, LAYOUT.meters[2].union(LAYOUT.meters[3]), "OUT", "right")

    canvas.fill(reel_title("MIX", fader_track(canvas, scheme, "mix")), scheme.ink)
    for fader, name, side in (("noise", "NOISE", "left"), ("wear", "WEAR", "left"), ("glue", "GLUE", "left"),
                              ("presence", "PRESENCE", "right"), ("hiShape", "HI-SHAPE", "right"),
                              ("loShape", "LO-SHAPE", "right")):
        bounds = fader_track(canvas, scheme, fader)
        canvas.fill(caption(LABEL, name, bounds, side, gap=3), scheme.ink.alpha(0.88))
    selector(canvas, scheme, LAYOUT.inputSwitch, "INPUT", ("NORMAL", "HOT"), "left")
    selector(canvas, scheme, LAYOUT.modelSwitch, "MODEL", ("SINGLE", "DUAL"), "right")
    section_title(canvas, scheme, "TAPE", -90)
    section_title(canvas, scheme, "TONE", 90)
    canvas.grain(0.5)
    return canvas


def plates(canvas, scheme):
    """The deck under a soft light, between the toolbar and the console."""
    canvas.flood(scheme.deck)
    x, y = canvas.coordinates()
    canvas.fill_mask(np.exp(-((x - PANEL.cx) / 330) ** 2 - ((y - 130) / 190) ** 2), scheme.deck_light)
    for plate, edge in (TOOLBAR, TOOLBAR.bottom - 0.5), (CONSOLE, CONSOLE.y):
        canvas.shadow(box(plate.inset(-20, 0)), 3, paint=BLACK.alpha(0.4 * scheme.shade))
        canvas.fill(box(plate), scheme.console)
        canvas.fill(box(Rect(0, edge, PANEL.w, 0.5)), scheme.ink.alpha(0.16))


def toolbar(canvas, scheme):
    for bounds, shown, swatch in zip(LAYOUT.schemeButtons, SCHEMES.values(), (BLACK, rgb(0x77787D), WHITE)):
        canvas.fill(circle(bounds.centre, 3.6), scheme.accent if shown == scheme else scheme.ink.alpha(0.45))
        canvas.fill(circle(bounds.centre, 2.8), swatch)
    for name, bounds, side in (("COLOR", LAYOUT.schemeButtons[-1], "right"), ("LOAD", LAYOUT.loadButton, "left"),
                               ("SAVE", LAYOUT.saveButton, "right"), ("RESET", LAYOUT.resetButton, "left")):
        canvas.fill(caption(SMALL, name, bounds, side, gap=4), scheme.ink.alpha(0.62))
    field = LAYOUT.presetCombo.inset(0, 0.5)
    canvas.fill(box(field, field.h), scheme.console.darker(0.4 * scheme.shade ** 1.5))
    canvas.fill(box(field, field.h).stroke(0.5), scheme.ink.alpha(0.16))


def nameplate(canvas, scheme, centre, height):
    """The name, in one weight of line like the tape."""
    knee = 0.56
    letters = (
        (0.88, [line((0, 0), (0.44, 1), (0.88, 0))]),
        (0.84, [line((0, 0), (0.42, knee), (0.84, 0)), line((0.42, knee), (0.42, 1))]),
        (0.68, [curve((0, 1), (0, 0), (0.36, 0), ((0.75, 0), (0.75, knee), (0.36, knee)), (0.24, knee), (0.68, 1))]),
        (0.96, [line((0, 1), (0, 0), (0.48, 0.72), (0.96, 0), (0.96, 1))]),
    )
    gaps = 0.3, 0.42, 0.48, 0
    x, strokes = -(sum(width for width, _ in letters) + sum(gaps)) / 2, []
    for (width, paths), gap in zip(letters, gaps):
        strokes += [path.stroke(0.078).moved(x, -0.5) for path in paths]
        x += width + gap
    name = union(strokes).scaled(height).moved(*centre)

    canvas.glow(name, height * 0.7, EMBER.alpha(0.36 * scheme.shade))
    canvas.fill(name, scheme.accent)
    motto = Font("League Spartan", "Medium", 6, 0.75)
    canvas.fill(motto.text("NEURAL TAPE", (centre[0], centre[1] + height / 2 + 19.5)), scheme.ink.alpha(0.62))


def belt(wheels):
    """A band drawn taut round (centre, radius) wheels. It has a wheel of negative radius on its right."""
    spans = []
    for (start, start_radius), (end, end_radius) in zip(wheels, wheels[1:]):
        dx, dy = end[0] - start[0], end[1] - start[1]
        side = math.degrees(math.atan2(dx, -dy) + math.acos((start_radius - end_radius) / math.hypot(dx, dy)))
        spans.append((side, polar(start, start_radius, side), polar(end, end_radius, side)))

    points = list(spans[0][1:])
    for (centre, radius), (arrives, _, _), (leaves, _, end) in zip(wheels[1:], spans, spans[1:]):
        turn = (leaves - arrives + 180) % 360 - 180
        points += [polar(centre, radius, arrives + turn * t) for t in steps(24)] + [end]
    return line(*points)


def tape_transport(canvas, scheme):
    """From each reel round a tension roller, a guide and a capstan to the heads."""
    rollers = [((72, 303), 16), ((266, 324), -5), ((292, 324), 9)]
    rollers += [((PANEL.w - x, y), radius) for (x, y), radius in reversed(rollers)]
    faint = scheme.ink.alpha(0.42)

    for centre, radius in rollers:
        roller(canvas, scheme, centre, abs(radius) - 2)

    for dx, width in (-27, 15), (0, 23), (27, 15):
        x, half, top, face = PANEL.cx + dx, width / 2, 316 if dx == 0 else 319, 331.5
        head = curve((x, top), (x + half - 2, top), ((x + half, top), (x + half, top), (x + half, top + 2)), (x + half, face - 6),
                     ((x + half, face - 2), (x + half / 2, face), (x, face)),
                     ((x - half / 2, face), (x - half, face - 2), (x - half, face - 6)),
                     (x - half, top + 2), ((x - half, top), (x - half, top), (x - half + 2, top)), (x, top))
        canvas.shadow(head, 1.5, (0, 1), BLACK.alpha(0.5 * scheme.shade))
        canvas.fill(head, scheme.console)
        canvas.fill(head.stroke(0.8), scheme.ink.alpha(0.6))
        canvas.fill(line((x, face - 7), (x, face - 1.5)).stroke(1), scheme.accent if dx == 0 else faint)

    tape = belt([(LAYOUT.driveKnob.centre, 66), *rollers, (LAYOUT.outputKnob.centre, 66)]).stroke(1.5)
    canvas.glow(tape, 14, EMBER.alpha(0.7 * scheme.shade))
    canvas.fill(tape, scheme.accent)


def roller(canvas, scheme, centre, radius):
    canvas.shadow(circle(centre, radius), 1 + radius / 8, (0, 1 + radius / 10), BLACK.alpha(0.6 * scheme.shade))
    canvas.fill(circle(centre, radius), scheme.console)
    canvas.fill(circle(centre, radius).stroke(0.8), scheme.ink.alpha(0.6))
    if radius > 10:
        canvas.fill(circle(centre, radius * 0.62).stroke(0.6), scheme.ink.alpha(0.28))
    if radius > 5:
        canvas.fill(circle(centre, 2).stroke(0.8), scheme.ink.alpha(0.6))


def reel_title(name, bounds):
    """On the line of the reels' readouts."""
    return TITLE.centred(name, (bounds.cx, math.floor(LAYOUT.driveValueLabel.cy)))


def reel_seat(canvas, scheme, bounds, name):
    centre = bounds.centre
    canvas.shadow(circle(centre, DISC_RADIUS), 7, (0, 6), BLACK.alpha(0.25 + 0.5 * scheme.shade))
    canvas.fill(circle(centre, DISC_RADIUS - 1), BLACK)
    for index, t in enumerate(steps(17)):
        angle, major = lerp(-GAUGE_SWEEP, GAUGE_SWEEP, t), index % 4 == 0
        canvas.fill(ray(centre, angle, 83, 88 if major else 85.5).stroke(0.8), scheme.ink.alpha(0.6 if major else 0.3))
    for text, t in zip(("−40", "−20", "0", "+20", "+40"), steps(5)):
        canvas.fill(SMALL.around(text, centre, 95, lerp(-GAUGE_SWEEP, GAUGE_SWEEP, t)), scheme.ink.alpha(0.68))
    canvas.fill(reel_title(name, bounds), scheme.ink)


def sunken(canvas, scheme, shape):
    canvas.fill(shape, scheme.well)
    canvas.inner_shadow(shape, 1, (0, 1), BLACK.alpha(0.6))
    canvas.fill(shape.stroke(0.6), scheme.ink.alpha(0.24))


def auto_gain_link(canvas, scheme):
    x, y = LAYOUT.autoGainToggle.centre
    for near, far in (x - 17, LAYOUT.driveKnob.right + 1), (x + 17, LAYOUT.outputKnob.x - 1):
        canvas.fill(line((near, y), (far, y)).stroke(1.1, dashes=(0, 3.75)), scheme.ink.alpha(0.45))
    sunken(canvas, scheme, circle((x, y), 11.5))
    canvas.fill(caption(LABEL, "AUTO-GAIN", LAYOUT.autoGainToggle, "above", gap=12), scheme.ink.alpha(0.88))


def meter_well(canvas, scheme, bars, name, side):
    sunken(canvas, scheme, box(bars.inset(-1.5, -2), 2.5))
    inward, edge = (1, bars.right) if side == "left" else (-1, bars.x)
    for index, t in enumerate(steps(13)):
        y, major = lerp(bars.y, bars.bottom, t), index % 2 == 0
        canvas.fill(line((edge + inward * 4, y), (edge + inward * (7 if major else 5.5), y)).stroke(0.6), scheme.ink.alpha(0.32))
        if major and 0 < index < 12:
            canvas.fill(SMALL.centred(f"−{index * 6}", (edge + inward * 10, y), side), scheme.ink.alpha(0.62))
    canvas.fill(LABEL.centred(name, (edge + inward * 11, bars.y + 1), side), scheme.ink.alpha(0.88))


def fader_track(canvas, scheme, fader):
    """The groove in which the rail glows, over the knob's whole travel. Returns the bounds that it is drawn in."""
    bounds, offset, _ = getattr(LAYOUT, f"{fader}Fader")
    bounds = bounds.moved(*offset)
    sunken(canvas, scheme, box(Rect.around(bounds.centre, bounds.w - 14, 6), 3))
    if fader.endswith("Shape"):
        for angle in 0, 180:
            canvas.fill(ray(bounds.centre, angle, 5, 7.5).stroke(0.8), scheme.ink.alpha(0.55))
    return bounds


def selector(canvas, scheme, bounds, name, choices, side):
    canvas.fill(caption(LABEL, name, bounds, "above", gap=9), scheme.ink.alpha(0.88))
    sunken(canvas, scheme, box(Rect.around(bounds.centre, 14, bounds.h / 2 + 14), 7))
    canvas.fill(line((bounds.cx, bounds.cy - 7), (bounds.cx, bounds.cy + 7)).stroke(0.8), WHITE.alpha(0.16))
    for choice, dy in zip(choices, (-bounds.h / 4, bounds.h / 4)):
        seat = Rect.around((bounds.cx, bounds.cy + dy), 14)
        canvas.fill(circle(seat.centre, 2.2).stroke(0.7), WHITE.alpha(0.26))
        canvas.fill(caption(Font("Inter", "Medium", 5.5, 0.1), choice, seat, side, gap=6), scheme.ink.alpha(0.66))


def section_title(canvas, scheme, name, angle):
    """Up the console's outer edge, level with the meters."""
    centre = 14 if angle < 0 else PANEL.w - 14, LAYOUT.wearFader[0].cy + 1
    font = Font("League Spartan", "SemiBold", 6, 0.5)
    canvas.fill(font.centred(name, centre).rotated(angle, centre), scheme.accent)
    for direction in 0, 180:
        canvas.fill(ray(centre, direction, 20, 31).stroke(0.6), scheme.ink.alpha(0.3))


def bypass_screen(scheme):
    """The editor writes its version number under the notice."""
    canvas = Canvas(PANEL)
    canvas.flood(radial((PANEL.cx, 200), 420, scheme.deck_light, scheme.deck))
    centres = (112, 206), (PANEL.w - 112, 206)
    for centre, angle in zip(centres, (20, -25)):
        canvas.fill(reel_outline().rotated(angle).moved(*centre), scheme.ink.alpha(0.2))
    slack = curve(polar(centres[0], 70, 215), ((150, 322), (215, 286), (290, 312)), ((345, 331), (400, 345), (470, 322)),
                  ((530, 302), (590, 300), polar(centres[1], 70, 150)))
    canvas.fill(slack.stroke(1.5), scheme.accent.alpha(0.5))

    canvas.fill(wordmark((PANEL.cx, 152), 8), scheme.ink.alpha(0.7))
    heading = Font("League Spartan", "Light", 26, 0.3).text("BYPASSED", (PANEL.cx, 212))
    canvas.glow(heading, 18, EMBER.alpha(0.3 * scheme.shade))
    canvas.fill(heading, scheme.accent)
    canvas.fill(Font("League Spartan", "Medium", 7, 0.36).text("CLICK ANYWHERE TO CONTINUE", (PANEL.cx, 241)), scheme.ink.alpha(0.8))
    canvas.grain(0.5)
    return canvas


def reel_windows(grown=0):
    """The three cut-outs, about the origin, between straight spokes."""
    corner, inner, outer, half_spoke = 5, 28, 58.5, 11.5

    def edge(radius):
        reach = 60 - math.degrees(math.asin(half_spoke / radius))
        return [polar((0, 0), radius, lerp(-reach, reach, t)) for t in steps(48)]

    core = polygon(*edge(outer), *reversed(edge(inner)))
    return union((core + core.stroke(2 * (corner + grown))).rotated(angle) for angle in (0, 120, 240))


def reel_outline():
    origin = 0, 0
    keys = union(ray(origin, angle, 5.5, 9).stroke(2.2) for angle in (60, 180, 300))
    rings = circle(origin, 69.4).stroke(1.4) + circle(origin, 17).stroke(1.2) + circle(origin, 5).stroke(1.2)
    return rings + keys + (reel_windows(0.6) - reel_windows(-0.6))


def reel():
    """A flange of smoked glass with bright edges. The glow shows through it dimly, and fully through its windows.

    The editor relies on it looking the same after a third of a turn."""
    origin = 0, 0
    canvas = Canvas(Rect.around(origin, 141))
    windings = union(circle(origin, radius).stroke(1) for radius in range(27, 62, 4))
    canvas.fill(windings & reel_windows(), rgb(0x30080A, 0.14))
    flange = circle(origin, 69.4) - reel_windows() - circle(origin, 5)
    canvas.fill_mask(canvas.mask(flange, 2) * canvas.mask(reel_windows()), BLACK.alpha(0.55))
    canvas.fill(flange, radial(origin, 70, rgb(0x141012, 0.78), rgb(0x0C0A0C, 0.86)))
    canvas.fill(circle(origin, 17) - circle(origin, 5), rgb(0x0C0A0C, 0.7))
    canvas.fill(union(ray(origin, angle, 33, 58).stroke(1) for angle in (60, 180, 300)), SALMON.alpha(0.4))
    canvas.fill(union(circle(polar(origin, 25, angle), 1.5) for angle in (60, 180, 300)), SALMON.alpha(0.8))
    canvas.fill(reel_outline(), rgb(0xFFD3C6))
    return canvas


def glow(canvas, value):
    """The lamp behind a reel heats from black through ember to salmon, and a gauge above it shows the gain."""
    centre = canvas.bounds.centre
    x, y = canvas.coordinates()
    radius = np.hypot(x - centre[0], y - centre[1])

    spill = np.clip(1 - (radius - DISC_RADIUS) / 10.5, 0, 1) ** 2.2
    canvas.fill_mask(spill * 0.6 * value, EMBER)

    heat = value ** 0.72 * (0.5 + 0.5 * np.exp(-(np.maximum(radius - 20, 0) / 36) ** 2))
    ramp = BLACK, rgb(0x3E1214), rgb(0xB2402F), EMBER, rgb(0xFFC9AC)
    colours = np.dstack([np.interp(heat, (0, 0.18, 0.38, 0.6, 1), channel) for channel in list(zip(*ramp))[:3]])
    canvas.fill_pixels(colours, canvas.mask(circle(centre, DISC_RADIUS)))

    angle = lerp(-GAUGE_SWEEP, GAUGE_SWEEP, value)
    canvas.fill(arc(centre, GAUGE_RADIUS, -GAUGE_SWEEP, GAUGE_SWEEP).stroke(1), rgb(0x909090, 0.35))
    canvas.fill(arc(centre, GAUGE_RADIUS, 0, angle).stroke(1.6) + circle(polar(centre, GAUGE_RADIUS, angle), 2.4), EMBER)


def fader_knob(face, ring):
    """Off the picture's middle, where the fader's rail meets it."""
    canvas, centre = Canvas(20, 20), (9, 10.5)
    canvas.shadow(circle(centre, 6.5), 0.9, (0, 0.7), BLACK.alpha(0.45))
    canvas.fill(circle(centre, 6.75), ring)
    canvas.fill(circle(centre, 5), vertical(Rect.around(centre, 10), face.lighter(0.1), face.darker(0.1)))
    canvas.fill(circle(centre, 1.6), EMBER)
    return canvas


def icon_strip(icon, size, icon_size, weight, colours, edge=CLEAR):
    def frame(colour):
        canvas = Canvas(size, size)
        area = Rect.around(canvas.bounds.centre, icon_size)
        canvas.fill(icon(area, weight + 1.5), edge)
        canvas.fill(icon(area, weight), colour)
        return canvas

    return join(map(frame, colours))


PRESET_ICONS = {"Previous": (icons.previous, 9.5), "Next": (icons.following, 9.5), "Save": (icons.save, 12),
                "Load": (icons.load, 12), "Reset": (icons.cross, 12)}

PICTURES = {
    **{f"Background{name}": partial(background, scheme) for name, scheme in SCHEMES.items()},
    "Bypass": partial(bypass_screen, SCHEMES["Black"]),
    "Reel": reel,
    "Glow": partial(filmstrip, LAYOUT.driveKnob, 127, glow),
    "KnobBlack": partial(fader_knob, rgb(0xE9E4E1), rgb(0x060606)),
    "KnobGrey": partial(fader_knob, rgb(0xF6F3F1), rgb(0x26262A)),
    "KnobWhite": partial(fader_knob, rgb(0x2A282B), WHITE),
    "AutoGain": partial(icon_strip, icons.cycle, 15, 14.5, 1.5, (rgb(0x666668), rgb(0xA06E5E), SALMON)),
    **{name + variant: partial(icon_strip, icon, 14, size, 1.15, (colour, EMBER, SALMON))
       for name, (icon, size) in PRESET_ICONS.items()
       for variant, colour in (("Light", rgb(0xC5C5C5)), ("Dark", rgb(0x767678)))},
    # It also marks a list that scrolls, in every scheme. The edge is lost on the grey toolbar and shows on a pale list.
    "NextLight": partial(icon_strip, icons.following, 14, 9.5, 1.15, (rgb(0xC5C5C5), EMBER, SALMON), rgb(0x2B2C2F)),
}
