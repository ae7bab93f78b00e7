"""The maker's mark."""

from .geometry import Rect
from .shapes import box, union
from .text import Font

# The emblem is four bars of a waveform whose gaps spell a K: each bar's pieces, as (top, bottom) shares of its height.
EMBLEM = ((0, 1),), ((0.32, 0.68),), ((0.12, 0.42), (0.58, 0.88)), ((0, 0.22), (0.78, 1))


def wordmark(at, height=7, align="centre", emblem=True):
    """The emblem and "KIVO AUDIO" as a shape. `at` is on the baseline and `height` is that of the capitals."""
    name, trade = Font("League Spartan", "Bold", height, 0.2), Font("League Spartan", "Regular", height, 0.26)
    emblem_width = height * 2.3 if emblem else 0
    trade_offset = emblem_width + name.width("KIVO") + height * 0.65
    left = at[0] - (trade_offset + trade.width("AUDIO")) * {"left": 0, "centre": 0.5, "right": 1}[align]

    words = name.text("KIVO", (left + emblem_width, at[1]), "left")
    words += trade.text("AUDIO", (left + trade_offset, at[1]), "left")
    return words + _emblem(Rect(left, at[1] - height * 1.35, height * 1.6, height * 1.7)) if emblem else words


def _emblem(rect):
    pitch = rect.w / len(EMBLEM)
    return union(box(Rect(rect.x + index * pitch, rect.y + top * rect.h, pitch * 0.68, (bottom - top) * rect.h), pitch)
                 for index, pieces in enumerate(EMBLEM) for top, bottom in pieces)
