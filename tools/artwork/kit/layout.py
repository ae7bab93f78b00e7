"""Reads a product's layout from its C++ header, so that a control and its caption share their bounds."""

import re
from pathlib import Path
from types import SimpleNamespace

from .geometry import Rect

ROOT = Path(__file__).resolve().parents[3]

DECLARATION = re.compile(r"\bconst(?:expr)?\s+[\w:]+(?:<[^;=]*?>)?\s+(\w+(?:\[\d*\])?\s*[={][^;]*);")
DECLARATOR = re.compile(r"(\w+)(?:\[\d*\])?\s*(?:=\s*([^,{]+)|=?\s*(\{.*\}))", re.DOTALL)


def read_layout(product):
    """The constants of products/<product>/editor/Layout.h, as attributes under their C++ names:

        inline constexpr int width = 480, height = 650;                 numbers
        inline const juce::Rectangle<int> knob{20, 20, width / 4, 76};  a Rect
        inline const juce::Rectangle<int> pads[]{{0, 0, 9, 9}, ...};    a list

    Values may be arithmetic on earlier constants. Declarations of any other kind are left out."""
    source = (ROOT / "products" / product / "editor" / "Layout.h").read_text()
    constants = {}
    for declaration in DECLARATION.findall(re.sub(r"//.*|/\*[\s\S]*?\*/", "", source)):
        for name, scalar, braces in DECLARATOR.findall(declaration):
            try:
                constants[name] = _with_rects(eval(_as_python(scalar or braces), {"__builtins__": {}}, constants))
            except (NameError, SyntaxError, AttributeError):
                continue
    return SimpleNamespace(**constants)


def _as_python(expression):
    expression = re.sub(r"(?<=[\d.])f\b", "", " ".join(expression.split())).replace("{", "[").replace("}", "]")
    return expression if re.search(r"\d\.", expression) else expression.replace("/", "//")


def _with_rects(value):
    if not isinstance(value, list):
        return value
    if len(value) == 1:  # A number in braces, or the doubled braces of a std::array.
        return _with_rects(value[0])
    if len(value) == 4 and all(isinstance(item, (int, float)) for item in value):
        return Rect(*value)
    return [_with_rects(item) for item in value]
