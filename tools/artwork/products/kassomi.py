"""Kassomi: a screen print in teal and orange. The sun sets into the sea between two slopes, which the faders climb."""

import math

import numpy as np

from kit import *

LAYOUT = read_layout("kassomi")
SHEET = Rect(0, 0, LAYOUT.width, LAYOUT.height)
PICTURE = Rect(52, 11, SHEET.w - 104, SHEET.h - 22)
HORIZON = 244
HANDLE = 32

PAPER, TEAL, ORANGE = rgb(0xF4EAD5), rgb(0x127C80), rgb(0xF87136)
MISREGISTER = 1.1, 0.8

LABEL = Font("League Spartan", "Bold", 10, 0.2)
SMALL = Font("League Spartan", "Bold", 6, 0.2)


class Screen:
    """The stencil for one ink. It takes shapes, or masks such as a halftone."""

    def __init__(self, canvas, offset=(0, 0)):
        self.canvas, self.offset = canvas, offset
        self.open = np.zeros(canvas.shape, np.float32)

    def mask(self, area):
        return self.canvas.mask(area.moved(*self.offset)) if isinstance(area, Shape) else area

    def ink(self, area):
        self.open = np.maximum(self.open, self.mask(area))

    def clear(self, area):
        self.open *= 1 - self.mask(area)

    def halftone(self, tone, angle, pitch=5):
        """A mask of dots that cover a share of the area, and run together as it nears 1."""
        x, y = self.canvas.coordinates()
        sine, cosine = math.sin(math.radians(angle)), math.cos(math.radians(angle))
        u, v = (x * cosine + y * sine) / pitch, (y * cosine - x * sine) / pitch
        radius = 0.76 * np.clip(tone, 0, 1) ** 0.7 * pitch
        distance = np.hypot(u % 1 - 0.5, v % 1 - 0.5) * pitch
        return np.clip((radius - distance) * self.canvas.scale + 0.5, 0, 1) * np.clip(radius * 3 - 0.6, 0, 1)


class Print:
    """Two screens, the orange one a little out of register. Where the inks overlap they make a third, dark colour."""

    def __init__(self, canvas):
        self.canvas = canvas
        self.teal, self.orange = Screen(canvas), Screen(canvas, MISREGISTER)

    def clear(self, area):
        self.teal.clear(area)
        self.orange.clear(area)

    def overprint(self, area):
        self.teal.ink(area)
        self.orange.ink(area)

    def pull(self, paper=None):
        """Prints both inks, with the pinholes that a dry screen leaves, and lays a shape of paper under them."""
        for seed, (screen, colour) in enumerate(((self.orange, ORANGE), (self.teal, TEAL))):
            dryness = self.canvas.noise(0.7, seed) + 0.3 * self.canvas.noise(30, seed + 2)
            pinholes = np.clip((dryness - 2.7) * 1.2, 0, 0.6)
            with self.canvas.layer(blend="multiply"):
                self.canvas.fill_mask(screen.open * (1 - pinholes), colour)
        if paper:
            with self.canvas.layer(blend="dest_over"):
                self.canvas.fill(paper, PAPER)
        return self.canvas


def track(bounds, leftwards=False):
    """Where the middle of a fader's handle is at its lowest value and at its highest."""
    travel = bounds.inset(HANDLE / 2)
    low, high = (travel.right, travel.x) if leftwards else (travel.x, travel.right)
    return (low, travel.bottom), (high, travel.y)


def background():
    canvas = Canvas(SHEET)
    sheet = Print(canvas)
    landscape(sheet)
    title(sheet)

    for bounds, name in ((LAYOUT.heatKnob, "HEAT"), (LAYOUT.driftKnob, "DRIFT"), (LAYOUT.washKnob, "WASH")):
        sheet.clear(circle(bounds.centre, 42))
        sheet.teal.clear(caption(LABEL, name, bounds, gap=11))
    fader_track(sheet, *track(LAYOUT.mixFader, leftwards=True), "MIX")
    fader_track(sheet, *track(LAYOUT.outputFader), "OUTPUT", unity=0.8)
    fader_track(sheet, *track(LAYOUT.staticSlider), "STATIC")
    fader_track(sheet, *track(LAYOUT.shapeSlider), "SHAPE")
    sheet.teal.clear(wordmark((SHEET.cx, 377), 6))

    for bounds, name in ((LAYOUT.inputMeter, "IN"), (LAYOUT.outputMeter, "OUT")):
        sheet.teal.ink(caption(Font("League Spartan", "Bold", 9, 0.12), name, bounds, "above", 6))
        sheet.teal.ink(caption(SMALL, "dB", bounds, gap=9))

    sheet.pull(paper=box(SHEET))
    canvas.fill_mask(0.02 + 0.012 * canvas.noise(3, seed=7), PAPER)
    canvas.grain(2.2, size=0.6)
    return canvas


def landscape(sheet):
    x, y = sheet.canvas.coordinates()
    teal, orange = sheet.teal, sheet.orange

    # How far each pixel lies from the line of the nearer diagonal fader, towards the middle of the sheet.
    (low_x, low_y), (high_x, high_y) = track(LAYOUT.mixFader, leftwards=True)
    slope = math.atan2(low_y - high_y, low_x - high_x)
    inwards = (SHEET.cx - abs(x - SHEET.cx) - low_x) * math.sin(slope) - (y - low_y) * math.cos(slope)
    sky = np.clip((HORIZON - y) * 2, 0, 1)

    sun_centre, sun_radius = LAYOUT.magicButton.centre, 74
    from_sun = np.hypot(x - sun_centre[0], y - sun_centre[1]) - sun_radius
    halo = 0.5 * np.clip(1 - from_sun / np.clip(y - 92, 20, 100), 0, 1) ** 1.5
    orange.ink(orange.halftone(halo, 15) * np.clip((from_sun - 5) * 2, 0, 1))
    orange.ink(circle(sun_centre, sun_radius))
    orange.open *= sky * (inwards > 20)
    teal.ink(teal.halftone(np.clip(1 - (inwards - 20) / 58, 0, 1) ** 1.5, math.degrees(slope) + 45) * sky)

    # The slopes darken towards their feet.
    orange.ink(orange.halftone(np.clip((-inwards - 56) / 110, 0, 1) * 0.95, math.degrees(slope)) * sky)

    # The sea is ruled with waves, which thicken until they close. The sun's reflection lies in the gaps.
    depth, off_centre = np.clip((y - HORIZON) / 78, 0, 1.2), abs(x - SHEET.cx)
    phase = 10 * depth ** 0.8 + 0.2 * depth ** 0.7 * np.sin(off_centre / 7 + 7 * depth)
    gap = 0.34 - 0.27 * depth - 0.2 * (off_centre / PICTURE.cx) ** 0.8
    gaps = np.clip((gap - abs((phase + 0.3) % 1 - 0.5)) * 14 + 0.5, 0, 1) * np.clip(gap * 25, 0, 1) * (depth < 1)
    teal.ink((1 - gaps) * (1 - sky))
    reflection = sun_radius * (1 + 0.5 * depth + 0.2 * np.sin(np.floor(phase + 0.3) * 2.4))
    orange.ink(np.roll(gaps, 1, axis=0) * np.clip(reflection - off_centre, 0, 1) * (1 - sky))

    sheet.clear(box(SHEET.inset(-4)) - box(PICTURE, 3))


def title(sheet):
    name = Font("League Spartan", "Black", 40, 0.06).text("KASSOMI", (SHEET.cx, 68))
    sheet.orange.ink(name.moved(1.6, 1.8) - name.moved(-2.2, -1.9))
    sheet.teal.ink(name)
    sheet.teal.ink(Font("League Spartan", "Bold", 7, 0.6).text("LO-FI MULTI-EFFECT", (SHEET.cx, 86)))


def fader_track(sheet, low, high, name, unity=None):
    """Drawn level around its middle and then turned, so that a diagonal fader's name climbs with it."""
    left, right = sorted((low, high))
    middle, reach = lerp(low, high, 0.5), math.dist(low, high) / 2
    angle = math.degrees(math.atan2(right[1] - left[1], right[0] - left[0]))

    def placed(shape):
        return shape.rotated(angle).moved(*middle)

    groove = line((-reach, 0), (reach, 0))
    sheet.clear(placed(groove.stroke(9)))
    sheet.orange.ink(placed(groove.stroke(4)).moved(-0.6, -0.4))
    sheet.teal.clear(placed(union(circle((lerp(-reach, reach, t), 11), 1.1) for t in steps(11))))
    if unity:
        sheet.teal.clear(placed(circle((lerp(-reach, reach, unity), 11), 2.4)))
    sheet.teal.clear(placed(LABEL.text(name, (0, 31 if angle else -19))))


def knob_strip(bounds, emblem):
    """An orange arc shows the value, and the emblem on the knob acts it out."""
    centre = bounds.centre

    def draw(canvas, value):
        sheet, angle = Print(canvas), knob_angle(value)
        sheet.teal.ink(knob_scale(centre, 34.5, 21, 0, 2) - value_arc(centre, 34.5, value, 7))
        sheet.orange.ink(value_arc(centre, 34.5, value, 6).moved(-0.8, -0.6))
        sheet.teal.ink(circle(centre, 28))
        sheet.orange.ink(circle(centre, 28) - circle(centre, 25.5))
        sheet.clear(ray(centre, angle, 19, 28).stroke(4))
        sheet.teal.clear(emblem(value).moved(*centre))
        sheet.orange.ink(emblem(value).moved(*centre))
        sheet.pull()

    return filmstrip(bounds, 128, draw)


def flame(value):
    outline = curve((0, 11), ((-11, 11), (-11, 1), (-6, -4)), ((-5.5, -2), (-5, -1), (-3.5, -0.5)),
                    ((-4, -6), (-2, -10), (2, -13)), ((2, -7), (9, -4), (9, 3)), ((9, 8), (5, 11), (0, 11)))
    core = curve((0, 12), ((-5, 10), (-4, 5), (0.5, 1.5)), ((1, 5), (6, 9), (0, 12)))
    return (outline - core).scaled(lerp(0.75, 1.15, value))


def waves(value):
    def wave(y, reach):
        swell = lerp(0.6, 2.2, value)
        return line(*((x, y + swell * math.sin(x / 2.1 + 4 * value)) for x in np.linspace(-reach, reach, 40)))

    return union(wave(y, reach).stroke(2.6) for y, reach in ((-7, 9), (0, 12), (7, 9)))


def rings(value):
    return union(circle((side * lerp(2, 5.5, value), 0), 8).stroke(2.4) for side in (-1, 1)).rotated(-30 * value)


def handle():
    canvas = Canvas(HANDLE, HANDLE)
    sheet, centre = Print(canvas), canvas.bounds.centre
    disc = circle(centre, 13.5)
    sheet.orange.ink(disc.moved(0, 0.8) - disc.moved(-1.1, -0.8))
    sheet.teal.ink(disc.moved(1.1, 1.6) - disc)
    sheet.orange.ink(circle(centre, 10).moved(-0.7, -0.5))
    sheet.teal.ink(circle(centre, 3))
    return sheet.pull(paper=disc)


def sparkle(centre, radius):
    tips = [polar(centre, radius, angle) for angle in (90, 180, 270, 0)]
    sides = zip(tips[-1:] + tips, tips)
    return curve(tips[-1], *((lerp(centre, start, 0.2), lerp(centre, end, 0.2), end) for start, end in sides))


def magic_frame(pressed, on):
    """A paper label that stands off the sun, is pushed flat, and then prints in solid teal among sparks."""
    bounds = LAYOUT.magicButton
    canvas, flat = Canvas(bounds), bounds.inset(3, 7).moved(0, 2)
    face = flat if pressed else flat.moved(0, -2 if on else -4)

    sheet = Print(canvas)
    sheet.overprint(box(flat, 18) - box(face.inset(1), 18))
    sheet.teal.ink(box(face, 18) if on else box(face.inset(1), 17).stroke(2))
    legend = Font("League Spartan", "Bold", 10, 0.14).centred("MAGIC", face.centre)
    if on:
        sparks = ((-34, 0), 3.8), ((34, 0), 3.8), ((-18, -11.5), 2.6), ((20, 11), 2.6), ((8, -12), 1.8), ((-6, 12), 1.8)
        sheet.teal.clear(legend + union(sparkle(*spark) for spark in sparks).moved(*face.centre))
    else:
        sheet.teal.ink(legend)
    return sheet.pull(paper=box(face, 18))


def meter_frame(canvas, value):
    """Sixteen blocks of 3 dB, tinted until the level reaches them. The top three are orange."""
    bounds, blocks = canvas.bounds, 16
    sheet, pitch = Print(canvas), bounds.h / blocks
    for index in range(blocks):
        block = Rect(bounds.x + 2, round(bounds.bottom - (index + 1) * pitch) + 1, bounds.w - 4, 18)
        screen, lit = sheet.orange if index >= blocks - 3 else sheet.teal, index < round(value * blocks)
        screen.ink(screen.mask(box(block, 2)) * (1 if lit else 0.16))
        if index % 4 == 3:
            decibels = str(3 * (index + 1 - blocks)).replace("-", "−")
            number = Font("League Spartan", "Bold", 7, 0.05).centred(decibels, block.centre)
            (screen.clear if lit else sheet.teal.ink)(number)
    sheet.pull()


PICTURES = {
    "BG": background,
    "Knob_Heat": lambda: knob_strip(LAYOUT.heatKnob, flame),
    "Knob_Wash": lambda: knob_strip(LAYOUT.washKnob, waves),
    "Knob_Drift": lambda: knob_strip(LAYOUT.driftKnob, rings),
    "Fader": handle,
    "Button": lambda: join([magic_frame(False, False), magic_frame(True, False), magic_frame(False, True)]),
    "Meter": lambda: filmstrip(LAYOUT.inputMeter, 17, meter_frame),
}
