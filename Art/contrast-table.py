#!/usr/bin/env python3
"""Measures the contrast of every text colour of the skin against its ground,
as the WCAG 2 formula rates it, and prints the table (Markdown):

    python3 Art/contrast-table.py

Exits 1 when a text falls under 4.5:1, the least small text needs. The art's
colours come from make-art.py itself; the colours the windows set in code
are listed beside them, each with the place that sets it. A gradient ground
counts with its lightest stop under light text (its darkest under dark text).
"""
import importlib.util
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
spec = importlib.util.spec_from_file_location("make_art", HERE / "make-art.py")
art = importlib.util.module_from_spec(spec)
spec.loader.exec_module(art)

LEAST = 4.5


def rgb(colour):
    if isinstance(colour, tuple):
        return colour
    colour = colour.lstrip("#")
    return tuple(int(colour[i : i + 2], 16) for i in (0, 2, 4))


def over(colour, opacity, ground):
    """A colour drawn with an opacity over a ground, as the eye gets it."""
    return tuple(round(c * opacity + g * (1 - opacity)) for c, g in zip(rgb(colour), rgb(ground)))


def luminance(colour):
    def channel(value):
        value /= 255
        return value / 12.92 if value <= 0.04045 else ((value + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(v) for v in rgb(colour))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(text, ground):
    light, dark = sorted((luminance(text), luminance(ground)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def hexed(colour):
    return "#%02x%02x%02x" % rgb(colour)


def sheened(look):
    """A button face's top under the white sheen of its upper half."""
    return over("#ffffff", look[4], look[0])


# What the windows set in code (Code/Shell/ProductSkin.cpp, UnitConvert.cpp,
# PreviewPanel.cpp): the palette's lettering, well and highlight.
LETTERING = (232, 235, 240)
WELL_CODE = (34, 37, 43)
HIGHLIGHTED_TEXT = (16, 20, 8)

PAIRS = [
    # (where, text, ground)
    ("Main window: setting labels (11 px)", art.GREEN, art.GROUND),
    ("Main window: footer formats (10 px)", art.MUTED, art.GROUND_DARK),
    ("Main window: footer batch end (11 px)", art.MUTED, art.GROUND_DARK),
    ("Main window: title and maker (16 px bold)", art.TEXT, "#505665"),
    ("Main window: clock (14 px)", "#ffffff", "#000000"),
    ("Preview logo: hint (10 px)", art.GREEN, "#30343e"),
    ("List: rows", LETTERING, WELL_CODE),
    ("List: selected rows", HIGHLIGHTED_TEXT, art.GREEN),
    ("Dialogs: labels and texts", LETTERING, art.GROUND),
    ("Dialogs: buttons, combos", LETTERING, art.GROUND_LIGHT),
    ("Buttons: label (Normal)", art.PLAIN["Normal"][3], sheened(art.PLAIN["Normal"])),
    ("Buttons: label (Hover)", art.PLAIN["Hover"][3], sheened(art.PLAIN["Hover"])),
    ("Buttons: label (Pressed)", art.PLAIN["Pressed"][3], art.PLAIN["Pressed"][1]),
    ("Convert: label (Normal)", art.PRIMARY["Normal"][3], sheened(art.PRIMARY["Normal"])),
    ("Convert: label (Hover)", art.PRIMARY["Hover"][3], sheened(art.PRIMARY["Hover"])),
    ("Convert: label (Pressed)", art.PRIMARY["Pressed"][3], art.PRIMARY["Pressed"][1]),
    ("Tooltips", LETTERING, WELL_CODE),
]


def main():
    print("| Where | Text | Ground | Contrast |")
    print("|---|---|---|---|")
    low = []
    for where, text, ground in PAIRS:
        ratio = contrast(text, ground)
        mark = "" if ratio >= LEAST else " (under 4.5)"
        print(f"| {where} | {hexed(text)} | {hexed(ground)} | {ratio:.2f}:1{mark} |")
        if ratio < LEAST:
            low.append(where)
    if low:
        print(f"\n{len(low)} texts under {LEAST}:1: " + "; ".join(low), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
