"""Gristomo: a symmetric mixing strip, cool on the left and warm on the right.

Rings spread from each meter across its panel: they crowd together on the Spank side and shimmer on the Heat side.
Whatever shows a value lies under dark glass in every theme, because the editor writes values in white and grey."""

import math
from dataclasses import dataclass, replace
from functools import partial

from kit import (
    ALUMINIUM, BLACK, CLEAR, RUBBER, STEEL, WHITE, Canvas, Colour, Font, KnobStyle, Material, Rect, arc, box,
    caption, circle, curve, fader_cap, filmstrip, icons, join, knob, knob_angle, line, linear, polar, polygon, radial, ray,
    read_layout, rgb, slot, solid, steps, union, value_arc, vertical, well, wordmark)

LAYOUT = read_layout("gristomo")
WINDOW = Rect(0, 0, LAYOUT.width, LAYOUT.height)
BAR = Rect(0, 0, WINDOW.w, 20)
STRIP = Rect(301, BAR.bottom, 242, WINDOW.h - BAR.h)
DECK = Rect(0, 348, WINDOW.w, WINDOW.h - 348)
FADER_BAY = Rect(STRIP.x + 7, 88, STRIP.w - 14, 192)
OUTPUT_BAY = Rect(STRIP.x, DECK.y, STRIP.w, DECK.h)
DECK_BASELINE = 411
FRAMES = 128

COOL, WARM, NEUTRAL = rgb(0x63B4E4), rgb(0xF28A5E), rgb(0xE6E2D3)
SAND = rgb(0xE3CF8F)  # The lamp of the middle keys: a white one would not show among the light theme's keys.
GLASS_INK, GLASS_FAINT = rgb(0xC4CAD2), rgb(0x929AA5)
BAR_INK, BAR_HOVER = rgb(0x9A9EA5), rgb(0xCC8166)

TITLE = Font("League Spartan", "Bold", 19, 0.2)
SUBTITLE = Font("Inter", "Medium", 6, 0.5)
CAPTION = Font("Inter", "SemiBold", 6, 0.17)
KEY_LEGEND = Font("Inter", "Bold", 7, 0.14)
NUMERAL = Font("Inter", "Medium", 5.5, 0.04)


def deepened(colour, amount):
    """Darker, and richer rather than greyer."""
    return Colour(*(channel ** (1 + 3 * amount) for channel in colour[:3])).darker(amount * 0.4)


@dataclass(frozen=True)
class Theme:
    suffix: str
    panel: Colour
    glass: Colour
    ink: Colour
    faint: Colour
    lip: float  # How brightly an edge of the panel catches the light.
    key: Material
    knob: KnobStyle
    fader: Material
    deepen: float = 0.0  # How far the accent colours are darkened to be read on the panel.

    def accent(self, colour):
        return deepened(colour, self.deepen)


def knob_style(body, cap, pointer):
    return KnobStyle(body, cap, cap_radius=0.8, pointer=pointer, pointer_span=(0.25, 0.72), shadow=0)


GRAPHITE = Material(rgb(0x0A0B0D), rgb(0x3A3E46), rgb(0xB4BBC6), gloss=0.7, spun=0.42)
PORCELAIN = Material(rgb(0x7D828A), rgb(0xE6E8EB), WHITE, gloss=0.2, spun=0.16)
WHITE_KEY = Material(rgb(0x9298A1), rgb(0xF1F2F4), WHITE, gloss=0.15)
THEMES = (
    Theme("L", rgb(0xE9EAEC), rgb(0x171B22), rgb(0x2B3038), rgb(0x666D78), 0.9, WHITE_KEY,
          knob_style(ALUMINIUM, PORCELAIN, rgb(0x20242B)), PORCELAIN, deepen=0.4),
    Theme("G", rgb(0x4B515B), rgb(0x14171C), rgb(0xEEF0F3), rgb(0xB6BCC5), 0.22, Material.plastic(rgb(0x363B43), 0.2),
          knob_style(STEEL, ALUMINIUM, rgb(0x16181C)), ALUMINIUM),
    Theme("D", rgb(0x1F2227), rgb(0x0C0E11), rgb(0xDDE1E6), rgb(0x8D949F), 0.11, Material.plastic(rgb(0x30343B), 0.2),
          knob_style(RUBBER, GRAPHITE, WHITE), ALUMINIUM),
)


@dataclass(frozen=True)
class Side:
    title: str
    subtitle: str
    colour: Colour
    peak_colour: Colour
    facing: int  # 1 for the side whose meter opens to the right, -1 for the other.
    knob: Rect
    meter: Rect
    meter_marks: tuple
    meter_range: int

    @property
    def hub(self):
        return self.meter.x if self.facing > 0 else self.meter.right, self.meter.cy

    @property
    def panel(self):
        return Rect(0 if self.facing > 0 else STRIP.right, BAR.bottom, STRIP.x, DECK.y - BAR.bottom)


SPANK = Side("SPANK", "COMPRESSION", COOL, rgb(0xC9F1FF), 1, LAYOUT.spankIntensityKnob, LAYOUT.spankMeter, (6, 12, 18, 24), 24)
HEAT = Side("HEAT", "SATURATION", WARM, rgb(0xFFD98A), -1, LAYOUT.heatIntensityKnob, LAYOUT.heatMeter, (5, 10, 15, 19), 19)
CHANNELS = ("Spank", COOL), ("Dry", NEUTRAL), ("Heat", WARM)
SOLO_COLOURS = COOL, SAND, WARM


def below_value_line(bounds, value_line, inset=0):
    return Rect(bounds.x + inset, bounds.y + value_line, bounds.w - 2 * inset, bounds.h - value_line)


def glass(canvas, shape, area, theme):
    well(canvas, shape, vertical(area, theme.glass.lighter(0.025), theme.glass), depth=3, lip=theme.lip)


def seam(canvas, start, end, theme):
    canvas.fill(line(start, end).stroke(0.5, rounded=False).moved(0.75, 0.75), WHITE.alpha(theme.lip))
    canvas.fill(line(start, end).stroke(1, rounded=False), theme.panel.darker(0.62 - theme.deepen))


# The side panels

def crowding_rings(hub):
    return union(circle(hub, 345 - 222 * 0.938 ** index).stroke(0.6) for index in range(48))


def shimmering_rings(hub):
    def ring(radius):
        swing = (radius - 118) * 0.022
        waves = ((radius + swing * math.sin(angle * 0.36 + radius * 0.045), angle) for angle in range(180, 361))
        return line(*(polar(hub, *point) for point in waves)).stroke(0.6)

    return union(ring(123 + 8 * index) for index in range(30))


def side_panel(canvas, side, theme):
    tint, x = theme.accent(side.colour), side.knob.cx
    wash = side.colour if theme.deepen else deepened(side.colour, 0.25)
    heading = Rect.around((x, 88), 124, 44)
    rings = (crowding_rings if side is SPANK else shimmering_rings)(side.hub)
    meter_caption = Rect.around((side.hub[0] + side.facing * 40, side.meter.bottom + 10), 120, 24)
    text_patches = box(heading, 12) + box(meter_caption) + box(Rect(0, 0, WINDOW.w, 54)) + box(Rect(0, 320, WINDOW.w, 100))

    with canvas.layer(clip=box(side.panel)):
        canvas.flood(radial(side.hub, 330, (0.3, wash.alpha(0.2)), (0.6, wash.alpha(0.06)), (1, wash.alpha(0))))
        fading = radial(side.hub, 330, (0.35, tint.alpha(0.42)), (1, tint.alpha(0.1)))
        canvas.fill_mask(canvas.mask(rings) * (1 - canvas.mask(text_patches, 7)) ** 2, fading)

    canvas.fill(TITLE.text(side.title, (x, 92)), tint)
    canvas.fill(SUBTITLE.text(side.subtitle, (x, 106)), theme.faint)
    meter_face(canvas, side, theme)
    dial(canvas, side, theme)


def meter_face(canvas, side, theme):
    """The meter paints its half-disc over this, so the numerals stand behind the disc's straight edge."""
    hub, radius = side.hub, side.meter.w * LAYOUT.meterRadiusPerWidth
    margin_x = hub[0] - side.facing * 6
    glass(canvas, circle(hub, radius + 6), side.meter, theme)

    with canvas.layer(clip=box(side.meter)):
        canvas.fill(circle(hub, radius), radial(hub, radius, side.colour.alpha(0.22), side.colour.alpha(0.03)))
        for decibels in range(1, side.meter_range + 1):
            strength = 0.5 if decibels in side.meter_marks else 0.1
            canvas.fill(circle(hub, radius * decibels / side.meter_range).stroke(0.5), side.colour.alpha(strength))
    canvas.fill(line((hub[0], hub[1] - radius), (hub[0], hub[1] + radius)).stroke(0.5), side.colour.alpha(0.5))

    canvas.fill(NUMERAL.centred("dB", (margin_x, hub[1])), GLASS_INK)
    for decibels in side.meter_marks:
        for direction in (-1, 1):
            y = hub[1] + direction * min(radius * decibels / side.meter_range, radius - 2)
            canvas.fill(NUMERAL.centred(str(decibels), (margin_x, round(y))), GLASS_FAINT)
    canvas.fill(CAPTION.text("GAIN REDUCTION", (hub[0], side.meter.bottom + 13), "left" if side.facing > 0 else "right"), theme.ink)


RING_RADIUS, RING_WIDTH, KNOB_RADIUS = 49, 8, 40


def dial(canvas, side, theme):
    """The ring is lit all the way round. Both knobs share one strip, which shades the part beyond their value."""
    centre = below_value_line(side.knob, LAYOUT.intensityValueLine).centre
    glass(canvas, circle(centre, 79), Rect.around(centre, 158), theme)
    canvas.fill(circle(centre, 78), radial(centre, 78, (0.5, side.colour.alpha(0.13)), (1, side.colour.alpha(0))))

    groove = value_arc(centre, RING_RADIUS, 1, RING_WIDTH)
    canvas.fill(groove, BLACK)
    with canvas.layer(clip=groove):
        canvas.shadow(value_arc(centre, RING_RADIUS, 1, 3), 1.6, paint=side.colour)
    for start, end in zip(steps(91), steps(91)[1:]):
        canvas.fill(value_arc(centre, RING_RADIUS, end, 3.2, start), side.colour.mix(side.peak_colour, start ** 2))

    # The top is left free for the knob's own value, which a numeral beside it would be confused with.
    for index, value in enumerate(steps(21)):
        numbered = index % 5 == 0 and value != 0.5
        mark = ray(centre, knob_angle(value), 55.5, 58.5 if numbered else 57).stroke(0.8)
        canvas.fill(mark, GLASS_INK if numbered else GLASS_FAINT.alpha(0.7))
        if numbered:
            canvas.fill(NUMERAL.centred(str(index * 5), polar(centre, 67, knob_angle(value))), GLASS_FAINT)

    canvas.shadow(circle(centre, KNOB_RADIUS), 3, (0, 4), BLACK.alpha(0.9))
    canvas.fill(CAPTION.text("INTENSITY", (centre[0], centre[1] + 66)), GLASS_INK)


def intensity_knob(theme):
    area = below_value_line(SPANK.knob, LAYOUT.intensityValueLine)
    body = Canvas(area)
    knob(body, area.centre, KNOB_RADIUS, 0, replace(theme.knob, pointer=CLEAR))

    def draw(canvas, value):
        centre = canvas.bounds.centre
        lit = value_arc(centre, RING_RADIUS, value, RING_WIDTH + 0.5) & arc(centre, 30, -180, knob_angle(value)).stroke(60, rounded=False)
        canvas.fill(value_arc(centre, RING_RADIUS, 1, RING_WIDTH) - lit, BLACK.alpha(0.84))
        canvas.paste(body)
        canvas.fill(ray(centre, knob_angle(value), 14, 28).stroke(2.6), theme.knob.pointer)

    return filmstrip(area, FRAMES, draw, horizontal=True)


# The centre strip

def fader_area(bounds):
    return below_value_line(bounds, LAYOUT.faderValueLine, LAYOUT.faderInset)


def fader_y(value):
    return fader_area(LAYOUT.faders[0]).cy + (0.5 - value) * LAYOUT.faderTravel


def fader_bay(canvas, theme):
    glass(canvas, box(FADER_BAY, 7), FADER_BAY, theme)
    for bounds, (name, colour) in zip(LAYOUT.faders, CHANNELS):
        x = bounds.cx
        canvas.fill(Font("League Spartan", "SemiBold", 7, 0.22).text(name.upper(), (x, FADER_BAY.y + 20)), colour)
        slot(canvas, (x, fader_y(1) - 2), (x, fader_y(0) + 2), 6, BLACK, lip=0.12)
        canvas.fill(line((x, fader_y(1)), (x, fader_y(0))).stroke(1.5), linear((x, fader_y(1)), (x, fader_y(0)), colour, colour.alpha(0.2)))

    for decibels, label in ((6, "+6"), (0, "0"), (-6, "−6"), (-12, "−12"), (-18, "−18"), (-24, "−24"), (-32, "OFF")):
        y, ink = round(fader_y((decibels + 32) / 38) * 2) / 2, GLASS_INK if decibels == 0 else GLASS_FAINT
        for left, right in zip(LAYOUT.faders, LAYOUT.faders[1:]):
            canvas.fill(NUMERAL.centred(label, ((left.cx + right.cx) / 2, y)), ink)
        marks = (box(Rect.around((bounds.cx + offset, y + 0.25), 10, 0.5)) for bounds in LAYOUT.faders for offset in (-13, 13))
        canvas.fill(union(marks), ink.alpha(0.8))


def fader(theme):
    def draw(canvas, value):
        cap = Rect.around((canvas.bounds.cx, fader_y(value)), 21, 14)
        canvas.shadow(box(cap.inset(1.5, 0.5), 2), 0.5, (0, 0.5), BLACK)
        fader_cap(canvas, cap, theme.fader, mark=rgb(0x15171B), shadow=0)

    return filmstrip(fader_area(LAYOUT.faders[0]), FRAMES, draw, horizontal=True)


OUTPUT_AREA = below_value_line(LAYOUT.outputKnob, LAYOUT.outputValueLine, LAYOUT.outputInset)
AUTO_GAIN = Rect.around((LAYOUT.autoGainSwitch.cx, OUTPUT_AREA.cy), 48, 20)
UNITY_OUTPUT = 24 / 30


def output_bay(canvas, theme):
    glass(canvas, box(OUTPUT_BAY._replace(h=OUTPUT_BAY.h + 10)), OUTPUT_BAY, theme)
    well(canvas, box(LAYOUT.outputMeter.inset(-3.5, 1.5), 4), BLACK.lighter(0.01), lip=0.12)
    canvas.fill(circle(polar(OUTPUT_AREA.centre, 17, knob_angle(UNITY_OUTPUT)), 0.9), GLASS_INK)
    for name, bounds in (("AUTO GAIN", AUTO_GAIN), ("OUTPUT", OUTPUT_AREA), ("METER", LAYOUT.outputMeter)):
        canvas.fill(CAPTION.text(name, (bounds.cx, DECK_BASELINE)), GLASS_INK)


def auto_gain_drawing(theme):
    """It lies under the glass, so it is a dark key in every theme."""
    legend = KEY_LEGEND.centred("AUTO", AUTO_GAIN.centre)
    return key_drawing(replace(THEMES[-1], panel=theme.glass), AUTO_GAIN, legend, SAND)


def auto_gain_key(theme):
    """The background shows the key lit, and the editor draws nothing over it while auto gain is on. This one frame
    covers it while auto gain is off or has no effect, so it carries the background's own pixels around the key."""
    canvas = Canvas(LAYOUT.autoGainSwitch, true_colour=True)
    canvas.paste(unlit_background(theme))
    auto_gain_drawing(theme)(canvas, False)
    return canvas


def output_knob(theme):
    def draw(canvas, value):
        centre = canvas.bounds.centre
        canvas.fill(value_arc(centre, 12.75, 1, 1.5), WHITE.alpha(0.14))
        canvas.fill(value_arc(centre, 12.75, value, 1.5), NEUTRAL)
        knob(canvas, centre, 10, value, theme.knob)

    return filmstrip(OUTPUT_AREA, FRAMES, draw, horizontal=True)


# The keys

def draw_key(canvas, rect, legend, colour, on, theme):
    """While it is on, a key is lit from behind in its colour."""
    cap = box(rect.inset(1.25), 4)
    well(canvas, box(rect, 5.25), theme.panel.darker(0.75 - theme.deepen), depth=0.5, lip=theme.lip)
    solid(canvas, cap, Material.plastic(colour.darker(0.06), 0.15) if on else theme.key, bevel=1.3, depth=0.8, sheen=0.16)
    if on:
        canvas.shadow(box(rect.inset(8, rect.h / 4), 6), rect.h / 10, paint=colour.lighter(0.6).alpha(0.7))

    resting_ink = theme.ink if colour is SAND else theme.ink.mix(theme.accent(colour), 0.85)
    canvas.fill(legend, colour.darker(0.85) if on else resting_ink)


def key_drawing(theme, rect, legend, colour):
    def draw(canvas, on):
        if on:
            canvas.shadow(box(rect, 5), 1.6, paint=colour.alpha(0.8))
        draw_key(canvas, rect, legend, colour, on, theme)

    return draw


def key(theme, bounds, rect, legend, colour):
    """Off, then on."""
    return filmstrip(bounds, 2, key_drawing(theme, rect, legend, colour))


def solo_button(index, theme):
    rect = Rect.around((LAYOUT.faders[index].cx, (FADER_BAY.bottom + OUTPUT_BAY.y) / 2), 47, 34)
    legend = KEY_LEGEND.centred("SOLO", rect.centre)
    return key(theme, LAYOUT.soloButtons[index], rect, legend, SOLO_COLOURS[index])


def drawn(*paths):
    return union(path.stroke(1.5) for path in paths)


FLAME = curve((0.5, -8.5), ((1.5, -4), (6, -2.5), (6, 2.5)), ((6, 6), (3.3, 8), (0, 8)), ((-3.3, 8), (-6, 6), (-6, 2.5)),
              ((-6, 0.3), (-5, -1.5), (-3.6, -2.8)), ((-3.4, -1.3), (-2.8, -0.4), (-2, 0)), ((-2.4, -3.5), (-1.5, -6.3), (0.5, -8.5)))
LOW_CUT = drawn(curve((-11, 6), ((-8, -3), (-6, -4.5), (0, -4.5)), (11, -4.5)))

# In the layout's order: the picture's name, the caption, and the symbol on the key.
SWITCHES = (
    ("Punch", "PUNCH", drawn(curve((-12, 6), (-7, 6), (-4.5, -7), ((-3, 3), (0, 6), (12, 6))))),
    ("Smack", "SMACK", drawn(polygon((2.5, -8), (-5.5, 1.5), (-0.5, 1.5), (-2.5, 8), (5.5, -1.5), (0.5, -1.5)))),
    ("SideChain", "LO-PRESERVE", LOW_CUT),
    ("Mono", "MONO", drawn(circle((0, 0), 6.5)) + circle((0, 0), 2.2)),
    ("ExtraHot", "HOT", drawn(FLAME)),
    ("Tone", "TONE", drawn(curve((-12, 5.5), ((-4, 5.5), (-4.5, -6), (0, -6)), ((4.5, -6), (4, 5.5), (12, 5.5))))),
    ("LowPreserve", "LO-PRESERVE", LOW_CUT),
    ("HiCut", "HI-CUT", LOW_CUT.scaled(-1, 1)),
)


def switch_key(index, theme):
    area = below_value_line(LAYOUT.switches[index], LAYOUT.switchCaptionBand)
    rect = Rect.around((area.cx, area.y + 21), 54, 34)
    return key(theme, area, rect, SWITCHES[index][2].moved(*rect.centre), COOL if area.x < STRIP.x else WARM)


# The whole window

def product_name(canvas, at, height, ink, theme):
    """Over a rule that runs from cool to warm."""
    font = Font("League Spartan", "Bold", height, 0.24)
    rule = Rect.around((at[0], at[1] + height * 0.5), font.width("GRISTOMO"), 1.5)
    canvas.fill(font.text("GRISTOMO", at), ink)
    canvas.fill(box(rule, 1), linear((rule.x, 0), (rule.right, 0), theme.accent(COOL), rgb(0xBFBCAA), theme.accent(WARM)))


def bypass_button(canvas, theme):
    bounds, icon_size, gap = LAYOUT.bypassButton, 9, 4
    left, y = bounds.cx - (icon_size + gap + CAPTION.width("BYPASS")) / 2, bounds.bottom - 5
    canvas.fill(icons.power(Rect.around((left + icon_size / 2, y), icon_size), 1.1), theme.faint)
    canvas.fill(CAPTION.centred("BYPASS", (left + icon_size + gap, y), "left"), theme.faint)


def top_bar(canvas):
    canvas.shadow(box(BAR.inset(-20, 0)), 1.5, (0, 0.5), BLACK.alpha(0.4))
    canvas.fill(box(BAR), vertical(BAR, rgb(0x2C2F35), rgb(0x24262B)))
    canvas.fill(box(Rect(0, BAR.bottom - 0.5, BAR.w, 0.5)), BLACK.alpha(0.7))

    for text, bounds, side, gap in (("COLOR", LAYOUT.themeSwitch, "right", 3), ("PRESET", LAYOUT.presetCombo, "left", 6),
                                    ("SAVE", LAYOUT.saveButton, "right", 3), ("RESET", LAYOUT.resetButton, "left", 3)):
        canvas.fill(caption(CAPTION, text, bounds, side, gap), BAR_INK)
    canvas.fill(wordmark((708, BAR.cy + 3), 6), GLASS_INK)


def unlit_background(theme):
    canvas = Canvas(WINDOW, true_colour=True)  # A palette would band the two washes.
    canvas.flood(vertical(WINDOW, theme.panel.lighter(0.035), theme.panel.darker(0.06)))
    for side in (SPANK, HEAT):
        side_panel(canvas, side, theme)

    deck = theme.panel.darker(0.12 - 0.12 * theme.deepen)
    canvas.fill(box(DECK), vertical(DECK, deck, deck.darker(0.05)))
    seam(canvas, (0, DECK.y), (WINDOW.w, DECK.y), theme)
    for bounds, (_, name, _) in zip(LAYOUT.switches, SWITCHES):
        canvas.fill(CAPTION.text(name, (bounds.cx, DECK_BASELINE)), theme.ink)

    canvas.shadow(box(STRIP.inset(0, -20)), 4, paint=BLACK.alpha(0.55 - 0.7 * theme.deepen))
    canvas.fill(box(STRIP), vertical(STRIP, theme.panel.lighter(0.04 + theme.deepen), theme.panel))
    for x in (STRIP.x, STRIP.right):
        seam(canvas, (x, STRIP.y), (x, STRIP.bottom), theme)
    canvas.grain(0.3)

    bypass_button(canvas, theme)
    product_name(canvas, (STRIP.cx, 64), 18, theme.ink, theme)
    fader_bay(canvas, theme)
    output_bay(canvas, theme)
    top_bar(canvas)
    return canvas


def background(theme):
    canvas = unlit_background(theme)
    auto_gain_drawing(theme)(canvas, True)
    return canvas


def bypass_screen():
    canvas = Canvas(WINDOW)
    canvas.flood(rgb(0x08090C, 0.8))
    card = Rect.around(WINDOW.centre, 300, 190)
    canvas.shadow(box(card, 12), 14, (0, 8), BLACK.alpha(0.7))
    canvas.fill(box(card, 12), vertical(card, rgb(0x22252B), rgb(0x16181C)))
    canvas.fill(box(card, 12).stroke(0.75), WHITE.alpha(0.14))

    product_name(canvas, (card.cx, card.y + 46), 18, GLASS_INK, THEMES[-1])
    canvas.fill(icons.power(Rect.around((card.cx, card.y + 96), 36), 2.2), WARM)
    canvas.fill(Font("League Spartan", "SemiBold", 10, 0.3).text("BYPASSED", (card.cx, card.y + 141)), WHITE)
    canvas.fill(Font("Inter", "Regular", 7.5, 0.03).text("Click anywhere to switch back on", (card.cx, card.y + 162)), THEMES[-1].faint)
    return canvas


def icon_strip(size, frames):
    def frame(icon, colour):
        canvas = Canvas(size, size)
        canvas.fill(icon(Rect.around(canvas.bounds.centre, min(size - 2, 12))), colour)
        return canvas

    return join(frame(*pair) for pair in frames)


def bar_button(icon, size):
    """At rest, pressed and hovered."""
    return icon_strip(size, ((icon, colour) for colour in (BAR_INK, BAR_HOVER, BAR_HOVER)))


THEMED = {
    "Background": background,
    "KnobL": intensity_knob,
    "KnobS": output_knob,
    "Fader": fader,
    "AutoGain": auto_gain_key,
    **{name: partial(switch_key, index) for index, (name, _, _) in enumerate(SWITCHES)},
    **{f"Solo{name}": partial(solo_button, index) for index, (name, _) in enumerate(CHANNELS)},
}

PICTURES = {
    **{f"GR_{name}_{theme.suffix}": partial(draw, theme) for name, draw in THEMED.items() for theme in THEMES},
    "GR_Bypass": bypass_screen,
    "GR_ThemeSwitch": partial(icon_strip, LAYOUT.themeSwitch.w, [(icon, BAR_INK) for icon in (icons.sun, icons.contrast, icons.moon)]),
    "GR_Previous": partial(bar_button, icons.previous, LAYOUT.previousButton.w),
    "GR_Next": partial(bar_button, icons.following, LAYOUT.nextButton.w),
    "GR_Save": partial(bar_button, icons.save, LAYOUT.saveButton.w),
    "GR_Reset": partial(bar_button, icons.reset, LAYOUT.resetButton.w),
    "GR_ListArrow": partial(bar_button, icons.following, 13),
}
