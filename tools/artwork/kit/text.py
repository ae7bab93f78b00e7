"""Type, set from the outlines in Debian's font files: kerned, unhinted, and the same on every machine."""

import math
from dataclasses import dataclass
from functools import cache, partial

from fontTools.pens.basePen import BasePen
from fontTools.ttLib import TTFont
from PIL import ImageFont

from .shapes import Path, union

FAMILIES = {
    "Inter": "opentype/inter/Inter-{}.otf",
    "Inter Display": "opentype/inter/InterDisplay-{}.otf",
    "League Spartan": "opentype/league-spartan/LeagueSpartan-{}.otf",
    "Quicksand": "truetype/quicksand/Quicksand-{}.ttf",
    "DSEG7 Classic": "truetype/dseg/DSEG7Classic-{}.ttf",
    "DSEG7 Modern": "truetype/dseg/DSEG7Modern-{}.ttf",
}


@dataclass(frozen=True)
class Font:
    """Sized by the height of its capitals, so that text aligns with what is drawn around it. A height in whole points
    on a baseline in whole points is sharpest. Tracking is extra space between letters, as a share of that height."""

    family: str
    weight: str
    height: float
    tracking: float = 0.0

    def width(self, string):
        return self._offsets(string)[-1]

    def text(self, string, at, align="centre"):
        """A line of text as a shape. `at` is on the baseline, at the line's "left", "centre" or "right"."""
        face, offsets = self._face(), self._offsets(string)
        left = at[0] - offsets[-1] * {"left": 0, "centre": 0.5, "right": 1}[align]

        def trace(context):
            for character, offset in zip(string, offsets):
                context.save()
                context.translate(left + offset, at[1])
                context.scale(self._unit(), -self._unit())
                face.glyph(character).draw(_CairoPen(face.glyphs, context))
                context.restore()

        return Path(trace)

    def centred(self, string, centre, align="centre"):
        """The same, with the middle of the capitals on a point."""
        return self.text(string, (centre[0], centre[1] + self.height / 2), align)

    def around(self, string, centre, radius, angle=0):
        """Along a circle, centred on an angle. In the circle's lower half it reads from the inside."""
        offsets, below = self._offsets(string), 90 < angle % 360 < 270
        side = -1 if below else 1
        letters = []
        for character, offset in zip(string, offsets):
            along = offset + self.width(character) / 2 - offsets[-1] / 2
            letter = self.centred(character, (centre[0], centre[1] - side * radius))
            letters.append(letter.rotated(angle - 180 * below + side * math.degrees(along / radius), centre))
        return union(letters)

    def _face(self):
        return _load_face(FAMILIES[self.family].format(self.weight))

    def _unit(self):
        return self.height / self._face().cap_height

    def _offsets(self, string):
        """Where each character starts, and then where the last one ends."""
        offsets = [0.0]
        for index, character in enumerate(string):
            following = string[index + 1:index + 2]
            tracking = self.tracking * self.height if following else 0
            offsets.append(offsets[-1] + self._face().advance(character, following) * self._unit() + tracking)
        return offsets


def caption(font, string, bounds, side="below", gap=6):
    """A control's name, "below" or "above" its bounds, or to their "left" or "right"."""
    middle = round(bounds.cy + font.height / 2)
    at, align = {
        "below": ((bounds.cx, bounds.bottom + gap + font.height), "centre"),
        "above": ((bounds.cx, bounds.y - gap), "centre"),
        "left": ((bounds.x - gap, middle), "right"),
        "right": ((bounds.right + gap, middle), "left"),
    }[side]
    return font.text(string, at, align)


class _Face:
    def __init__(self, path):
        font = TTFont(path)
        self.glyphs, self.names = font.getGlyphSet(), font.getBestCmap()
        self.shaper = ImageFont.truetype(path, font["head"].unitsPerEm, layout_engine=ImageFont.Layout.RAQM)
        self.cap_height = -self.shaper.getbbox("E", anchor="ls")[1]

    def glyph(self, character):
        return self.glyphs[self.names[ord(character)]]

    def advance(self, character, following):
        length = partial(self.shaper.getlength, features=["-liga", "-calt"])
        return length(character + following) - length(following)


@cache
def _load_face(file):
    return _Face(f"/usr/share/fonts/{file}")


class _CairoPen(BasePen):
    def __init__(self, glyphs, context):
        super().__init__(glyphs)
        self.context = context

    def _moveTo(self, point):
        self.context.move_to(*point)

    def _lineTo(self, point):
        self.context.line_to(*point)

    def _curveToOne(self, first, second, end):
        self.context.curve_to(*first, *second, *end)

    def _closePath(self):
        self.context.close_path()
