"""Shapes are values. Any of them (an outline, a line of text, an icon) can be filled, lit, or cast a shadow."""

import math

import cairo

from .geometry import polar


class Shape:
    """An area, given as a function that inks it into a Cairo context with the context's source."""

    def __init__(self, ink):
        self.ink = ink

    def __add__(self, other):
        return union([self, other])

    def __sub__(self, other):
        return self._combined(other, cairo.OPERATOR_DEST_OUT)

    def __and__(self, other):
        return self._combined(other, cairo.OPERATOR_DEST_IN)

    def moved(self, dx, dy):
        return self._transformed(cairo.Matrix(x0=dx, y0=dy), (0, 0))

    def rotated(self, angle, about=(0, 0)):
        return self._transformed(cairo.Matrix.init_rotate(math.radians(angle)), about)

    def scaled(self, x_factor, y_factor=None, about=(0, 0)):
        return self._transformed(cairo.Matrix(xx=x_factor, yy=x_factor if y_factor is None else y_factor), about)

    def coverage(self, context):
        context.push_group_with_content(cairo.CONTENT_ALPHA)
        context.set_source_rgb(0, 0, 0)
        self.ink(context)
        return context.pop_group()

    def _transformed(self, matrix, about):
        def ink(context):
            context.save()
            context.translate(*about)
            context.transform(matrix)
            context.translate(-about[0], -about[1])
            self.ink(context)
            context.restore()

        return Shape(ink)

    def _combined(self, other, operator):
        def apply(context):
            self.ink(context)
            context.set_source(other.coverage(context))
            context.set_operator(operator)
            context.paint()

        return Shape(lambda context: context.mask(Shape(apply).coverage(context)))


class Path(Shape):
    """A shape with an outline, given as a function that traces it."""

    def __init__(self, trace):
        def ink(context):
            trace(context)
            context.fill()

        super().__init__(ink)
        self.trace = trace

    def stroke(self, width, rounded=True, dashes=()):
        """The outline as a shape of its own. Dashes of length 0 are dots."""

        def ink(context):
            self.trace(context)
            context.set_line_width(width)
            context.set_line_cap(cairo.LINE_CAP_ROUND if rounded else cairo.LINE_CAP_BUTT)
            context.set_line_join(cairo.LINE_JOIN_ROUND if rounded else cairo.LINE_JOIN_MITER)
            context.set_dash(dashes)
            context.stroke()

        return Shape(ink)


def union(shapes):
    shapes = list(shapes)

    def ink(context):
        for shape in shapes:
            shape.ink(context)

    return Shape(ink)


def arc(centre, radius, start, end):
    start, end = sorted((start, end))
    return Path(lambda context: context.arc(*centre, radius, math.radians(start - 90), math.radians(end - 90)))


def circle(centre, radius):
    return arc(centre, radius, 0, 360)


def ellipse(rect):
    def trace(context):
        context.save()
        context.translate(*rect.centre)
        context.scale(rect.w / 2, rect.h / 2)
        circle((0, 0), 1).trace(context)
        context.restore()

    return Path(trace)


def box(rect, corner=0):
    """A rectangle. A corner radius of half its shorter side, or more, makes a capsule."""
    corner = min(corner, rect.w / 2, rect.h / 2)
    core = rect.inset(corner)

    def trace(context):
        centres = (core.right, core.y), (core.right, core.bottom), (core.x, core.bottom), (core.x, core.y)
        for quarter, centre in enumerate(centres):
            arc(centre, corner, 90 * quarter, 90 * quarter + 90).trace(context)
        context.close_path()

    return Path(trace)


def line(*points):
    def trace(context):
        for point in points:
            context.line_to(*point)

    return Path(trace)


def polygon(*points):
    def trace(context):
        line(*points).trace(context)
        context.close_path()

    return Path(trace)


def curve(start, *segments):
    """A segment is a point, reached in a straight line, or the three points of a cubic Bézier curve."""

    def trace(context):
        context.move_to(*start)
        for segment in segments:
            if len(segment) == 2:
                context.line_to(*segment)
            else:
                context.curve_to(*segment[0], *segment[1], *segment[2])

    return Path(trace)


def ray(centre, angle, inner_radius, outer_radius):
    return line(polar(centre, inner_radius, angle), polar(centre, outer_radius, angle))
