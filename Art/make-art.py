#!/usr/bin/env python3
"""Writes Movarin's product art as SVG files into this folder.

One palette, one button drawing and one set of signs serve every window, so
the main window, the splash, the dialogs and the icon keep one look. Run it
after changing a colour or a sign, and commit the SVG files it writes: they
are the art the program and the packages use.

    python3 Art/make-art.py

Only what Qt's SVG renderer (SVG Tiny 1.2) draws is used: no clip paths,
masks or filters. Words the user reads in their language are not drawn here:
a button's caption, the preview's hint and the splash's lines are empty slots
(caption_slot) that the program letters. Texts stay texts and name the one font family "Liberation
Sans" (Qt's renderer reads no fallback list): the set-up and the Debian
package install it, and fontconfig substitutes a sans-serif face where it is
missing, so a label is never lost, only drawn in another face.
"""
from pathlib import Path

ART = Path(__file__).resolve().parent

# The palette. The window ground and the labels' green are the main window's
# own colours; everything else is tuned around them.
GROUND = "#3d414d"  # RGB 61, 65, 77: the window and dialog ground
GROUND_LIGHT = "#4a4f5c"
GROUND_DARK = "#2b2e36"
WELL = "#15171b"  # recessed areas: video, clock, grid frame
EDGE = "#121317"
GREEN = "#77c02e"  # RGB 119, 192, 46: the labels' colour, 4.5:1 on the ground
GREEN_LIGHT = "#8fd14a"
GREEN_DARK = "#4a7d18"
TEXT = "#ffffff"
MUTED = "#aeb6c3"
RED = "#d9574a"
RED_DARK = "#a53a2f"
FONT = "Liberation Sans"  # Qt's renderer takes one family; fontconfig substitutes

# A button that cannot be used (every command while a batch runs) shows its
# Disabled picture: the same drawing on a flatter face, its sign and label
# dimmed towards the ground, so it still says what it is but not that it acts.
STATES = ("Normal", "Hover", "Pressed", "Disabled")
DIMMED = "#7f8591"


def svg(width, height, body, defs=""):
    defs_block = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n{defs_block}{body}</svg>\n'
    )


def vgradient(ident, top, bottom, x2="0", y2="1"):
    return (
        f'    <linearGradient id="{ident}" x1="0" y1="0" x2="{x2}" y2="{y2}">\n'
        f'      <stop offset="0" stop-color="{top}"/>\n'
        f'      <stop offset="1" stop-color="{bottom}"/>\n'
        f"    </linearGradient>\n"
    )


def write(name, text):
    (ART / f"{name}.svg").write_text(text, encoding="utf-8")


# --- Signs, each drawn in a 16 x 16 box --------------------------------------

STROKE = 'fill="none" stroke="{c}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"'


def stroked(d, colour, width=1.8):
    return f'<path d="{d}" {STROKE.format(c=colour, w=width)}/>'


def filled(d, colour):
    return f'<path d="{d}" fill="{colour}"/>'


SIGNS = {
    "play": lambda c: filled("M4.5 2.5 L13.5 8 L4.5 13.5 Z", c),
    "pause": lambda c: filled("M3.5 2.5 H6.7 V13.5 H3.5 Z M9.3 2.5 H12.5 V13.5 H9.3 Z", c),
    "stop": lambda c: '<rect x="3" y="3" width="10" height="10" rx="1.5" fill="%s"/>' % c,
    "add": lambda c: stroked("M8 3 V13 M3 8 H13", c, 2.2),
    "remove": lambda c: stroked("M3 8 H13", c, 2.2),
    "clear": lambda c: stroked("M2.5 4.5 H13.5 M6 4.5 V2.8 H10 V4.5 M4 4.5 L4.9 13.5 H11.1 L12 4.5 M6.7 7 V11 M9.3 7 V11", c, 1.5),
    "convert": lambda c: stroked("M2.5 8 H12.5 M8.5 3.8 L12.8 8 L8.5 12.2", c, 2.2),
    "options": lambda c: stroked("M2 4.5 H14 M2 11.5 H14", c, 1.6)
    + f'<circle cx="5.5" cy="4.5" r="2.1" fill="{GROUND_DARK}" stroke="{c}" stroke-width="1.6"/>'
    + f'<circle cx="10.5" cy="11.5" r="2.1" fill="{GROUND_DARK}" stroke="{c}" stroke-width="1.6"/>',
    "folder": lambda c: filled(
        "M1.5 4.2 Q1.5 3 2.7 3 H6.3 L7.9 4.6 H13.3 Q14.5 4.6 14.5 5.8 V12.3 Q14.5 13.5 13.3 13.5 "
        "H2.7 Q1.5 13.5 1.5 12.3 Z",
        c,
    ),
    "home": lambda c: stroked("M2.2 8.2 L8 3 L13.8 8.2 M4.4 6.6 V13.3 H11.6 V6.6 M7 13.3 V10 H9 V13.3", c, 1.5),
    "mail": lambda c: '<rect x="2" y="4" width="12" height="8.8" rx="1.2" fill="none" stroke="%s" '
    'stroke-width="1.5"/>' % c
    + stroked("M2.6 4.8 L8 9 L13.4 4.8", c, 1.5),
    "about": lambda c: f'<circle cx="8" cy="8" r="6.3" fill="none" stroke="{c}" stroke-width="1.5"/>'
    + f'<circle cx="8" cy="5" r="1.05" fill="{c}"/>'
    + stroked("M8 7.6 V11.6", c, 1.7),
    "help": lambda c: f'<circle cx="8" cy="8" r="6.3" fill="none" stroke="{c}" stroke-width="1.5"/>'
    + stroked("M6.1 6.4 Q6.1 4.4 8 4.4 Q9.9 4.4 9.9 6.2 Q9.9 7.3 8.7 7.9 Q8 8.3 8 9.3", c, 1.5)
    + f'<circle cx="8" cy="11.6" r="0.95" fill="{c}"/>',
    "update": lambda c: stroked("M12.9 9.2 A5 5 0 1 1 11.6 4.5", c, 1.6)
    + filled("M13.9 2.2 L13.6 6.6 L9.6 5.2 Z", c)
    + stroked("M8 5.6 V10.6 M6 8.8 L8 10.8 L10 8.8", c, 1.4),
    "minimize": lambda c: stroked("M4 11.5 H12", c, 2),
    "close": lambda c: stroked("M4.5 4.5 L11.5 11.5 M11.5 4.5 L4.5 11.5", c, 2),
    # Column headers of the source list.
    "check": lambda c: '<rect x="2.5" y="2.5" width="11" height="11" rx="2" fill="none" stroke="%s" '
    'stroke-width="1.4"/>' % c
    + stroked("M5 8.2 L7.2 10.4 L11 5.8", c, 1.7),
    "file": lambda c: stroked("M4 1.8 H9.4 L12.4 4.8 V14.2 H4 Z M9.4 1.8 V4.8 H12.4", c, 1.3),
    "size": lambda c: f'<ellipse cx="8" cy="4" rx="5" ry="2" fill="none" stroke="{c}" stroke-width="1.3"/>'
    + stroked("M3 4 V12 M13 4 V12 M3 8 A5 2 0 0 0 13 8 M3 12 A5 2 0 0 0 13 12", c, 1.3),
    "duration": lambda c: f'<circle cx="8" cy="8" r="6" fill="none" stroke="{c}" stroke-width="1.4"/>'
    + stroked("M8 4.6 V8 L10.6 9.6", c, 1.4),
    "start": lambda c: stroked("M3 2.5 V13.5", c, 1.6) + filled("M6 4 L12.8 8 L6 12 Z", c),
    "end": lambda c: filled("M3.2 4 L10 8 L3.2 12 Z", c) + stroked("M13 2.5 V13.5", c, 1.6),
    "cut": lambda c: f'<circle cx="4.6" cy="11.6" r="2.1" fill="none" stroke="{c}" stroke-width="1.4"/>'
    + f'<circle cx="11.4" cy="11.6" r="2.1" fill="none" stroke="{c}" stroke-width="1.4"/>'
    + stroked("M6 10 L11.2 2.4 M10 10 L4.8 2.4", c, 1.4),
}


def sign(name, colour, x, y, size):
    scale = size / 16
    return f'  <g transform="translate({x:g} {y:g}) scale({scale:g})">{SIGNS[name](colour)}</g>\n'


def mark(cx, cy, r):
    """The product's mark: two arrows turning around a play sign on a green disc."""
    s = r / 50
    return (
        f'  <g transform="translate({cx - 52.5 * s:g} {cy - 52.5 * s:g}) scale({s:g})">\n'
        '    <circle cx="52.5" cy="52.5" r="50" fill="url(#markDisc)"/>\n'
        '    <circle cx="52.5" cy="52.5" r="49" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="2"/>\n'
        '    <path d="M52.5 14 A38.5 38.5 0 0 1 90 46" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>\n'
        '    <path d="M93 37 L91 52 L78 44 Z" fill="#ffffff"/>\n'
        '    <path d="M52.5 91 A38.5 38.5 0 0 1 15 59" fill="none" stroke="#ffffff" stroke-width="6" stroke-linecap="round"/>\n'
        '    <path d="M12 68 L14 53 L27 61 Z" fill="#ffffff"/>\n'
        '    <path d="M42 35 L71 52.5 L42 70 Z" fill="#ffffff"/>\n'
        "  </g>\n"
    )


MARK_DEFS = vgradient("markDisc", GREEN_LIGHT, GREEN_DARK, x2="1", y2="1")


# --- Buttons --------------------------------------------------------------------

# (face top, face bottom, border, sign colour, sheen) for each state.
PLAIN = {
    "Normal": (GROUND_LIGHT, GROUND_DARK, EDGE, "#e8ecf1", 0.12),
    "Hover": ("#5a6070", "#3a3e49", GREEN, "#ffffff", 0.1),
    "Pressed": ("#25282f", "#353944", EDGE, GREEN_LIGHT, 0.0),
    "Disabled": ("#42464f", "#343740", "#2a2c33", DIMMED, 0.0),
}
# The green face is deep enough for its white label to read (4.5:1 or more
# under the sheen).
PRIMARY = {
    "Normal": ("#3a7512", "#2d5c0d", "#1f3f08", "#ffffff", 0.1),
    "Hover": ("#36700f", "#2a560c", "#1f3f08", "#ffffff", 0.12),
    "Pressed": ("#2a560c", "#36700f", "#1f3f08", "#f0f7e6", 0.0),
    "Disabled": ("#4f5a48", "#3f4739", "#2c3327", "#a3ac9b", 0.0),
}
WINDOW = {
    "Normal": (None, None, None, "#d5dae2", 0.0),
    "Hover": ("#5a6070", "#464b57", None, "#ffffff", 0.0),
    "Pressed": ("#2b2e36", "#34373f", None, GREEN_LIGHT, 0.0),
    "Disabled": (None, None, None, DIMMED, 0.0),
}
CLOSING = dict(WINDOW, Hover=(RED, RED_DARK, None, "#ffffff", 0.0), Pressed=(RED_DARK, "#8a2f26", None, "#ffffff", 0.0))


def face(width, height, radius, state, look):
    top, bottom, border, _, sheen = look[state]
    if top is None:
        return ""
    stroke = f' stroke="{border}"' if border else ""
    body = (
        f'  <rect x="0.5" y="0.5" width="{width - 1}" height="{height - 1}" rx="{radius}" '
        f'fill="url(#face)"{stroke}/>\n'
    )
    if sheen:
        body += (
            f'  <rect x="1.5" y="1.5" width="{width - 3}" height="{(height - 3) / 2:g}" rx="{max(radius - 1, 0)}" '
            f'fill="#ffffff" fill-opacity="{sheen}"/>\n'
        )
    return body


def face_defs(state, look):
    top, bottom = look[state][:2]
    return vgradient("face", top, bottom) if top else ""


def caption_slot(x, y, font_size, colour, bold=False, anchor=None, opacity=None, slot="caption"):
    """Where a picture's caption goes: an empty text that gives its place,
    font, size and colour. The program letters the caption in, in the user's
    language, smaller where it would not fit; the art carries no words. A
    picture with more captions names its further slots caption2, caption3 ...
    in the order the program hands the captions over."""
    extra = f' text-anchor="{anchor}"' if anchor else ""
    weight = ' font-weight="bold"' if bold else ""
    fill_opacity = f' fill-opacity="{opacity}"' if opacity else ""
    return (
        f'  <text id="{slot}" x="{x:g}" y="{y:g}"{extra} font-family="{FONT}" font-size="{font_size}"{weight} '
        f'fill="{colour}"{fill_opacity}/>\n'
    )


def command_button(name, width, height, label, sign_name, font_size, look=PLAIN, sign_tint=None):
    """A button with a sign and a slot for its caption: Add Files, Convert, Options ...

    The sign sits where it leaves room for the English label (`label`) beside it.
    sign_tint colours the sign apart from the label (Stop's red square), but
    not when the button is disabled: then sign and label dim alike."""
    sign_size = min(16, height - 8)
    for state in STATES:
        colour = look[state][3]
        shift = 1 if state == "Pressed" else 0
        body = face(width, height, 4, state, look)
        text_width = len(label) * font_size * 0.58  # Liberation Sans bold, near enough to centre
        left = (width - (sign_size + 5 + text_width)) / 2 + shift
        tint = sign_tint if sign_tint and state != "Disabled" else colour
        body += sign(sign_name, tint, left, (height - sign_size) / 2 + shift, sign_size)
        baseline = height / 2 + font_size * 0.36 + shift
        body += caption_slot(left + sign_size + 5, baseline, font_size, colour, bold=True)
        write(f"{name}{state}", svg(width, height, body, face_defs(state, look)))


def sign_button(name, width, height, sign_name, sign_size, radius, look=PLAIN):
    """A button that carries a sign only: the player's and the window's buttons."""
    for state in STATES:
        shift = 1 if state == "Pressed" else 0
        body = face(width, height, radius, state, look)
        body += sign(sign_name, look[state][3], (width - sign_size) / 2 + shift, (height - sign_size) / 2 + shift, sign_size)
        write(f"{name}{state}", svg(width, height, body, face_defs(state, look)))


def round_button(name, sign_name):
    """The 48 x 48 round buttons of the title area: home page, e-mail, about, help, update."""
    rings = {"Normal": ("#5b6170", 1.5), "Hover": (GREEN, 2.5), "Pressed": (GREEN_DARK, 2.5),
             "Disabled": ("#4a4f5b", 1.5)}
    for state in STATES:
        top, bottom, _, colour, sheen = PLAIN[state]
        ring, ring_width = rings[state]
        shift = 1 if state == "Pressed" else 0
        defs = vgradient("face", top, bottom)
        body = f'  <circle cx="24" cy="24" r="22" fill="url(#face)" stroke="{ring}" stroke-width="{ring_width}"/>\n'
        body += f'  <circle cx="24" cy="24" r="23.3" fill="none" stroke="{EDGE}" stroke-opacity="0.8"/>\n'
        if sheen:
            body += f'  <ellipse cx="24" cy="14" rx="15" ry="8" fill="#ffffff" fill-opacity="{sheen * 0.7:g}"/>\n'
        body += sign(sign_name, colour, 12 + shift, 12 + shift, 24)
        write(f"{name}{state}", svg(48, 48, body, defs))


# --- Pictures ---------------------------------------------------------------------

# The main window's outline: everything outside it is transparent, and the
# window's mask is cut from what is not.
BODY = (4, 24, 678, 418, 14)  # x, y, width, height, corner radius


def background():
    x, y, w, h, r = BODY
    defs = vgradient("band", "#505665", GROUND_DARK) + vgradient("edge", "#6a7080", EDGE)
    defs += (
        '    <linearGradient id="accent" x1="0" y1="0" x2="1" y2="0">\n'
        f'      <stop offset="0" stop-color="{GREEN}" stop-opacity="0"/>\n'
        f'      <stop offset="0.12" stop-color="{GREEN}"/>\n'
        f'      <stop offset="0.88" stop-color="{GREEN}"/>\n'
        f'      <stop offset="1" stop-color="{GREEN}" stop-opacity="0"/>\n'
        "    </linearGradient>\n"
    )
    band_bottom = 70
    body = f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{GROUND}"/>\n'
    # Title band: rounded on top, square where it meets the ground.
    body += (
        f'  <path d="M{x} {y + r} A{r} {r} 0 0 1 {x + r} {y} H{x + w - r} A{r} {r} 0 0 1 {x + w} {y + r} '
        f'V{band_bottom} H{x} Z" fill="url(#band)"/>\n'
    )
    body += f'  <rect x="{x + 10}" y="{band_bottom}" width="{w - 20}" height="1.5" fill="url(#accent)"/>\n'
    # Footer strip under the list and its buttons.
    body += (
        f'  <path d="M{x} 424 H{x + w} V{y + h - r} A{r} {r} 0 0 1 {x + w - r} {y + h} H{x + r} '
        f'A{r} {r} 0 0 1 {x} {y + h - r} Z" fill="{GROUND_DARK}"/>\n'
    )
    body += (
        f'  <text x="{x + w - 34}" y="437" text-anchor="end" font-family="{FONT}" font-size="10" '
        f'fill="{MUTED}">MP4 · 3GPP · 3GPP2</text>\n'
    )
    # Wells: the video window, the timeline, the clock, the list.
    wells = [(18, 72, 263, 161, 3), (16, 234, 266, 25, 3), (16, 284, 545, 133, 3)]
    for wx, wy, ww, wh, wr in wells:
        body += (
            f'  <rect x="{wx + 0.5}" y="{wy + 0.5}" width="{ww - 1}" height="{wh - 1}" rx="{wr}" fill="{WELL}" '
            f'stroke="#5b6170" stroke-opacity="0.55"/>\n'
        )
    # The output settings sit in a frame of their own; its ground stays the window's.
    body += (
        f'  <rect x="284.5" y="130.5" width="389" height="137" rx="6" fill="none" stroke="#5b6170" '
        f'stroke-opacity="0.55"/>\n'
    )
    # Outline: a dark rim with a faint light edge inside it.
    body += f'  <rect x="{x + 0.5}" y="{y + 0.5}" width="{w - 1}" height="{h - 1}" rx="{r}" fill="none" stroke="url(#edge)"/>\n'
    body += (
        f'  <rect x="{x + 1.5}" y="{y + 1.5}" width="{w - 3}" height="{h - 3}" rx="{r - 1}" fill="none" '
        f'stroke="#ffffff" stroke-opacity="0.06"/>\n'
    )
    write("Background", svg(686, 486, body, defs))


def separator():
    defs = (
        '    <linearGradient id="line" x1="0" y1="0" x2="1" y2="0">\n'
        f'      <stop offset="0" stop-color="{GREEN}" stop-opacity="0"/>\n'
        f'      <stop offset="0.2" stop-color="{GREEN}" stop-opacity="0.9"/>\n'
        f'      <stop offset="0.8" stop-color="{GREEN}" stop-opacity="0.9"/>\n'
        f'      <stop offset="1" stop-color="{GREEN}" stop-opacity="0"/>\n'
        "    </linearGradient>\n"
    )
    write("Separator", svg(372, 1, '  <rect width="372" height="1" fill="url(#line)"/>\n', defs))


def clock_background():
    defs = vgradient("glass", "#22252b", "#050506")
    body = f'  <rect x="0.5" y="0.5" width="79" height="19" rx="3" fill="url(#glass)" stroke="{GREEN_DARK}"/>\n'
    body += '  <rect x="2" y="1.5" width="76" height="7" rx="2" fill="#ffffff" fill-opacity="0.06"/>\n'
    write("ClockBackground", svg(80, 20, body, defs))


def logo():
    defs = vgradient("ground", "#30343e", "#0d0e11") + MARK_DEFS
    body = '  <rect width="257" height="155" fill="url(#ground)"/>\n'
    body += mark(128.5, 64, 36)
    body += (
        f'  <text x="128.5" y="128" text-anchor="middle" font-family="{FONT}" font-size="17" font-weight="bold" '
        f'fill="#ffffff" fill-opacity="0.9">Movarin</text>\n'
    )
    body += caption_slot(128.5, 144, 10, GREEN, anchor="middle")  # the hint: add files, then play
    write("Logo", svg(257, 155, body, defs))


def splash():
    defs = vgradient("ground", GROUND, "#1d1f25", x2="1", y2="1") + MARK_DEFS
    defs += vgradient("strip", "#0b0c0f", "#15171b")
    body = f'  <rect x="0.5" y="0.5" width="441" height="264" rx="16" fill="url(#ground)" stroke="{EDGE}"/>\n'
    body += '  <rect x="1.5" y="1.5" width="439" height="262" rx="15" fill="none" stroke="#ffffff" stroke-opacity="0.08"/>\n'
    body += mark(76.5, 68.5, 50)
    body += (
        f'  <text x="146" y="74" font-family="{FONT}" font-size="44" font-weight="bold" fill="#ffffff">Movarin</text>\n'
        f'  <rect x="148" y="86" width="64" height="3" rx="1.5" fill="{GREEN}"/>\n'
    )
    # What it is, what it does, and that it is starting.
    body += caption_slot(148, 112, 15, GREEN_LIGHT)
    body += caption_slot(148, 134, 12, MUTED, slot="caption2")
    body += caption_slot(418, 182, 11, MUTED, anchor="end", slot="caption3")
    # A film strip along the bottom, inside the rounded corners.
    body += '  <rect x="0" y="196" width="442" height="44" fill="url(#strip)"/>\n'
    holes = "".join(
        f'<rect x="{6 + 20 * i}" y="{row}" width="8" height="5" rx="1.5"/>' for i in range(22) for row in (200, 231)
    )
    body += f'  <g fill="{MUTED}" fill-opacity="0.55">{holes}</g>\n'
    frames = "".join(f'<rect x="{4 + 62 * i}" y="208" width="58" height="20" rx="2"/>' for i in range(7))
    body += f'  <g fill="{GROUND_LIGHT}">{frames}</g>\n'
    body += '  <rect x="128" y="208" width="58" height="20" rx="2" fill="none" stroke="%s" stroke-width="1.5"/>\n' % GREEN
    body += (
        f'  <text x="24" y="255" font-family="{FONT}" font-size="9.5" fill="{MUTED}" fill-opacity="0.8">'
        "MP4 · 3GPP · 3GPP2 · MPEG-4 · AMR-NB</text>\n"
    )
    write("Splash", svg(442, 265, body, defs))


def icon():
    defs = vgradient("ground", "#555b6a", "#1d1f25") + MARK_DEFS
    body = f'  <rect x="8" y="8" width="240" height="240" rx="48" fill="url(#ground)" stroke="{EDGE}" stroke-width="4"/>\n'
    body += '  <rect x="14" y="14" width="228" height="228" rx="43" fill="none" stroke="#ffffff" stroke-opacity="0.1" stroke-width="3"/>\n'
    # Film perforations above and below the mark.
    holes = "".join(f'<rect x="{46 + 36 * i}" y="{row}" width="20" height="12" rx="3"/>' for i in range(5) for row in (28, 216))
    body += f'  <g fill="#ffffff" fill-opacity="0.22">{holes}</g>\n'
    body += mark(128, 128, 78)
    write("Movarin", svg(256, 256, body, defs))


def converting_background():
    """The progress dialog's ground, under its labels, bars and Stop button."""
    defs = vgradient("band", "#505665", GROUND_DARK)
    defs += (
        '    <linearGradient id="accent" x1="0" y1="0" x2="1" y2="0">\n'
        f'      <stop offset="0" stop-color="{GREEN}"/>\n'
        f'      <stop offset="1" stop-color="{GREEN}" stop-opacity="0.1"/>\n'
        "    </linearGradient>\n"
    )
    body = f'  <rect width="435" height="205" fill="{GROUND}"/>\n'
    body += '  <rect width="435" height="36" fill="url(#band)"/>\n'
    body += '  <rect y="36" width="435" height="1.5" fill="url(#accent)"/>\n'
    body += sign("convert", GREEN, 398, 9, 18)
    body += (
        f'  <rect x="8.5" y="62.5" width="418" height="57" rx="5" fill="{GROUND_DARK}" fill-opacity="0.6" '
        f'stroke="#5b6170" stroke-opacity="0.55"/>\n'
    )
    body += '  <rect x="0.5" y="0.5" width="434" height="204" fill="none" stroke="#6a7080" stroke-opacity="0.5"/>\n'
    write("ConvertingBackground", svg(435, 205, body, defs))


HEADERS = {
    "HeaderCheck": "check",
    "HeaderFileName": "file",
    "HeaderFileSize": "size",
    "HeaderDuration": "duration",
    "HeaderStartTime": "start",
    "HeaderEndTime": "end",
    "HeaderCutTime": "cut",
}


def header_pictures():
    for name, sign_name in HEADERS.items():
        write(name, svg(16, 16, sign(sign_name, GREEN_LIGHT, 0, 0, 16)))


def main():
    background()
    separator()
    clock_background()
    logo()
    splash()
    icon()
    converting_background()
    header_pictures()
    # The main window's buttons, named after the controls that show them.
    sign_button("WindowMinimize", 26, 25, "minimize", 16, 4, WINDOW)
    sign_button("WindowClose", 30, 30, "close", 16, 4, CLOSING)
    for name, sign_name in (("HomePage", "home"), ("EMail", "mail"), ("About", "about"),
                            ("Help", "help"), ("Update", "update")):
        round_button(name, sign_name)
    for name, sign_name in (("PlayerPlay", "play"), ("PlayerPause", "pause"), ("PlayerStop", "stop")):
        sign_button(name, 20, 20, sign_name, 12, 4)
    command_button("Options", 70, 20, "Options", "options", 10.5)
    command_button("Browse", 70, 20, "Browse", "folder", 10.5)
    sign_button("SelectOutputFolder", 29, 26, "folder", 16, 4)
    command_button("OpenFile", 100, 25, "Add Files", "add", 12)
    command_button("RemoveFile", 100, 25, "Remove", "remove", 12)
    command_button("ClearFile", 100, 25, "Clear", "clear", 12)
    command_button("Convert", 100, 35, "Convert", "convert", 14, PRIMARY)
    # The progress dialog's Stop button.
    command_button("Stop", 100, 25, "Stop", "stop", 12, sign_tint="#ff7b6b")


if __name__ == "__main__":
    main()
