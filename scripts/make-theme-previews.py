#!/usr/bin/python3
"""Draws the "preview.bmp" of every shipped theme from its "settings.ini": a small picture of the shop's frame
set (banner with navigation buttons, category tree, product list) in the theme's own colours.
Run by hand when a theme's colours change:  scripts/make-theme-previews.py [data/Themes]"""
import configparser
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "lib"))
from canvas import Canvas  # noqa: E402

W, H = 200, 150


def colour(text, default="#FFFFFF"):
    t = (text or default).strip().lstrip("#")
    try:
        return int(t[0:2], 16), int(t[2:4], 16), int(t[4:6], 16)
    except ValueError:
        return colour(default)


def darker(c, f=0.7):
    return tuple(int(v * f) for v in c)


def lighter(c, f=0.5):
    return tuple(int(v + (255 - v) * f) for v in c)


def draw(ini):
    get = lambda s, k, d: ini.get(s, k, fallback=d)
    banner, tree, content = colour(get("Frame1", "Color", "")), colour(get("Frame2", "Color", "")), colour(
        get("Frame3", "Color", ""))
    link, visited, active = (colour(get("Color", k, d)) for k, d in
                             (("LinkColor", "#0000FF"), ("VisitedLinkColor", "#0044FF"), ("ActiveLinkColor", "#FF3300")))
    tree_font, tree_hi = colour(get("TreeLayout", "FontColor", "#000000")), colour(get("TreeLayout", "FontHighlightColor", "#FFFF00"))
    cells = [colour(get("BriefLayout", "CellColor%d" % i, "#FFFFFF")) for i in range(1, 5)]
    text = colour(get("BriefLayout", "TextColor", "#000000"))
    gallery = get("BriefLayout", "Layout", "") == "gallery"
    border = get("BriefLayout", "Border", "1") != "0"
    buttons_right = gallery

    c = Canvas(W, H, content)
    bh = 28
    c.rect(0, 0, W, bh, banner)
    c.rect(0, bh - 1, W, 1, darker(banner, 0.8))
    # logo and title
    c.pill(6, 5, 22, 16, lighter(link, 0.3), link, darker(link))
    c.rect(32, 9, 44, 4, visited)
    c.rect(32, 15, 30, 2, lighter(visited, 0.4))
    # navigation buttons
    bx = W - 3 * 36 - 4 if buttons_right else 80
    for i in range(3):
        top, bottom = (lighter(active, 0.3), active) if i == 1 else (lighter(link, 0.45), link)
        c.pill(bx + i * 36, 6, 33, 14, top, bottom, darker(bottom))
        c.rect(bx + i * 36 + 9, 12, 15, 2, (255, 255, 255))
    # category tree
    tw = 54
    c.rect(0, bh, tw, H - bh, tree)
    c.rect(tw, bh, 1, H - bh, darker(tree, 0.85))
    c.rect(5, bh + 6, 38, 3, tree_font)
    for i, (indent, width, hi) in enumerate(((6, 30, False), (12, 26, True), (12, 22, False), (6, 34, False),
                                             (12, 24, False), (6, 28, False), (6, 20, False))):
        y = bh + 16 + i * 13
        c.rect(indent, y, 5, 5, lighter(link, 0.2))
        c.rect(indent + 8, y + 1, width, 3, tree_hi if hi else tree_font)
    # products
    x0, y0, cw = tw + 8, bh + 8, W - tw - 16
    c.rect(x0, y0, 70, 4, text)
    y0 += 10
    if gallery:
        pw, ph = (cw - 8) // 3, 46
        for r in range(2):
            for k in range(3):
                x, y = x0 + k * (pw + 4), y0 + r * (ph + 6)
                c.rect(x, y, pw, ph, cells[(r + k) % 2])
                if border:
                    c.frame(x, y, pw, ph, darker(cells[(r + k) % 2], 0.75))
                c.rect(x + 6, y + 5, pw - 12, 22, lighter(link, 0.55))
                c.rect(x + 6, y + 31, pw - 14, 3, text)
                c.rect(x + 6, y + 37, 14, 3, active)
    else:
        rh = 20
        for r in range(5):
            y = y0 + r * rh
            c.rect(x0, y, cw, rh, cells[r % 2])
            c.rect(x0 + 3, y + 3, 18, rh - 6, lighter(link, 0.55))
            c.rect(x0 + 26, y + 5, 50, 3, text)
            c.rect(x0 + 26, y + 11, 36, 2, lighter(text, 0.5))
            c.rect(x0 + cw - 24, y + 7, 18, 4, active)
        if border:
            c.frame(x0, y0, cw, 5 * rh, darker(cells[0], 0.7))
    return c


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "data" / "Themes")
    for folder in sorted(root.glob("Theme *")):
        settings = folder / "settings.ini"
        if not settings.is_file():
            continue
        ini = configparser.ConfigParser(interpolation=None, strict=False, comment_prefixes=(";",))
        ini.read(settings, encoding="utf-8")
        draw(ini).save_bmp(folder / "preview.bmp")
        print(folder / "preview.bmp")


if __name__ == "__main__":
    main()
