"""Draws the pictures under resources/, each product's from its module in products/."""

import argparse
import importlib
import pkgutil
import sys
from fnmatch import fnmatch

import products
from kit.layout import ROOT
from kit.png import encode


def draw_product(product, pattern):
    pictures = importlib.import_module(f"products.{product}").PICTURES
    names = [name for name in pictures if fnmatch(name, pattern)]
    if not names:
        sys.exit(f"{product} has no picture called {pattern}")

    folder = ROOT / "resources" / product
    folder.mkdir(parents=True, exist_ok=True)
    for name in names:
        path, png = folder / f"{name}.png", encode(pictures[name]())
        changed = not path.exists() or path.read_bytes() != png
        if changed:  # An untouched file costs no rebuild.
            path.write_bytes(png)
        print(f"{path.relative_to(ROOT)}: {len(png) / 1000:.0f} kB{', redrawn' if changed else ''}")

    for path in folder.glob("*.png"):
        if path.stem not in pictures:
            path.unlink()


def main():
    known = [module.name for module in pkgutil.iter_modules(products.__path__)]
    parser = argparse.ArgumentParser(prog="scripts/artwork", description=__doc__)
    parser.add_argument("product", nargs="?", type=str.lower, choices=known, help="only this product")
    parser.add_argument("picture", nargs="?", default="*", help="only the pictures whose names match, as in 'Knob*'")
    arguments = parser.parse_args()
    for product in [arguments.product] if arguments.product else known:
        draw_product(product, arguments.picture)


if __name__ == "__main__":
    main()
