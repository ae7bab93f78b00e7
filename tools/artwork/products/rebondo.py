"""Rebondo: a studio rack unit. Two large knobs stand around a mint display, with four modules at the corners.

The values that the controls show are grey and the arcs are mint, so the modules are dark in both themes."""

from dataclasses import dataclass, replace
from functools import partial

from kit import *

LAYOUT = read_layout("rebondo")
MINT, AMBER, RED = rgb(0x78FFB4), rgb(0xFFD166), rgb(0xFF6B5E)


@dataclass(frozen=True)
class Theme:
    plate: tuple  # From top to bottom, as is `module`.
    brushing: float
    ink: Colour  # Printed on the plate.
    accent: Colour
    lip: float
    screws: Material
    module: tuple
    caption: Colour  # Printed on the modules.
    bar: Colour
    unlit: Colour  # The modes that are not selected.


DARK = Theme(plate=(rgb(0x363B40), rgb(0x22262A)), brushing=1.3, ink=rgb(0xE8EEEC), accent=MINT, lip=0.16, screws=STEEL,
             module=(rgb(0x16191C), rgb(0x0F1113)), caption=rgb(0xC3CCCB), bar=rgb(0x0A0B0D), unlit=rgb(0x789A8A))
LIGHT = Theme(plate=(rgb(0xF1F3F1), rgb(0xC9CECE)), brushing=1.8, ink=rgb(0x223135), accent=rgb(0x109E69), lip=0.9,
              screws=ALUMINIUM, module=(rgb(0x435A5E), rgb(0x344649)), caption=rgb(0xF0F6F4), bar=rgb(0x11181A),
              unlit=rgb(0x80A297))

TITLE = Font("League Spartan", "SemiBold", 8, 0.3)
CAPTION = Font("Inter", "SemiBold", 7, 0.04)
LARGE_CAPTION = Font("Inter", "SemiBold", 9, 0.2)
SMALL = Font("Inter", "SemiBold", 5, 0.08)

PANEL = Rect(0, 0, LAYOUT.width, LAYOUT.height)
BAR = Rect(0, 0, PANEL.w, 21)
PLATE = Rect(0, BAR.h, PANEL.w, PANEL.h - BAR.h)
EAR_WIDTH = 31


@dataclass(frozen=True)
class KnobSize:
    """`drop` is from the top of the knob's bounds to its axis. The arc runs at `ring`."""

    bounds: Rect
    value_line: int
    drop: float
    radius: float
    ring: float
    arc_width: float
    style: KnobStyle

    def axis(self, bounds):
        return bounds.cx, bounds.y + self.drop


STYLE = KnobStyle(body=RUBBER, cap=ALUMINIUM, cap_radius=0.76, flutes=20, pointer=rgb(0x101416),
                  pointer_span=(0.26, 0.66), pointer_width=0.1, shadow=0)
LARGE = KnobSize(LAYOUT.timeKnob, LAYOUT.largeValueLine, 78, 45, 53, 3.5,
                 replace(STYLE, cap_radius=0.82, flutes=44, pointer_span=(0.42, 0.74), pointer_width=0.06))
MEDIUM = KnobSize(LAYOUT.lowCutKnob, LAYOUT.valueLine, 43.5, 19.5, 24.5, 2.25, STYLE)
LITTLE = KnobSize(LAYOUT.attackKnob, LAYOUT.valueLine, 36.5, 15, 20, 2, replace(STYLE, flutes=16))

# Each module: its title, its frame, and its controls with their sizes. A toggle has none.
MODULES = (
    ("TONE", Rect(38, 44, 264, 144), (
        ("LO-CUT", LAYOUT.lowCutKnob, MEDIUM), ("HI-CUT", LAYOUT.highCutKnob, MEDIUM),
        ("ATTACK", LAYOUT.attackKnob, LITTLE), ("SUSTAIN", LAYOUT.sustainKnob, LITTLE))),
    ("STEREO", Rect(38, 211, 264, 144), (
        ("WIDER", LAYOUT.widerKnob, MEDIUM), ("RICHER", LAYOUT.richerKnob, MEDIUM),
        ("PAN", LAYOUT.panKnob, MEDIUM), ("MONO", LAYOUT.monoToggle, None))),
    ("CHARACTER", Rect(738, 44, 264, 144), (
        ("CHEAP", LAYOUT.cheapToggle, None), ("TAPE", LAYOUT.tapeKnob, MEDIUM),
        ("SWIRL", LAYOUT.swirlKnob, MEDIUM), ("SAUCE", LAYOUT.sauceKnob, MEDIUM))),
    ("OUTPUT", Rect(738, 211, 264, 144), (
        ("DESTINY", LAYOUT.destinyToggle, None), ("DUCKER", LAYOUT.duckerKnob, MEDIUM),
        ("DRY", LAYOUT.dryKnob, MEDIUM), ("WET", LAYOUT.wetKnob, MEDIUM))),
)
RANGE_ENDS = {"ATTACK": "−+", "SUSTAIN": "−+", "PAN": "LR"}
CONSOLE = Rect(312, 154, 416, 201)


def below_value_line(bounds, height):
    return Rect(bounds.x, bounds.y + height, bounds.w, bounds.h - height)


def background(theme):
    canvas = Canvas(PANEL)
    plate(canvas, theme)
    preset_bar(canvas, theme)
    name_plate(canvas, theme)
    console(canvas, theme)
    for title, frame, controls in MODULES:
        module(canvas, theme, title, frame, controls)
    meter_window(canvas, theme, LAYOUT.leftMeter, "DRY")
    meter_window(canvas, theme, LAYOUT.rightMeter, "OUT")
    return canvas


def plate(canvas, theme):
    canvas.fill(box(PLATE), vertical(PLATE, *theme.plate))
    canvas.fill(box(PLATE), linear((0, 0), (PANEL.w, 0), BLACK.alpha(0.1), (0.3, WHITE.alpha(0)), (0.46, WHITE.alpha(0.07)),
                                   (0.68, WHITE.alpha(0)), BLACK.alpha(0.12)))
    canvas.grain(theme.brushing, (90, 0))
    canvas.fill(box(Rect(0, PLATE.y, PANEL.w, 1)), WHITE.alpha(theme.lip))
    canvas.fill(box(Rect(0, PANEL.bottom - 1.5, PANEL.w, 1.5)), BLACK.alpha(0.35))

    for seam, middle in (EAR_WIDTH - 1, LAYOUT.leftMeter.cx), (PANEL.w - EAR_WIDTH, LAYOUT.rightMeter.cx):
        canvas.fill(box(Rect(seam, PLATE.y, 1, PLATE.h)), BLACK.alpha(0.4))
        canvas.fill(box(Rect(seam + 1, PLATE.y, 0.5, PLATE.h)), WHITE.alpha(theme.lip * 0.7))
        for y in PLATE.y + 12, PLATE.bottom - 10:
            screw(canvas, (middle, y), 4, 31 * y + middle, theme.screws)


def preset_bar(canvas, theme):
    canvas.fill(box(BAR), vertical(BAR, theme.bar.lighter(0.05), theme.bar))
    field = Rect(LAYOUT.presetLabel.x - 2, 2.5, LAYOUT.presetLabel.w + 3, 16)
    well(canvas, box(field, 3), BLACK, 1, 0.12)
    grey = rgb(0x8E9998)
    for y in 7, 10, 13:  # A list, in the margin that the preset's name leaves free.
        canvas.fill(box(Rect(field.x + 7, y, 1.5, 1)) + box(Rect(field.x + 10, y, 8, 1)), MINT.alpha(0.8))
    for name, bounds, side in (("THEME", LAYOUT.themeToggle, "right"), ("LOAD", LAYOUT.loadButton, "left"),
                               ("SAVE", LAYOUT.saveButton, "right"), ("RESET", LAYOUT.initButton, "left")):
        canvas.fill(caption(replace(SMALL, height=6, tracking=0.14), name, bounds, side, 4), grey)


def engrave(canvas, theme, shape, paint):
    canvas.fill(shape.moved(0, 0.75), WHITE.alpha(0.8) if theme is LIGHT else BLACK.alpha(0.6))
    canvas.fill(shape, paint)


def name_plate(canvas, theme):
    name = Font("League Spartan", "Bold", 25, 0.12)
    engrave(canvas, theme, name.text("REBONDO", (PANEL.cx, LAYOUT.logo.y + 33)), theme.ink)
    engrave(canvas, theme, wordmark((PANEL.cx, 371), 6), theme.ink.alpha(0.8))
    bouncing_ball(canvas, theme, Rect(CONSOLE.x + 14, 103, CONSOLE.w - 28, 36))
    engrave(canvas, theme, Font("League Spartan", "SemiBold", 6, 0.6).text("TEMPO DELAY", (PANEL.cx, 51)), theme.ink.alpha(0.75))


def bouncing_ball(canvas, theme, area, bounces=8, decay=0.76):
    """Each bounce is an echo of the one before it."""
    lengths = [decay ** index for index in range(bounces)]
    x, landings = area.x, []
    for length in lengths:
        span, peak = area.w * length / sum(lengths), area.bottom - area.h * length * 4 / 3
        flight = curve((x, area.bottom), ((x + span / 3, peak), (x + span * 2 / 3, peak), (x + span, area.bottom)))
        canvas.fill(flight.stroke(1.25), theme.accent.alpha(lerp(0.25, 0.9, length)))
        landings.append((x, length))
        x += span

    for x, length in *landings, (x, lengths[-1] * decay):
        ball = circle((x, area.bottom), lerp(1, 4, length))
        if theme is DARK:
            canvas.glow(ball, 10 * length + 2, MINT.alpha(0.6))
        canvas.fill(ball, theme.accent)


def inlay(canvas, theme, frame, corner):
    shape = box(frame, corner)
    well(canvas, shape, vertical(frame, *theme.module), 2, theme.lip)
    canvas.fill(box(frame.inset(1.5), corner - 1).stroke(1), vertical(frame, WHITE.alpha(0.13), WHITE.alpha(0.03)))


def knob_seat(canvas, size, centre):
    """What stays still: the shadow, and the groove that the arc lights."""
    canvas.shadow(circle(centre, size.radius), size.radius * 0.16, (size.radius * 0.05, size.radius * 0.24), BLACK.alpha(0.7))
    canvas.shadow(circle(centre, size.radius + 0.75), 0.5, (0, 0.5), BLACK.alpha(0.85))
    well(canvas, value_arc(centre, size.ring, 1, size.arc_width + 1.5), BLACK.alpha(0.75), 0.5, 0.13)
    canvas.fill(value_arc(centre, size.ring, 1, size.arc_width - 0.5), MINT.alpha(0.13))


def toggle_seat(canvas, bounds):
    well(canvas, box(below_value_line(bounds, LAYOUT.toggleValueLine).inset(-1), 4), BLACK, 1, 0.16)


def module(canvas, theme, title, frame, controls):
    inlay(canvas, theme, frame, 7)
    title_at = frame.x + 15, frame.y + 24
    canvas.fill(TITLE.text(title, title_at, "left"), MINT.mix(theme.caption, 0.15))
    rule = Rect(title_at[0] + TITLE.width(title) + 9, title_at[1] - 4, 0, 1)
    canvas.fill(box(rule._replace(w=frame.right - 15 - rule.x)), theme.caption.alpha(0.16))

    for name, bounds, size in controls:
        canvas.fill(CAPTION.text(name, (bounds.cx, frame.bottom - 17)), theme.caption)
        if size is None:
            toggle_seat(canvas, bounds)
            continue
        centre = size.axis(bounds)
        knob_seat(canvas, size, centre)
        for mark, side in zip(RANGE_ENDS.get(name, ""), (-1, 1)):
            at = polar(centre, size.ring + 2.5, side * 152)
            canvas.fill(replace(SMALL, height=5 if mark.isalpha() else 7).centred(mark, at), theme.caption.alpha(0.8))


def console(canvas, theme):
    inlay(canvas, theme, CONSOLE, 9)
    for name, bounds in ("TIME", LAYOUT.timeKnob), ("FEEDBACK", LAYOUT.feedbackKnob):
        centre = LARGE.axis(bounds)
        knob_seat(canvas, LARGE, centre)
        canvas.fill(knob_scale(centre, LARGE.ring + 6, 31, 1.5, 0.75), theme.caption.alpha(0.3))
        canvas.fill(knob_scale(centre, LARGE.ring + 6, 7 if name == "TIME" else 11, 3.5, 1.25), theme.caption.alpha(0.8))
        canvas.fill(LARGE_CAPTION.text(name, (bounds.cx, bounds.bottom + 6)), theme.caption)

    # The glass is black, because typing blacks the readout out.
    glass = LAYOUT.timeEditBox.union(LAYOUT.rateSwitch).inset(-7, -9).moved(0, -8)
    canvas.shadow(box(glass.inset(-1.5), 5), 1.5, (0, 1), BLACK.alpha(0.6))
    solid(canvas, box(glass.inset(-1.5), 5), STEEL, bevel=1)
    canvas.fill(box(glass, 3.5), BLACK)
    canvas.inner_shadow(box(glass, 3.5), 2, paint=MINT.alpha(0.25))
    canvas.fill(replace(SMALL, tracking=0.3).text("DELAY TIME", (glass.cx, glass.y + 12)), MINT.alpha(0.6))
    canvas.fill(box(Rect(LAYOUT.rateSwitch.x, LAYOUT.rateSwitch.y - 2, LAYOUT.rateSwitch.w, 1)), MINT.alpha(0.16))

    toggle_seat(canvas, LAYOUT.pingPongToggle)
    canvas.fill(caption(CAPTION, "PING-PONG", LAYOUT.pingPongToggle, gap=9), theme.caption)


def meter_window(canvas, theme, bounds, name):
    well(canvas, box(bounds.inset(-1.5), 3), BLACK.lighter(0.02), 1, theme.lip)
    canvas.fill(caption(SMALL, name, bounds, gap=6), theme.ink.alpha(0.85))
    for share in steps(9):  # Every 6 dB.
        y = round(lerp(bounds.y + 1, bounds.bottom - 2, share))
        for x in bounds.x - 6, bounds.right + 3:
            canvas.fill(box(Rect(x, y, 3, 1)), theme.ink.alpha(0.4))


def knob_strip(size, origin=0):
    def draw(canvas, value):
        centre = size.axis(size.bounds)
        lit = value_arc(centre, size.ring, value, size.arc_width, origin)
        canvas.glow(lit, size.arc_width * 1.9, MINT.alpha(0.5))
        canvas.fill(lit, MINT)
        knob(canvas, centre, size.radius, value, size.style)

    return filmstrip(below_value_line(size.bounds, size.value_line), 128, draw, horizontal=True)


def toggle_strip():
    """A slider that uncovers a lamp as it goes up."""

    def draw(canvas, on):
        area = canvas.bounds
        canvas.fill(box(area, 3), BLACK.lighter(0.04))
        lamp(canvas, Rect(area.x + 2.5, area.bottom - 12.5 if on else area.y + 2.5, area.w - 5, 10), MINT, on, 1.5, 4)
        thumb = Rect(area.x + 0.5, area.y + 0.5 if on else area.bottom - 16, area.w - 1, 15.5)
        solid(canvas, box(thumb, 2.5), ALUMINIUM, bevel=1.2)
        for dy in -3, 0, 3:
            groove = box(Rect.around((thumb.cx, round(thumb.cy) + dy - 0.5), 8, 1))
            canvas.fill(groove.moved(0, 0.5), WHITE.alpha(0.6))
            canvas.fill(groove, BLACK.alpha(0.5))

    return filmstrip(below_value_line(LAYOUT.monoToggle, LAYOUT.toggleValueLine), 2, draw)


def meter_strip(segments=60):
    def draw(canvas, level):
        area = canvas.bounds
        for index in range(segments):
            below_full_scale = segments - 1 - index
            colour = RED if below_full_scale < 2 else AMBER if below_full_scale < 8 else MINT
            segment = box(Rect(area.x + 1, area.y + 1 + 5 * below_full_scale, area.w - 2, 4), 0.75)
            canvas.fill(segment, colour.alpha(min(1, max(0.12, level * segments - index))))

    return filmstrip(LAYOUT.leftMeter, 65, draw, horizontal=True)


def mode_strip(name, theme):
    """An annunciator under the readout, lit in its last frame."""

    def draw(canvas, state):
        area = canvas.bounds
        if state == 1:
            canvas.fill(box(area.inset(0.5, 1), 2), MINT)
        canvas.fill(Font("Inter", "Bold", 5, 0.06).text(name, (area.cx, 8)), BLACK if state == 1 else theme.unlit)

    return filmstrip(Rect(0, 0, LAYOUT.rateSwitch.w / 2, LAYOUT.rateSwitch.h / 2), 3, draw)


def button_strip(icon, bounds):
    def draw(canvas, hover):
        canvas.fill(icon(bounds.inset(1.5)), rgb(0xAEB8B7).mix(MINT, hover))

    return filmstrip(bounds, 3, draw)


def theme_strip():
    def draw(canvas, light):
        canvas.fill((icons.sun if light else icons.moon)(canvas.bounds.inset(1.5)), rgb(0xAEB8B7))

    return filmstrip(LAYOUT.themeToggle, 2, draw)


PICTURES = {
    "RB_BG_Dark_ClearFont_0_8": partial(background, DARK),
    "RB_Light_BG_0_8": partial(background, LIGHT),
    "Knob_L_0_8": partial(knob_strip, LARGE),
    "Knob_M_0_8": partial(knob_strip, MEDIUM),
    "Knob_M_Centred": partial(knob_strip, MEDIUM, 0.5),
    "Knob_S_0_8": partial(knob_strip, LITTLE, 0.5),
    "Switch_0_8": toggle_strip,
    "Theme_Switch_0_8": theme_strip,
    "Meter_Horizontal_0_8": meter_strip,
    "Preset_Prev_0_8": partial(button_strip, icons.previous, LAYOUT.previousButton),
    "Preset_Next_0_8": partial(button_strip, icons.following, LAYOUT.nextButton),
    "Preset_Load_0_8": partial(button_strip, icons.load, LAYOUT.loadButton),
    "Preset_Save_0_8": partial(button_strip, icons.save, LAYOUT.saveButton),
    "Init": partial(button_strip, icons.reset, LAYOUT.initButton),
    **{f"Rate_{mode}_{name}_0_8": partial(mode_strip, mode.upper(), theme)
       for mode in ("Straight", "Dotted", "Triplet", "Free") for name, theme in (("Dark", DARK), ("Light", LIGHT))},
}
