"""Sleekmaro: a calm analyser. One deep-coloured plot under a pale toolbar."""

from functools import partial
from typing import NamedTuple

import numpy as np
from scipy.interpolate import CubicSpline

from kit import *

LAYOUT = read_layout("sleekmaro")
PLOT = LAYOUT.plot._replace(w=LAYOUT.plot.w - 1)  # The traces and the last grid line end a point short.
TOOLBAR = Rect(0, 0, LAYOUT.width + 1, 31)
BODY = Rect(0, TOOLBAR.bottom, TOOLBAR.w, LAYOUT.height - TOOLBAR.bottom)
DECK_TOP = LAYOUT.readoutStrip.bottom + 4

PAPER = rgb(0xE1E7E7)  # The toolbar's switches veil their icons in this colour.
INK = rgb(0x30353A)

NAME = Font("League Spartan", "Bold", 8, 0.2)
CAPTION = Font("Inter", "SemiBold", 5, 0.22)
SMALL = Font("Inter", "Medium", 5, 0.03)
LEGEND = Font("Inter", "Medium", 5, 0.06)
AXIS = Font("Inter", "Medium", 5, 0.02)


class Scheme(NamedTuple):
    dot: Colour
    icon: Colour
    night: Colour  # Around the plot. Dark enough for the grey readouts.
    sky: tuple  # The plot, from its top down to the glow at its floor.


def scheme_of(dot, icon, night, *sky):
    return Scheme(rgb(dot), rgb(icon), rgb(night), tuple(map(rgb, sky)))


SCHEMES = {
    "Pink": scheme_of(0xEC3F83, 0xB81F66, 0x120816, 0x2E0D3D, 0x6B1459, 0xB81C66, 0xF5456B),
    "Green": scheme_of(0x14AE82, 0x087A63, 0x041012, 0x062A36, 0x064F4F, 0x057F63, 0x1FB56E),
    "Blue": scheme_of(0x3479F2, 0x2250C8, 0x07091A, 0x13134A, 0x1A2A8F, 0x1552D1, 0x1A94F5),
}


def blank():
    return Canvas(LAYOUT.width + 0.5, LAYOUT.height, true_colour=True)


def pale(scheme):
    return WHITE.mix(scheme.dot, 0.15)


def rule(left, right, y):
    return box(Rect(left, y, right - left, 0.5))


def body(canvas, scheme):
    canvas.fill(box(BODY), vertical(BODY, scheme.night.mix(scheme.sky[0], 0.55), (0.8, scheme.night), scheme.night))
    deck = Rect(0, DECK_TOP, BODY.w, BODY.bottom - DECK_TOP)
    canvas.fill(box(deck), vertical(deck, scheme.night.mix(scheme.sky[0], 0.5), scheme.night.mix(scheme.sky[0], 0.2)))
    canvas.fill(rule(0, BODY.right, DECK_TOP), WHITE.alpha(0.08))


def plot(canvas, scheme):
    """Dusk: darkest where the white reduction hangs, and glowing where the spectrum is at its most transparent."""
    x, y = canvas.coordinates()
    across, down = (x - PLOT.x) / PLOT.w, (y - PLOT.y) / PLOT.h
    glow = np.clip(1 - np.hypot((across - 0.42) * 0.62, (1.12 - down) * 0.8), 0, 1) / 0.9
    sky = CubicSpline(steps(len(scheme.sky)), [colour[:3] for colour in scheme.sky], bc_type="natural")

    canvas.shadow(box(PLOT.inset(12, 40).moved(0, 14)), 22, paint=scheme.sky[2].alpha(0.3))
    canvas.fill_pixels(sky(glow), canvas.mask(box(PLOT)))
    canvas.fill(box(PLOT.inset(-0.25)).stroke(0.5, rounded=False), WHITE.alpha(0.14))


def level_axis(canvas, scheme):
    for level in range(0, 97, 12):
        y = round(PLOT.y + PLOT.h * level / 96)
        if 0 < level < 96:
            canvas.fill(rule(PLOT.x, PLOT.right, y), WHITE.alpha(0.13))
        text = f"\u2212{level}" if level else "0 dB"
        for x, align in (PLOT.x - 9, "right"), (PLOT.right + 9, "left"):
            canvas.fill(AXIS.text(text, (x, y + 2.5), align), pale(scheme).alpha(0.72))


def bars_icon(rect):
    """Many narrow bands: the high-resolution mode."""
    heights = 4, 8, 11, 6.5, 9, 4.5
    return union(box(Rect(rect.cx - 6.75 + 2.4 * index, rect.cy + 5.5 - height, 1.4, height), 0.7)
                 for index, height in enumerate(heights))


def side_chain_icon(rect):
    """A second signal that joins the main one."""
    main = line((-6.5, -3), (6, -3)), line((3.5, -5.5), (6, -3), (3.5, -0.5))
    key = curve((-3.5, 3.5), ((0, 3.5), (0.5, 2), (0.5, -3)))
    return (union(path.stroke(1.25) for path in (*main, key)) + circle((-4.75, 3.5), 2)).moved(rect.cx, rect.cy + 0.25)


def toolbar(canvas, scheme):
    canvas.fill(box(TOOLBAR), PAPER)

    for bounds, other in zip(LAYOUT.colorTriggers, SCHEMES.values()):
        canvas.fill(circle(bounds.centre, 3.75), other.dot)
        if other is scheme:
            canvas.fill(circle(bounds.centre, 5.5).stroke(1), other.dot)

    name, maker = LAYOUT.bypassButtonLeft, LAYOUT.bypassButtonRight
    canvas.fill(NAME.centred("SLEEKMARO", name.centre), INK)
    canvas.fill(wordmark((maker.cx, maker.cy + 3), 6), INK)
    canvas.fill(box(LAYOUT.presetComboBox.inset(0.5), 3), PAPER.lighter(0.6))

    canvas.fill(icons.load(LAYOUT.loadPresetButton.inset(2)), INK)
    canvas.fill(icons.save(LAYOUT.savePresetButton.inset(2)), INK)

    # As far to the left as their bounds allow, so that the last caption clears the edge.
    mode, key, reset = (LAYOUT.algoModeToggle.moved(-3, 0), LAYOUT.sideChainToggle.moved(-2.5, 0),
                        LAYOUT.resetPresetButton.moved(-2, 0))
    canvas.fill(bars_icon(mode), scheme.icon)
    canvas.fill(side_chain_icon(key), scheme.icon)
    canvas.fill(icons.reset(reset.inset(2)), INK)

    captions = {
        "COLOR": LAYOUT.colorTriggers[1], "SPECTRAL COMPRESSOR": name, "LOAD": LAYOUT.loadPresetButton,
        "PRESET": LAYOUT.presetComboBox, "SAVE": LAYOUT.savePresetButton, "CLICK TO BYPASS": maker,
        "MODE": mode, "SC": key, "INIT": reset,
    }
    for text, bounds in captions.items():
        canvas.fill(SMALL.text(text, (bounds.cx, 26)), INK.alpha(0.85))


def deck_well(canvas, scheme, bounds, text):
    shape = box(bounds.inset(0, 1), bounds.h)
    canvas.fill(shape.moved(0, 0.5), WHITE.alpha(0.1))
    canvas.fill(shape, scheme.night.darker(0.55))
    canvas.fill(caption(CAPTION, text, bounds, "above", 5), pale(scheme).alpha(0.85))


def fader_track(canvas, bounds, marks):
    left, right = bounds.x + 11.5, bounds.right - 11.5
    canvas.fill(line((left, bounds.cy), (right, bounds.cy)).stroke(1), WHITE.alpha(0.16))
    for share in marks:
        canvas.fill(circle((lerp(left, right, share), bounds.cy), 1.1), rgb(0x6A6A70))


def legend(canvas, scheme):
    """Names the three things on the plot, each beside a miniature of itself."""
    ink = pale(scheme)
    hill = curve((-6, 3.5), ((-3, 3.5), (-3, -3.5), (0, -3.5)), ((3, -3.5), (3, 3.5), (6, 3.5)))
    node = circle((0, 0), 2)
    entries = {
        "REDUCTION": hill.scaled(1, -1),
        "THRESHOLD": (line((-6, 0), (6, 0)).stroke(1) - node) + node.stroke(1),
        "SPECTRUM": hill,
    }
    indent, gap = 15, 9
    x = (LAYOUT.width + gap - sum(indent + LEGEND.width(text) + gap for text in entries)) / 2
    y = LAYOUT.soloToggle.cy
    for text, miniature in entries.items():
        canvas.fill(miniature.moved(x + 6, y), ink.alpha(0.55))
        canvas.fill(LEGEND.centred(text, (x + indent, y), "left"), ink.alpha(0.66))
        x += indent + LEGEND.width(text) + gap


def deck(canvas, scheme):
    deck_well(canvas, scheme, LAYOUT.soloToggle, "LISTEN")
    deck_well(canvas, scheme, LAYOUT.focusSlider, "FOCUS")
    deck_well(canvas, scheme, LAYOUT.outputSlider, "OUTPUT")
    deck_well(canvas, scheme, LAYOUT.peakMeter, "LEVEL")
    fader_track(canvas, LAYOUT.focusSlider, (0, 1))
    fader_track(canvas, LAYOUT.outputSlider, (0, 0.8, 1))  # Unity gain is at 80 %.
    legend(canvas, scheme)


def background(scheme):
    canvas = blank()
    for part in body, plot, level_axis, toolbar, deck:
        part(canvas, scheme)
    return canvas


def bypass():
    """The editor writes the version 37 points below the centre."""
    canvas = blank()
    x, y = LAYOUT.width / 2, round(LAYOUT.height / 2)
    canvas.flood(rgb(0x0A0A10, 0.8))
    card = box(Rect.around((x, y - 14), 220, 152), 10)
    canvas.shadow(card, 16, (0, 6))
    canvas.fill(card, rgb(0x15151C))
    canvas.fill(card.stroke(0.5), WHITE.alpha(0.14))
    canvas.fill(icons.power(Rect.around((x, y - 55), 28), 1.75), WHITE)
    canvas.fill(Font("League Spartan", "Bold", 15, 0.24).text("SLEEKMARO", (x, y - 8)), WHITE)
    canvas.fill(CAPTION.text("BYPASSED  \u00b7  CLICK TO SWITCH ON", (x, y + 12)), WHITE.alpha(0.66))
    return canvas


def arrow(icon):
    """Three frames: at rest, pressed and hovered."""
    return filmstrip(LAYOUT.nextPresetButton, 3,
                     lambda canvas, value: canvas.fill(icon(canvas.bounds.inset(1.5)), INK.lighter(0.4 * value)))


PICTURES = {
    **{f"Background{name}": partial(background, scheme) for name, scheme in SCHEMES.items()},
    "Bypass": bypass,
    "PreviousPreset": partial(arrow, icons.previous),
    "NextPreset": partial(arrow, icons.following),
}
