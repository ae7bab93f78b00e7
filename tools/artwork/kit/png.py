"""From canvases to filmstrips and PNG files."""

import io

import numpy as np
from PIL import Image

from .canvas import Canvas
from .geometry import steps

LARGE_BYTES = 100_000
UNSEEN_LEVELS = 2.0
STRAY_LEVELS = 96  # The quantiser now and then gives a rare colour an unrelated entry.


def join(frames, horizontal=False):
    """One strip from canvases of equal size. It is a Pillow image, which has no limit to its length."""
    images = [frame.image() for frame in frames]
    width, height = images[0].size
    step_x, step_y = (width, 0) if horizontal else (0, height)
    strip = Image.new("RGBA", (width + step_x * (len(images) - 1), height + step_y * (len(images) - 1)))
    for index, image in enumerate(images):
        strip.paste(image, (index * step_x, index * step_y))
    return strip


def filmstrip(bounds, count, draw, horizontal=False):
    """Calls draw(canvas, value) for `count` values from 0 to 1, each on a fresh canvas that covers the bounds."""

    def frame(value):
        canvas = Canvas(bounds)
        draw(canvas, value)
        return canvas

    return join(map(frame, steps(count)), horizontal)


def encode(picture):
    """The PNG of a canvas or a strip: no metadata, and no alpha channel unless it is needed. A large one gets a
    palette of 256 colours if the difference cannot be seen."""
    image = picture.image() if isinstance(picture, Canvas) else picture
    if image.mode == "RGBA" and image.getextrema()[3][0] == 255:
        image = image.convert("RGB")

    png = _png(image)
    if len(png) > LARGE_BYTES and not getattr(picture, "true_colour", False):
        indexed = image.quantize(256, Image.Quantize.LIBIMAGEQUANT)
        if _looks_the_same(image, indexed):
            return min(png, _png(indexed), key=len)
    return png


def _looks_the_same(first, second):
    """By the root mean square and the largest of the errors over the pixels that show, in levels of 255."""
    first, second = (np.asarray(image.convert("RGBA").convert("RGBa"), np.int16) for image in (first, second))
    errors = (first - second)[first[..., 3] > 0]
    return np.sqrt(np.square(errors, dtype=np.float32).mean()) < UNSEEN_LEVELS and np.abs(errors).max() < STRAY_LEVELS


def _png(image):
    png = io.BytesIO()
    image.save(png, "PNG", optimize=True)
    return png.getvalue()
