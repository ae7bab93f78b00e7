"""The surface that everything is drawn on."""

import math
from contextlib import contextmanager

import cairo
import numpy as np
from PIL import Image
from scipy.ndimage import gaussian_filter

from .geometry import Rect
from .paint import BLACK, as_pattern


class Canvas:
    """A transparent picture, measured in points and stored at `scale` pixels to the point.

    Give it a width and a height, or a control's bounds: it then covers those bounds in the editor's coordinates.
    `true_colour` keeps it from being stored with a palette, which would show steps in a wide, smooth gradient."""

    def __init__(self, *area, scale=2, true_colour=False):
        self.true_colour = true_colour
        self.bounds = area[0] if len(area) == 1 else Rect(0, 0, *area)
        self.scale = scale
        self.shape = round(self.bounds.h * scale), round(self.bounds.w * scale)
        self.surface, self.context = self._new_surface(cairo.FORMAT_ARGB32)

    def fill(self, shape, paint):
        self.context.set_source(as_pattern(paint))
        shape.ink(self.context)

    def flood(self, paint):
        self.context.set_source(as_pattern(paint))
        self.context.paint()

    def shadow(self, shape, blur, offset=(0, 0), paint=BLACK.alpha(0.5)):
        """The blur is a standard deviation: the shadow reaches about two and a half times as far."""
        self.fill_mask(self.mask(shape.moved(*offset), blur), paint)

    def inner_shadow(self, shape, blur, offset=(0, 0), paint=BLACK.alpha(0.5)):
        """With a light paint and little blur, this is the lit edge of a raised shape."""
        self.fill_mask(self.mask(shape) * (1 - self.mask(shape.moved(*offset), blur)), paint)

    def glow(self, shape, reach, colour):
        """Light around a shape: bright close by, with a long faint tail that ends at about `reach`."""
        rings = (0.07, 0.5), (0.2, 0.5), (0.4, 0.6)
        halo = sum(weight * self.mask(shape, reach * spread) for spread, weight in rings)
        with self.layer(blend="screen"):
            self.fill_mask(halo, colour)

    def grain(self, amount, size=0, seed=0):
        """Roughens what is drawn so far by `amount` levels of 255. One level is enough to hide banding."""
        pixels = self._pixels(self.surface)
        alpha = pixels[..., 3:].astype(np.float32)
        specks = self.noise(size, seed)[..., None] * amount * alpha / 255
        pixels[..., :3] = np.clip(np.rint(pixels[..., :3] + specks), 0, alpha)
        self.surface.mark_dirty()

    def paste(self, other, dx=0, dy=0):
        """Draws another canvas at its own bounds, moved by (dx, dy)."""
        self._paint_surface(other.surface, other.bounds.x + dx, other.bounds.y + dy, other.scale)

    @contextmanager
    def layer(self, opacity=1.0, blend="over", clip=None):
        """What is drawn inside the `with` lands as one picture. `blend` is a Cairo operator, such as "multiply"."""
        self.context.push_group()
        yield
        if clip:
            self.context.set_source(clip.coverage(self.context))
            self.context.set_operator(cairo.OPERATOR_DEST_IN)
            self.context.paint()
        drawn = self.context.pop_group()
        self.context.save()
        self.context.set_source(drawn)
        self.context.set_operator(getattr(cairo, f"OPERATOR_{blend.upper()}"))
        self.context.paint_with_alpha(opacity)
        self.context.restore()

    # Masks are arrays with one number from 0 to 1 per pixel, for effects that are easier to compute than to draw.

    def mask(self, shape, blur=0):
        surface, context = self._new_surface(cairo.FORMAT_A8)
        shape.ink(context)
        mask = self._pixels(surface)[..., 0] / np.float32(255)
        if blur:
            window = inked_window(mask, 4 * blur * self.scale)
            mask[window] = gaussian_filter(mask[window], blur * self.scale, mode="nearest")
        return mask

    def fill_mask(self, mask, paint):
        surface, _ = self._new_surface(cairo.FORMAT_A8)
        self._pixels(surface)[..., 0] = np.rint(np.clip(mask, 0, 1) * 255)
        surface.mark_dirty()
        self.context.set_source(as_pattern(paint))
        self.context.save()
        self.context.identity_matrix()
        self.context.mask_surface(surface, 0, 0)
        self.context.restore()

    def fill_pixels(self, colours, mask, window=np.s_[:, :]):
        """Draws an array of red, green and blue from 0 to 1 through a mask. Both cover `window` of the pixels."""
        surface, _ = self._new_surface(cairo.FORMAT_ARGB32)
        alpha = np.clip(mask, 0, 1)[..., None]
        self._pixels(surface)[window] = np.rint(np.dstack([np.clip(colours, 0, 1)[..., ::-1] * alpha, alpha]) * 255)
        surface.mark_dirty()
        self._paint_surface(surface, self.bounds.x, self.bounds.y, self.scale)

    def coordinates(self):
        """The x and the y of every pixel's centre."""
        y, x = (np.indices(self.shape, dtype=np.float32) + 0.5) / self.scale
        return x + self.bounds.x, y + self.bounds.y

    def noise(self, size=0, seed=0):
        """Noise with a standard deviation of 1 and specks of about `size`. A pair (x, y) of sizes gives streaks."""
        noise = np.random.RandomState(seed).standard_normal(self.shape).astype(np.float32)
        noise = gaussian_filter(noise, np.broadcast_to(size, 2)[::-1] * self.scale / 2, mode="wrap")
        return noise / noise.std()

    def image(self):
        self.surface.flush()
        return Image.frombytes("RGBA", self.shape[::-1], bytes(self.surface.get_data()), "raw", "BGRa")

    def _new_surface(self, pixel_format):
        surface = cairo.ImageSurface(pixel_format, *self.shape[::-1])
        context = cairo.Context(surface)
        context.set_tolerance(0.02)
        context.scale(self.scale, self.scale)
        context.translate(-self.bounds.x, -self.bounds.y)
        return surface, context

    def _pixels(self, surface):
        surface.flush()
        depth = 1 if surface.get_format() == cairo.FORMAT_A8 else 4
        return np.ndarray((*self.shape, depth), np.uint8, surface.get_data(), strides=(surface.get_stride(), depth, 1))

    def _paint_surface(self, surface, x, y, scale):
        self.context.save()
        self.context.translate(x, y)
        self.context.scale(1 / scale, 1 / scale)
        self.context.set_source_surface(surface)
        self.context.paint()
        self.context.restore()


def inked_window(mask, margin):
    """The slices of a mask that hold all its ink, with a margin in pixels."""

    def span(inked):
        margin_pixels = math.ceil(margin) + 1
        return slice(max(inked.argmax() - margin_pixels, 0), len(inked) - inked[::-1].argmax() + margin_pixels)

    return span(mask.any(axis=1)), span(mask.any(axis=0))
