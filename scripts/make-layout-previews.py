#!/usr/bin/python3
"""Draws the preview bitmap of every brief product layout ("Themes/_Common/Products/NAME.bmp", one per
"NAME.tbl" row template): a small picture of a product list page in that layout, shown by the Administration
window's "Brief Product Layout" page. Run by hand when a layout is added or changed:
    scripts/make-layout-previews.py [data/Themes/_Common/Products]"""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
from canvas import Canvas  # noqa: E402

W, H = 260, 160
PAGE = (255, 255, 255)
CELL = ((238, 243, 250), (255, 255, 255))
EDGE = (150, 165, 190)
TEXT = (40, 40, 40)
SOFT = (150, 150, 150)
PICTURE = (150, 185, 220)
PRICE = (200, 60, 40)
BUY = (60, 140, 70)


def heading(c):
    c.rect(10, 8, 90, 6, TEXT)
    c.rect(10, 18, 140, 3, SOFT)


def standard(c):
    """Picture, name and description, price on the right."""
    heading(c)
    y = 30
    for i in range(4):
        c.rect(10, y, W - 20, 30, CELL[i % 2])
        c.frame(10, y, W - 20, 30, EDGE)
        c.rect(14, y + 4, 30, 22, PICTURE)
        c.rect(52, y + 5, 80, 4, TEXT)
        c.rect(52, y + 12, 120, 2, SOFT)
        c.rect(52, y + 16, 100, 2, SOFT)
        c.rect(52, y + 21, 24, 5, BUY)
        c.rect(W - 50, y + 11, 34, 5, PRICE)
        y += 31


def compact(c):
    """One line per product: name and code, quantity and buy button, price; no picture."""
    heading(c)
    y = 30
    for i in range(8):
        c.rect(10, y, W - 20, 14, CELL[i % 2])
        c.frame(10, y, W - 20, 14, EDGE)
        c.rect(16, y + 5, 70 + (i * 13) % 40, 4, TEXT)
        c.rect(W - 110, y + 4, 12, 6, SOFT)
        c.rect(W - 94, y + 4, 20, 6, BUY)
        c.rect(W - 50, y + 5, 34, 4, PRICE)
        y += 15


def gallery(c):
    """A large picture with the name under it, the description and price beside it."""
    heading(c)
    y = 30
    for i in range(2):
        c.rect(10, y, W - 20, 60, CELL[i % 2])
        c.frame(10, y, W - 20, 60, EDGE)
        c.rect(16, y + 5, 60, 40, PICTURE)
        c.rect(18, y + 50, 50, 4, TEXT)
        c.rect(86, y + 8, 110, 2, SOFT)
        c.rect(86, y + 13, 120, 2, SOFT)
        c.rect(86, y + 18, 90, 2, SOFT)
        c.rect(86, y + 28, 40, 5, PRICE)
        c.rect(86, y + 40, 24, 6, BUY)
        c.rect(W - 46, y + 8, 28, 3, SOFT)
        y += 62


LAYOUTS = {"standard": standard, "compact": compact, "gallery": gallery}


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                        pathlib.Path(__file__).resolve().parent.parent / "data/Themes/_Common/Products")
    for template in sorted(root.glob("*.tbl")):
        draw = LAYOUTS.get(template.stem)
        if draw is None:
            print(f"{template.name}: no drawing for this layout", file=sys.stderr)
            continue
        c = Canvas(W, H, PAGE)
        draw(c)
        c.save_bmp(template.with_suffix(".bmp"))
        print(template.with_suffix(".bmp"))


if __name__ == "__main__":
    main()
