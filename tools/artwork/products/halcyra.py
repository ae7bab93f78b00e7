"""Halcyra: an observatory console. Three portholes onto the night, set in a pale or a night-coloured panel."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from kit import *

LAYOUT = read_layout("halcyra")
PANEL = Rect(0, 0, LAYOUT.width, LAYOUT.height)
TOP_BAR = Rect(0, 0, PANEL.w, 20)
DECK = Rect(28, 331, PANEL.w - 56, 104)
GRID = LAYOUT.firstEchoStep._replace(w=LAYOUT.firstEchoStep.w * LAYOUT.stepsPerRow, h=LAYOUT.firstEchoStep.h * LAYOUT.stepsPerRow)
MIX_RADIUS, SPACE_RADIUS = 61.5, 81

VIOLET, LILAC, YELLOW, TEAL = rgb(0xBE68FF), rgb(0xE0A3F6), rgb(0xEEF035), rgb(0x1FA6B4)
NIGHT, VOID, BAR, TILE = rgb(0x17102E), rgb(0x06050C), rgb(0x1E1C27), rgb(0x121212)
ICON_STATES = rgb(0x8A8894), rgb(0x8C8D2A), YELLOW

# The icon, the picture's size, its margin and the weight of its lines.
PANEL_BUTTONS = {"SmallDie": (icons.die, 14, 0, 1.3), "Cross": (icons.cross, 14, 0, 1.4), "BigDie": (icons.die, 28, 1.5, 2)}

TITLE = Font("League Spartan", "SemiBold", 7, 0.42)
LABEL = Font("Inter", "SemiBold", 6, 0.08)
SMALL = Font("Inter", "Medium", 5, 0.12)
LOGO = Font("League Spartan", "SemiBold", 11, 1.05)


@dataclass(frozen=True)
class Theme:
    panel: Colour
    deck: Colour
    ink: Colour
    soft_ink: Colour
    engraving: Colour
    accent: Colour
    bezel: Material
    lip: float
    shadow: Colour
    icon: Colour


THEMES = {
    "Light": Theme(panel=rgb(0xF3F2F7), deck=rgb(0xEEECF4), ink=rgb(0x26213A), soft_ink=rgb(0x68627F),
                   engraving=rgb(0x4A3B85), accent=rgb(0x8A3FE0), lip=0.95, shadow=rgb(0x2A1F55, 0.32), icon=rgb(0x15102A),
                   bezel=Material(rgb(0x57526E), rgb(0xDAD8E4), WHITE, gloss=0.55)),
    "Dark": Theme(panel=rgb(0x252336), deck=rgb(0x1E1C2C), ink=rgb(0xE9E6F5), soft_ink=rgb(0x9A95B5),
                  engraving=rgb(0xC3B4FF), accent=rgb(0xC886FF), lip=0.13, shadow=rgb(0x000000, 0.6), icon=WHITE,
                  bezel=Material(rgb(0x09080F), rgb(0x3E3B55), rgb(0xBDB6DE), gloss=0.65)),
}


def background(theme):
    canvas = Canvas(PANEL)
    canvas.flood(theme.panel)
    star_chart(canvas, theme)
    top_bar(canvas)
    masthead(canvas, theme)
    echo_section(canvas, theme)
    mix_section(canvas, theme)
    space_section(canvas, theme)
    deck(canvas, theme)
    for meter, name in (LAYOUT.inputMeter, "IN"), (LAYOUT.outputMeter, "OUT"):
        well(canvas, box(meter.inset(-3, -4), 5), vertical(meter, NIGHT, VOID), 1.5, theme.lip)
        canvas.fill(caption(SMALL, name, meter, "above", 9), theme.soft_ink)
    return canvas


def star_chart(canvas, theme):
    """Orbits engraved round the mix pad. They fade before they reach the lettering above and below it."""
    centre = LAYOUT.mixPad.centre
    x, y = canvas.coordinates()
    fade = np.clip((125 - abs(y - centre[1])) / 70, 0, 1) ** 1.5
    for keep_clear in LAYOUT.echoPowerToggle.moved(0, 3), LAYOUT.spacePowerToggle.moved(0, 3), LAYOUT.clearStepsButton.moved(-42, -9):
        fade *= np.clip(np.hypot(x - keep_clear.cx, y - keep_clear.cy) / 18 - 1.3, 0, 1)

    orbits = union(circle(centre, radius).stroke(0.6) for radius in (104, 168, 418))
    dotted = union(circle(centre, radius).stroke(1, dashes=(0, 5)) for radius in (135, 434))
    planets = union(circle(polar(centre, radius, angle), size) for radius, angle, size in (
        (104, 52, 2.5), (104, 238, 1.5), (168, 295, 3), (168, 112, 2), (418, 81, 2), (418, 261, 2.5)))
    canvas.fill_mask((canvas.mask(orbits) * 0.2 + canvas.mask(dotted) * 0.36) * fade, theme.engraving)
    canvas.fill(planets, theme.panel.mix(theme.engraving, 0.3))


def top_bar(canvas):
    canvas.shadow(box(TOP_BAR.inset(-10, 0)), 1.5, (0, 0.5), BLACK.alpha(0.35))
    canvas.fill(box(TOP_BAR), BAR)
    for text, bounds, side in (("PRESET", LAYOUT.presetCombo, "left"), ("THEME", LAYOUT.themeSwitch, "right"),
                               ("WET LOCK", LAYOUT.wetLockSwitch, "left")):
        canvas.fill(caption(SMALL, text, bounds, side, 5), ICON_STATES[0])


def masthead(canvas, theme):
    mark = LAYOUT.openBypass
    canvas.fill(wordmark((mark.cx, mark.cy + 5), 6), theme.soft_ink)
    canvas.fill(icons.power(Rect.around((mark.cx + 55, mark.cy + 2), 8), 1), theme.accent)
    canvas.fill(SMALL.text("SPACE AND ECHO", (LAYOUT.logo.cx, LAYOUT.logo.bottom + 13)), theme.soft_ink)


def porthole(canvas, theme, rect, corner, tint, seed, chart):
    """A window in a metal bezel. `chart` is the shape of the lines that are etched on its glass."""
    glass, rim = box(rect, corner), box(rect.inset(-4), corner + 4)
    canvas.shadow(rim, 4.5, (0, 3.5), theme.shadow)
    canvas.shadow(rim, 0.8, (0, 0.8), theme.shadow)
    solid(canvas, rim - box(rect.inset(1), corner - 1), theme.bezel, bevel=2.2, depth=0.8, sheen=0.22)

    sky = Canvas(Rect(*map(round, rect.inset(-2))))
    sky.flood(radial(rect.centre, rect.w * 0.68, NIGHT, VOID))
    x, y = sky.coordinates()
    band = np.exp(-(((x - rect.cx) * 0.55 + (y - rect.cy) * 0.83) / (rect.w * 0.27)) ** 2)
    clouds = sky.noise(34, seed) * 0.5 + sky.noise(13, seed + 1) * 0.26 + sky.noise(4, seed + 2) * 0.1
    sky.fill_mask(band * np.clip(0.8 + 0.6 * clouds, 0, 2) * 0.17, tint)
    stars(sky, seed, round(rect.w * rect.h / 130))
    sky.fill(chart, LILAC.alpha(0.2))
    sky.grain(0.8)

    with canvas.layer(clip=glass):
        canvas.paste(sky)
        canvas.fill(glass, linear((rect.x, rect.y), rect.centre, WHITE.alpha(0.09), WHITE.alpha(0)))
    canvas.inner_shadow(glass, 3.5, (0, 2), BLACK.alpha(0.8))
    canvas.fill(glass.stroke(0.8), BLACK.alpha(0.85))


def stars(canvas, seed, count):
    random, sky = np.random.RandomState(seed), canvas.bounds
    for across, down, rank in random.random_sample((count, 3)):
        centre, size = (sky.x + across * sky.w, sky.y + down * sky.h), rank ** 7
        canvas.fill(circle(centre, 0.3 + 0.4 * size), LILAC.lighter(0.7).alpha(0.2 + 0.25 * rank + 0.35 * size))


def graduations(centre, radius, count, skip=lambda angle: False):
    angles = (index * 360 / count for index in range(count))
    return union(ray(centre, angle, radius, radius + (2 if angle % 30 else 3.5)).stroke(0.6)
                 for angle in angles if not skip(angle))


def socket(canvas, theme, rect, corner=99):
    """The small dark window under a control that draws only a dot or a line."""
    shape = box(rect, corner)
    solid(canvas, box(rect.inset(-1.25), corner + 1.25), theme.bezel, bevel=1, depth=0.7, sheen=-0.25)
    well(canvas, shape, radial(rect.centre, max(rect.size) * 0.7, NIGHT.lighter(0.02), VOID), 1.5, 0)


def button_print(canvas, theme, name, bounds):
    """Under a button's own picture, which is so faint that alone it would look disabled."""
    icon, size, margin, weight = PANEL_BUTTONS[name]
    canvas.fill_mask(canvas.mask(icon(Rect.around(bounds.centre, size - 2 * margin), weight)), theme.accent.alpha(0.8))


def selector(canvas, theme, bounds, title, names, first_dot):
    socket(canvas, theme, bounds.inset(0, 2.5).moved(-0.6, -0.8))
    canvas.fill(caption(LABEL, title, bounds, "above", 6), theme.ink)
    for index, name in enumerate(names):
        canvas.fill(SMALL.text(name, (bounds.x + first_dot + index * 24.6, bounds.bottom + 9)), theme.soft_ink)


def power_link(canvas, theme, toggle, title, ends):
    """A section's name at its power switch, which sits on the line from its porthole to the mix."""
    for end in ends:
        start = toggle.cx + (11 if end > toggle.cx else -11)
        canvas.fill(line((start, toggle.cy), (end, toggle.cy)).stroke(0.8), theme.accent.alpha(0.55))
        canvas.fill(circle((end, toggle.cy), 1.4), theme.accent)
    canvas.fill(caption(TITLE, title, toggle, "below", 9), theme.ink)


def echo_section(canvas, theme):
    selector(canvas, theme, LAYOUT.echoModeGroup, "ECHO MODE", ("1X", "2X", "DOT", "TRIP"), 13)
    orbits = union(circle((GRID.x + 20, GRID.bottom + 30), radius).stroke(0.4) for radius in (80, 130, 180))
    porthole(canvas, theme, GRID.inset(-4), 11, TEAL.mix(VIOLET, 0.3), 3, orbits)
    canvas.fill(caption(SMALL, "SIXTEEN STEPS", GRID, "above", 15), theme.soft_ink)
    die, cross = LAYOUT.randomStepsButton, LAYOUT.clearStepsButton
    canvas.fill(SMALL.text("RANDOM", (die.right - 2, die.y - 5), "right"), theme.soft_ink)
    canvas.fill(SMALL.text("EMPTY", (cross.right - 2, cross.bottom + 9), "right"), theme.soft_ink)
    button_print(canvas, theme, "SmallDie", die)
    button_print(canvas, theme, "Cross", cross)
    power_link(canvas, theme, LAYOUT.echoPowerToggle, "ECHO", (GRID.right + 15, 368))

    for left, radius, name in (GRID.cx - 42, 3.75, "HARD"), (GRID.cx + 12, 2.25, "SOFT"):
        canvas.fill(circle((left, GRID.bottom + 22.5), radius).stroke(0.9), theme.accent)
        canvas.fill(SMALL.centred(name, (left + radius + 5, GRID.bottom + 22.5), "left"), theme.soft_ink)


def crosshair(centre, radius):
    return union(ray(centre, angle, 5, radius).stroke(0.5) for angle in range(0, 360, 90))


def mix_section(canvas, theme):
    centre = LAYOUT.mixPad.centre
    chart = crosshair(centre, MIX_RADIUS) + union(circle(centre, radius).stroke(0.5) for radius in (24.25, 48.5))
    porthole(canvas, theme, Rect.around(centre, 2 * MIX_RADIUS), MIX_RADIUS, VIOLET, 11, chart)
    canvas.fill(graduations(centre, MIX_RADIUS + 8, 72, lambda angle: abs((angle + 45) % 90 - 45) < 17), theme.engraving.alpha(0.4))
    for patch, word in (LAYOUT.textOverlayTop, "WET"), (LAYOUT.textOverlayBottom, "DRY"):
        canvas.shadow(box(patch.inset(-5, -1.5)), 2, paint=theme.panel)  # Plain, like the patch that covers it.
        canvas.fill(box(patch), theme.panel)
        canvas.fill(LABEL.centred(word, (centre[0], patch.cy)), theme.ink)


def space_section(canvas, theme):
    selector(canvas, theme, LAYOUT.spaceProgramGroup, "SPACE PROGRAM", ("VAC", "S", "M", "OUTER"), 13.5)
    centre = LAYOUT.spacePad.centre
    orbits = union(ellipse(Rect.around(centre, w, w * 0.42)).stroke(0.5).rotated(-28, centre) for w in (64, 108, 150))
    porthole(canvas, theme, Rect.around(centre, 2 * SPACE_RADIUS), SPACE_RADIUS, VIOLET.mix(rgb(0x4060FF), 0.35), 23,
             crosshair(centre, SPACE_RADIUS) + orbits)
    canvas.fill(SMALL.text("LENGTH", (centre[0] + SPACE_RADIUS - 7, centre[1] + 10), "right"), LILAC.alpha(0.85))
    canvas.fill(SMALL.text("MOD", (centre[0] + 5, centre[1] - SPACE_RADIUS + 15), "left"), LILAC.alpha(0.85))

    canvas.fill(graduations(centre, SPACE_RADIUS + 8, 120, lambda angle: abs(angle % 90 - 45) < 16), theme.engraving.alpha(0.4))
    for name, angle in ("COSMIC", 315), ("LUSH", 45), ("ALIEN", 225), ("TRIPPY", 135):
        canvas.fill(LABEL.around(name, centre, SPACE_RADIUS + 12, angle), theme.ink)
    power_link(canvas, theme, LAYOUT.spacePowerToggle, "SPACE", (572, centre[0] - SPACE_RADIUS - 18))


def deck(canvas, theme):
    """The row of small controls, in a recess that curves round the die."""
    die = LAYOUT.diceButton
    plate = box(DECK, 10) - circle(die.centre, 19)
    canvas.fill(plate.moved(0, 0.75), WHITE.alpha(theme.lip * 0.6))
    canvas.fill(plate, vertical(DECK, theme.deck, theme.deck.darker(0.03)))
    canvas.inner_shadow(plate, 0.9, (0, 0.9), theme.shadow.alpha(0.8))
    canvas.fill(caption(SMALL, "RANDOM", die, "above", 1), theme.soft_ink)
    button_print(canvas, theme, "BigDie", die)
    for x in 348.5, 590.5:
        canvas.fill(line((x, 350), (x, 420)).stroke(1, rounded=False), theme.engraving.alpha(0.14))

    def name(bounds, text):
        canvas.fill(LABEL.text(text, (bounds.cx, 418)), theme.ink)

    for bounds, text in ((LAYOUT.duckerBubble, "DUCKER"), (LAYOUT.outputBubble, "OUTPUT"), (LAYOUT.preDelayBubble, "PRE-DELAY"),
                         (LAYOUT.stardustBubble, "STARDUST"), (LAYOUT.tightenBubble, "CLEAN-UP"), (LAYOUT.widthBubble, "WIDTH")):
        socket(canvas, theme, bounds.inset(-0.5))
        canvas.fill(union(circle(polar(bounds.centre, 15, angle), 0.45) for angle in range(0, 360, 15)), LILAC.alpha(0.4))
        canvas.fill(circle(bounds.centre, 1), VIOLET.alpha(0.75))
        name(bounds, text)

    for bounds, text in ((LAYOUT.intensityControl.moved(-0.25, 0), "INTENSITY"), (LAYOUT.echoFilterControl.moved(0.75, 0), "FILTER"),
                         (LAYOUT.spaceDampControl, "MELLOW")):
        socket(canvas, theme, bounds.inset(-0.5))
        canvas.fill(knob_scale(bounds.centre, 15, 19, 0.01, 0.9), LILAC.alpha(0.4))
        name(bounds, text)

    for bounds, text in (LAYOUT.dimensionToggle.moved(-0.15, -0.15), "DIMENSION"), (LAYOUT.reverseToggle.moved(0, -0.25), "REVERSE"):
        socket(canvas, theme, bounds.inset(-2))
        name(bounds, text)

    texture = LAYOUT.textureControl
    socket(canvas, theme, texture.inset(1.5), 10)
    canvas.fill(union(ray(texture.centre, angle, 0, 15).stroke(0.5) for angle in range(0, 360, 90)), LILAC.alpha(0.2))
    name(texture, "TEXTURE")

    sync = LAYOUT.syncToggle.moved(0.3, -0.3)
    canvas.fill(line((LAYOUT.duckerBubble.cx + 25, 415.5), (sync.x - 5, 415.5)).stroke(0.9, dashes=(0, 3)), theme.soft_ink)
    socket(canvas, theme, sync.inset(0.25))
    canvas.fill(LABEL.text("SYNC", (sync.right + 6, 418), "left"), theme.ink)


def bypass():
    canvas = Canvas(PANEL)
    canvas.flood(radial(PANEL.centre, 480, (0.2, NIGHT.darker(0.2).alpha(0.97)), rgb(0x05001A, 0.9)))
    stars(canvas, 5, 420)

    moon = (PANEL.cx, PANEL.cy - 52)
    canvas.glow(circle(moon, 31), 46, VIOLET)
    canvas.fill(circle(moon, 31), LILAC.lighter(0.5))
    canvas.fill(circle((moon[0] - 0.7, moon[1] + 0.7), 30.6), VOID)
    canvas.fill(Font("League Spartan", "SemiBold", 16, 0.7).text("BYPASSED", (PANEL.cx, PANEL.cy + 36)), WHITE)
    canvas.fill(LABEL.text("CLICK ANYWHERE TO CONTINUE", (PANEL.cx, PANEL.cy + 60)), LILAC)
    return canvas


def logo(theme):
    """A glint crosses the name."""
    bounds = LAYOUT.logo
    name = LOGO.centred("HALCYRA", bounds.centre)

    def frame(canvas, progress):
        x = lerp(bounds.x - 40, bounds.right + 40, progress)
        canvas.fill(name, linear((x - 40, 0), (x + 40, 0), theme.ink, theme.accent, YELLOW.mix(theme.ink, 0.12), theme.accent, theme.ink))

    return filmstrip(bounds, 30, frame)


def patch(theme):
    canvas = Canvas(27, 10)
    canvas.flood(theme.panel)
    return canvas


def lift_off(theme):
    def frame(face, lettering, pressed=False):
        canvas = Canvas(LAYOUT.liftOffToggle)
        key = canvas.bounds.inset(3)
        solid(canvas, box(canvas.bounds.inset(0.5), 15), theme.bezel, bevel=1.4, depth=0.8, sheen=0.2)
        canvas.fill(box(key.inset(-0.6), 15), VOID)
        solid(canvas, box(key, 15), Material.plastic(face), bevel=1.5, depth=-0.4 if pressed else 0.5, sheen=-0.1 if pressed else 0.12)
        canvas.fill(Font("League Spartan", "Bold", 7, 0.3).centred("LIFT-OFF", (key.cx, key.cy + 0.5 * pressed)), lettering)
        return canvas

    return join([frame(NIGHT, LILAC), frame(NIGHT.lighter(0.08), LILAC.lighter(0.4)),
                 frame(YELLOW.darker(0.3), NIGHT, pressed=True), frame(YELLOW, NIGHT)])


def power(theme):
    def frame(dot):
        canvas = Canvas(14, 14)
        canvas.fill(circle((7, 7), 6).stroke(1.2), theme.ink.alpha(0.8))
        canvas.shadow(circle((7, 7), 3.4), 0.8, paint=dot.alpha(0.7))
        canvas.fill(circle((7, 7), 3.1), dot)
        return canvas

    return join(map(frame, (CLEAR, theme.ink, theme.accent)))


def icon_strip(size, frames, margin=0, weight=1.25, tile=False):
    """A frame for each pair of an icon and its colour."""

    def frame(icon, colour):
        canvas = Canvas(size, size)
        if tile:
            canvas.fill(box(canvas.bounds, 4), TILE)
        canvas.fill_mask(canvas.mask(icon(canvas.bounds.inset(margin), weight)), colour)
        return canvas

    return join(frame(*pair) for pair in frames)


def bar_button(icon, size, margin, tile=False):
    return icon_strip(size, [(icon, colour) for colour in ICON_STATES], margin, 1.1, tile)


def panel_button(icon, size, margin, weight, theme):
    return icon_strip(size, [(icon, theme.icon.alpha(opacity)) for opacity in (0.25, 0.5, 0.25)], margin, weight)


THEMED_PICTURES = {
    "Background": background,
    "Logo": logo,
    "Patch": patch,
    "LiftOff": lift_off,
    "Power": power,
    **{name: partial(panel_button, *design) for name, design in PANEL_BUTTONS.items()},
}

PICTURES = {
    **{f"{name}_{theme_name}": partial(draw, theme) for name, draw in THEMED_PICTURES.items() for theme_name, theme in THEMES.items()},
    "Bypass": bypass,
    "Previous": lambda: bar_button(icons.previous, 12, 1.5),
    "Next": lambda: bar_button(icons.following, 12, 1.5),
    "Save": lambda: bar_button(icons.save, 16, 3, tile=True),
    "Reset": lambda: bar_button(icons.reset, 16, 2.5, tile=True),
    "Theme": lambda: icon_strip(16, [(icons.sun, YELLOW), (icons.moon, LILAC)], 2, 1),
    "WetLock": lambda: icon_strip(16, [(icons.locked, colour) for colour in ICON_STATES], 2.5),
}
