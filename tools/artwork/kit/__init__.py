"""What the products' artwork is drawn with. Lengths are in points; angles in degrees, clockwise from the top."""

from . import icons
from .brand import wordmark
from .canvas import Canvas
from .controls import (
    KnobStyle, button, fader_cap, knob, knob_angle, knob_scale, lamp, screw, slot, switch, value_arc, well)
from .geometry import Rect, lerp, polar, steps
from .layout import read_layout
from .materials import ALUMINIUM, BAKELITE, BRASS, IVORY, RUBBER, STEEL, Material, solid
from .paint import BLACK, CLEAR, WHITE, Colour, linear, radial, rgb, vertical
from .png import filmstrip, join
from .shapes import Shape, arc, box, circle, curve, ellipse, line, polygon, ray, union
from .text import Font, caption
