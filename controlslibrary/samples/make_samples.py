#!/usr/bin/env python3
"""Writes the resource sets of the controls: the demo set of the installation (every colour,
font and image-list name the framework and the knob cells use) and the edge sets the resource
loader's tests read. Run from anywhere; the output is committed with this script.

    python3 controlslibrary/samples/make_samples.py
"""
import colorsys
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
DEMO = os.path.join(ROOT, "demo", "installation", "system", "controls")
EDGE = os.path.join(HERE, "edge")

# 3 x 5 digits, one string of 15 bits per digit, rows top first.
DIGITS = ["111101101101111", "010110010010111", "111001111100111", "111001111001111", "101101111001001",
          "111100111001111", "111100111101111", "111001001010010", "111101111101111", "111101111001111"]


class Picture:
    """RGBA pixels, rows top first."""

    def __init__(self, width, height, fill=(0, 0, 0, 255)):
        self.width, self.height = width, height
        self.pixels = [[fill for _ in range(width)] for _ in range(height)]

    def rect(self, left, top, right, bottom, colour):
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                self.pixels[y][x] = colour

    def number(self, value, left, top, colour, scale=2):
        for digit in str(value):
            bits = DIGITS[int(digit)]
            for row in range(5):
                for column in range(3):
                    if bits[row * 3 + column] == "1":
                        self.rect(left + column * scale, top + row * scale, left + (column + 1) * scale,
                                  top + (row + 1) * scale, colour)
            left += 4 * scale


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def png_bytes(picture):
    raw = b"".join(b"\0" + b"".join(bytes(p) for p in row) for row in picture.pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def bmp_bytes(picture, bits=24):
    """A bottom-up BI_RGB bitmap of 24 or 32 bits (the 32-bit one with alpha bytes 0)."""
    stride = ((picture.width * bits + 31) // 32) * 4
    rows = []
    for row in reversed(picture.pixels):
        data = b"".join(bytes((b, g, r)) if bits == 24 else bytes((b, g, r, 0)) for r, g, b, _ in row)
        rows.append(data + b"\0" * (stride - len(data)))
    image = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, picture.width, picture.height, 1, bits, 0, len(image), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + 40 + len(image), 0, 0, 14 + 40) + info + image


def hue(index, count, alpha=255, shift=0.0, value=0.9):
    r, g, b = colorsys.hsv_to_rgb((index / count + shift) % 1.0, 0.85, value)
    return (int(r * 255), int(g * 255), int(b * 255), alpha)


def numbered_strip(frame_width, frame_height, count, alpha=255, marker=True, shift=0.0, value=0.9, digit=2):
    """Frames in distinct hues, each with its number; a white bar on top shows which way is up.
    shift turns the hues so neighbouring lists differ, value darkens large backdrops, digit 1
    fits the number into frames under 15 px high."""
    picture = Picture(frame_width * count, frame_height)
    for i in range(count):
        picture.rect(i * frame_width, 0, (i + 1) * frame_width, frame_height, hue(i, count, alpha, shift, value))
        if marker:
            picture.rect(i * frame_width, 0, (i + 1) * frame_width, 2, (255, 255, 255, 255))
        picture.number(i, i * frame_width + 1 + digit, 1 + 2 * digit, (0, 0, 0, 255), scale=digit)
    return picture


def up_down(width=20, height=20):
    """Red top half, blue bottom half: a flip shows at once."""
    picture = Picture(width, height)
    picture.rect(0, 0, width, height // 2, (255, 0, 0, 255))
    picture.rect(0, height // 2, width, height, (0, 0, 255, 255))
    return picture


def attributes(product):
    return "" if product is None else ' ProductName="%s"' % product


def element(name, value, product=None):
    return "    <%s%s>%s</%s>\n" % (name, attributes(product), value, name)


def entries_xml(container, entry, items, container_product=None):
    """items: list of (entry product, [(child, value, child product), ...])."""
    out = ['<?xml version="1.0" encoding="utf-8"?>\n<%s%s>\n' % (container, attributes(container_product))]
    for product, children in items:
        out.append("  <%s%s>\n" % (entry, attributes(product)))
        for child in children:
            name, value = child[0], child[1]
            out.append(element(name, value, child[2] if len(child) > 2 else None))
        out.append("  </%s>\n" % entry)
    out.append("</%s>\n" % container)
    return "".join(out).encode("utf-8")


def colour(name, rgb, product=None):
    return (product, [("Name", name), ("Red", rgb[0]), ("Green", rgb[1]), ("Blue", rgb[2])])


def font(name, face, size, bold=0, italic=None):
    children = [("Name", name), ("FontName", face), ("Size", size), ("Bold", bold)]
    if italic is not None:
        children.append(("Italic", italic))
    return (None, children)


def image_list(name, bitmap, count, width=None, height=None, transparent=False, invert=False, product=None):
    children = [("Name", name), ("Bitmap", bitmap)]
    if width is not None:
        children += [("ImageWidth", width), ("ImageHeight", height)]
    children.append(("ImageCount", count))
    if transparent:
        children.append(("Transparent", ""))
    if invert:
        children.append(("Invert", ""))
    return (product, children)


# ---------------------------------------------------------------------------------------------
# The demo set.

BASE_COLOURS = {
    "Field": (70, 72, 78), "AUX": (40, 110, 170), "BUS": (150, 90, 30), "DYN": (150, 50, 120),
    "EQ": (40, 140, 70), "FILTER": (110, 120, 40), "GREY": (100, 100, 100), "GRP": (170, 120, 20),
    "INP": (60, 90, 150), "MTX": (120, 60, 160), "OSC": (30, 130, 130), "PAN": (160, 70, 50),
    "Hi Low Cut": (90, 130, 60), "Cue List Selection": (40, 90, 140),
}
SINGLE_COLOURS = {
    "Black": (0, 0, 0), "White": (255, 255, 255), "Copy Paste Yellow": (250, 225, 30),
    "Copy Paste Dirty Yellow": (190, 165, 40), "Isolation": (80, 200, 230), "IsolationBorder": (40, 150, 200),
    "Red": (220, 30, 30), "Meter": (60, 200, 60), "Meter Peak": (230, 60, 40), "Lock": (230, 200, 60),
    # EQ curve
    "Border Active": (255, 190, 0), "Hi Low Cut": (230, 140, 20), "Grey 90": (55, 55, 55), "Grey 85": (140, 140, 140),
    # meter bridges ("Grey 70" also the messages screen's)
    "Grey 70": (74, 74, 74), "Meter Selection": (60, 90, 150), "Meter Segment Colour Green": (40, 200, 60),
    "Meter Segment Colour Yellow": (240, 210, 30),
    # status and show screens
    "Green": (40, 190, 70), "Yellow": (235, 210, 40),
    "Emulation Fader Window Background Even": (48, 52, 60), "Emulation Fader Window Background Odd": (38, 41, 48),
    "Emulation Led Ring Led Yellow": (250, 200, 30),
}


# Image lists of the screens: (name, bitmap file, frame width, frame height, image count, options
# of numbered_strip). Each frame is as large as the place the screen draws it, with a frame for
# every index drawn.
TAVLO_LISTS = [
    # the whole 800 x 240 page, dark so the white texts stay readable
    ("SCREEN MENU Function Background", "FunctionBackground.png", 800, 240, 1, {"value": 0.35}),
    # at (4, 181): below the state panel, left of the table frame, down to the page's bottom
    ("TavloLogo", "TavloLogo.png", 220, 55, 1, {"shift": 0.15}),
    # at (230, 20): around the header (235, 21)-(620, 43) and the six rows from 44 to 211
    ("MENU SYSTEM TAVLO Table Frame", "TavloTableFrame.png", 396, 196, 1, {"shift": 0.6, "value": 0.6}),
    # one selected row (385 x 48); asked for by the screen, never drawn
    ("MENU SYSTEM TAVLO Table Row Select", "TavloTableRowSelect.png", 385, 48, 1, {"shift": 0.8}),
    # the bar (628, 19)-(673, 210): the track 2 px inside it, the arrows 1 px left of it and one
    # bar width high, the down arrow ending 3 px below it
    ("SCREEN MENU TAVLO ScrollBar", "TavloScrollBar.png", 41, 187, 1, {"shift": 0.3}),
    ("SCREEN MENU TAVLO ScrollBar Up", "TavloScrollBarUp.png", 46, 45, 1, {"shift": 0.45}),
    ("SCREEN MENU TAVLO ScrollBar Down", "TavloScrollBarDown.png", 46, 45, 1, {"shift": 0.7}),
    # the category tabs, (701, 21)-(798, 68) and the three below
    ("MENU SYSTEM DESK Screen Category Button OFF", "CategoryButtonOff.png", 97, 47, 1, {"shift": 0.55, "value": 0.5}),
    ("MENU SYSTEM DESK Screen Category Button ON", "CategoryButtonOn.png", 97, 47, 1, {"shift": 0.15}),
]

# The faderbay strip is 100 x 540; the counts follow the emulation name families (the ON and
# SOLO/SEL buttons: three states, dark then light; two-image lists: even then odd strip).
FADERBAY_LISTS = [
    # at (10, 0), holding the ring's 21 segments (6..73 x 6..65 inside it)
    ("Emulation Led Ring Empty", "EmulationLedRingEmpty.png", 80, 72, 2, {"shift": 0.5}),
    # the "F" and "ISO" buttons: (11, 80)-(42, 111) and (57, 80)-(88, 111)
    ("Emulation Button Small", "EmulationButtonSmall.png", 31, 31, 6, {}),
    # at (11, 120), centred on the LCD text box (20, 129)-(80, 143)
    ("Emulation LCD Display", "EmulationLcdDisplay.png", 78, 32, 2, {"shift": 0.3}),
    # at (27, 165), above the ON button
    ("Emulation Led PRE", "EmulationLedPre.png", 46, 16, 4, {"shift": 0.1}),
    # at (27, 185), down to the mute-safe LED
    ("Emulation On Button", "EmulationOnButton.png", 46, 28, 6, {"shift": 0.05}),
    # at (62, 218), above the fader scales
    ("Emulation Led Mute Safe", "EmulationLedMuteSafe.png", 16, 15, 4, {"shift": 0.2}),
    # at (15, 234): the fader's travel with the stripe (34, 257)-(37, 470), left of the mute/VCA
    # display, down to the SOLO/SEL button
    ("Emulation Fader Scales", "EmulationFaderScales.png", 42, 260, 2, {"shift": 0.6, "value": 0.55}),
    # at (18, 432) down to (18, 239): 56 high, centred on the stripe
    ("Emulation Fader", "EmulationFader.png", 35, 56, 1, {"shift": 0.15}),
    # at (60, 370): the eight LEDs at (66, 377 + 11 i), 11 px apart
    ("Emulation Mute VCA Display", "EmulationMuteVcaDisplay.png", 30, 98, 2, {"shift": 0.75, "value": 0.6}),
    ("Emulation Mute VCA Led", "EmulationMuteVcaLed.png", 18, 10, 3, {"digit": 1}),
    # at (18, 498), down to the strip's bottom edge
    ("Emulation SOLO SEL Button", "EmulationSoloSelButton.png", 64, 36, 6, {"shift": 0.35}),
    # Not drawn by the strip: buttons on the strip's 31 px grid with 8 px gaps (a wide button
    # spans three, a long rounded one two), the AFL/PFL LED as large as the mute-safe one.
    ("Emulation Button Big", "EmulationButtonBig.png", 31, 31, 7, {"shift": 0.4}),
    ("Emulation Button Round", "EmulationButtonRound.png", 31, 31, 4, {"shift": 0.25}),
    ("Emulation Button Clear Solo", "EmulationButtonClearSolo.png", 70, 31, 3, {}),
    ("Emulation Button Arrow", "EmulationButtonArrow.png", 31, 31, 8, {}),
    ("Emulation Button Wide", "EmulationButtonWide.png", 109, 31, 1, {"shift": 0.5}),
    ("Emulation Button Select Master", "EmulationButtonSelectMaster.png", 31, 31, 3, {"shift": 0.1}),
    ("Emulation Button Monitor B", "EmulationButtonMonitorB.png", 31, 31, 2, {"shift": 0.2}),
    ("Emulation Led AFL PFL", "EmulationLedAflPfl.png", 16, 15, 3, {"shift": 0.3}),
]

# The local I/O status page (800 x 240): a panel is one slot of the first two slots and of a
# twelve-slot row (48 x 74), a double panel two slots and their gap (98 x 74), a DSP card what
# five cards share of the 500 px from x 102 (98 x 74).
LOCALIO_LISTS = [
    ("MENU SYSTEM LOCAL_IO Panel", "LocalIoPanel.png", 48, 74, 1, {"shift": 0.35, "value": 0.55}),
    ("MENU SYSTEM LOCAL_IO Double Panel", "LocalIoDoublePanel.png", 98, 74, 1, {"shift": 0.45, "value": 0.55}),
    ("MENU SYSTEM DESK Screen DSP Info Panel", "DspInfoPanel.png", 98, 74, 1, {"shift": 0.25, "value": 0.5}),
]
LOCALIO_COLOURS = {"System - LocalIO - Card": (62, 66, 76), "Patch In": (40, 150, 60), "Patch Out": (190, 60, 150)}
LOCALIO_FONTS = [font("System LocalIO Card Text Bold", "Liberation Sans", -10, 1),
                 font("System E57 Status Text", "Liberation Sans", -10),
                 font("System LocalIO Type Text", "Liberation Sans", -10, 1),
                 font("System LocalIO Revision Text", "Liberation Sans", -9)]

# The stagebox status page: a card is one slot of a twelve-slot row from y 96 to 195 (48 x 99),
# a double card two slots and their gap (98 x 99); the selector buttons are 50 px apart from
# x 25, their images drawn from 1 px inside down to the caption's bottom (48 x 47).
STAGEBOX_LISTS = [
    ("MENU SYSTEM STAGEBOX Panel", "StageboxPanel.png", 48, 99, 1, {"shift": 0.35, "value": 0.55}),
    ("MENU SYSTEM STAGEBOX Double Panel", "StageboxDoublePanel.png", 98, 99, 1, {"shift": 0.45, "value": 0.55}),
    ("MENU SYSTEM DESK Screen Square Button OFF", "SquareButtonOff.png", 48, 47, 1, {"shift": 0.55, "value": 0.5}),
    ("MENU SYSTEM DESK Screen Square Button ON", "SquareButtonOn.png", 48, 47, 1, {"shift": 0.15}),
]
STAGEBOX_COLOURS = {"System - Stagebox - Card": (66, 62, 76)}
STAGEBOX_FONTS = [font("System Stagebox Type Text", "Liberation Sans", -10, 1),
                  font("System Stagebox Card Text Bold", "Liberation Sans", -10, 1)]

# The GPIO screen: the scroll bars (626, 36)-(674, 134) and (626, 139)-(674, 239) are less than
# three widths high, so each arrow is a third of the bar (49 x 32 from 1 px left of it) and the
# track starts at (1, 3) inside it; the table background at (2, 12) under the header and both
# tables; a selected row from x 6 to the rows' right edge, 50 px high.
GPIO_LISTS = [
    ("SCREEN MENU GPIO Scroll Up", "GpioScrollUp.png", 49, 32, 1, {"shift": 0.45}),
    ("SCREEN MENU GPIO Scroll Down", "GpioScrollDown.png", 49, 32, 1, {"shift": 0.7}),
    ("SCREEN MENU GPIO Scroll Bar", "GpioScrollBar.png", 46, 95, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN MENU GPIO List Table BG", "GpioListTableBg.png", 686, 228, 1, {"shift": 0.6, "value": 0.3}),
    ("SCREEN MENU GPIO Table Blue Row Select", "GpioBlueRowSelect.png", 618, 50, 1, {"shift": 0.6, "value": 0.55}),
    ("SCREEN MENU GPIO Table Red Row Select", "GpioRedRowSelect.png", 618, 50, 1, {"shift": 0.0, "value": 0.55}),
]
GPIO_FONTS = [font("FX Type Button", "Liberation Sans", -12, 1)]

# The messages screen: its scroll bar (619, 16)-(666, 237) is more than three widths high, so
# the arrows are one width high (48 x 47 from 1 px left of it) and the track starts at (1, 2)
# inside it; the list table image (never drawn) is the list rectangle's size.
MESSAGES_LISTS = [
    ("ScrollBar Scroll Up", "ScrollBarScrollUp.png", 48, 47, 1, {"shift": 0.45}),
    ("ScrollBar Scroll Down", "ScrollBarScrollDown.png", 48, 47, 1, {"shift": 0.7}),
    ("SCREEN MENU MSG_LOG Scroll Bar", "MsgLogScrollBar.png", 46, 219, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN MENU MSG_LOG List Table BG", "MsgLogListTableBg.png", 615, 194, 1, {"shift": 0.6, "value": 0.3}),
]

# The MIDI device page (800 x 240): the table frame at (465, 5) around the headers, the six rows
# (476, 46)-(744, 221) and up to the scroll bar; the bar (746, 7)-(788, 222) with its arrows 3 px
# up and left of it, the up arrow down to the thumb area's top (49), the down one from 182 to 3 px
# below the bar; a selected row 50 px high; the radio buttons (302, 47 + 50 k)-(400, 95 + 50 k).
MIDICONFIG_LISTS = [
    ("SCREEN MENU MIDI Table Frame", "MidiTableFrame.png", 280, 225, 1, {"shift": 0.6, "value": 0.3}),
    ("SCREEN MENU MIDI ScrollBar", "MidiScrollBar.png", 42, 215, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN MENU MIDI ScrollBar Up", "MidiScrollBarUp.png", 48, 45, 1, {"shift": 0.45}),
    ("SCREEN MENU MIDI ScrollBar Down", "MidiScrollBarDown.png", 48, 43, 1, {"shift": 0.7}),
    ("SCREEN MENU MIDI Table Row Selected", "MidiTableRowSelected.png", 268, 50, 1, {"shift": 0.6, "value": 0.55}),
    ("SCREEN MENU MIDI Radio Button OFF", "MidiRadioButtonOff.png", 98, 48, 1, {"shift": 0.55, "value": 0.5}),
    ("SCREEN MENU MIDI Radio Button ON", "MidiRadioButtonOn.png", 98, 48, 1, {"shift": 0.15}),
]
MIDICONFIG_FONTS = [font("MIDI Devices List", "Liberation Sans", -12, 1)]

# The MIDI events list (275 x 300): twenty 13-px lines, the highlighted one a little larger.
MIDIEVENTS_FONTS = [font("MIDI EventsList", "Liberation Sans", -10),
                    font("MIDI EventsList big", "Liberation Sans", -11, 1)]

# The clipboard library page (800 x 300): the list table backgrounds behind the button column,
# the seven rows and the scroll bar of each panel; a middle row of each list (50 px); the bars
# (324, 73)-(364, 263) and (726, 71)-(768, 264) with their arrows one bar width high from 1 px
# left of them and the track 1 px left; the command buttons (47 x 46), the action button
# (43 x 43), the SAVE AS, NEW and USB buttons (43 x 45) and the arrows between the panels.
CLIPBOARD_LISTS = [
    ("Screen Textured Background 800_300", "ScreenTexturedBackground.png", 800, 300, 1, {"value": 0.3}),
    ("SCREEN CPL List Table BG", "CplListTableBg.png", 345, 202, 1, {"shift": 0.6, "value": 0.3}),
    ("SCREEN CPL Ext List Table BG", "CplExtListTableBg.png", 300, 202, 1, {"shift": 0.65, "value": 0.3}),
    ("SCREEN MENU SHOW Table Row Select", "ShowTableRowSelect.png", 248, 50, 1, {"shift": 0.6, "value": 0.55}),
    ("SCREEN MENU SHOW Ext Table Row Select", "ShowExtTableRowSelect.png", 196, 50, 1, {"shift": 0.62, "value": 0.55}),
    ("SCREEN CPL ScrollBar BG", "CplScrollBarBg.png", 42, 190, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN MENU SHOW Scroll Up", "ShowScrollUp.png", 43, 40, 1, {"shift": 0.45}),
    ("SCREEN MENU SHOW Scroll Down", "ShowScrollDown.png", 43, 40, 1, {"shift": 0.7}),
    ("SCREEN CPL Green Button OFF", "CplGreenButtonOff.png", 43, 43, 1, {"shift": 0.3, "value": 0.6}),
    ("SCREEN CPL Red Button OFF", "CplRedButtonOff.png", 47, 46, 1, {"shift": 0.0, "value": 0.6}),
    ("SCREEN CPL Black Button OFF", "CplBlackButtonOff.png", 47, 46, 1, {"shift": 0.55, "value": 0.25}),
    ("SCREEN MENU SHOW Light Grey Button OFF", "ShowLightGreyButtonOff.png", 43, 45, 1, {"shift": 0.58, "value": 0.5}),
    ("SCREEN MENU SHOW Light Grey Button ON", "ShowLightGreyButtonOn.png", 43, 45, 1, {"shift": 0.15}),
    ("SCREEN MENU SHOW Left Arrow Button", "ShowLeftArrowButton.png", 52, 50, 1, {"shift": 0.4}),
    ("SCREEN MENU SHOW Right Arrow Button", "ShowRightArrowButton.png", 52, 50, 1, {"shift": 0.45}),
]
CLIPBOARD_FONTS = [font("ShowList Names", "Liberation Sans", -12, 1),
                   font("ShowList Names Italic", "Liberation Sans", -12, 0, ""),
                   font("ShowList Times", "Liberation Sans", -10),
                   font("Screen Button Label", "Liberation Sans", -10, 1)]

# The on-screen keyboard (800 x 300): the title bar and exit button, the label fields at y 10
# (the long one alone 140 px, beside a short one 78), the six swatches from (426, 0) 50 px apart
# and the keys, each image as large as the smallest key of its size (bright, so the dark captions
# read), pressed in another hue.
KEYBOARD_LISTS = [
    ("SCREEN KEYB Setup Title Bar", "KeybSetupTitleBar.png", 750, 45, 1, {"shift": 0.6, "value": 0.45}),
    ("SCREEN KEYB Setup Exit Button", "KeybSetupExit.png", 50, 50, 1, {"shift": 0.02}),
    ("SCREEN KEYB Setup Label Deselect", "KeybLabelDeselect.png", 78, 30, 1, {"shift": 0.6, "value": 0.3}),
    ("SCREEN KEYB Setup Label Select", "KeybLabelSelect.png", 78, 30, 1, {"shift": 0.1, "value": 0.55}),
    ("SCREEN KEYB Setup Long Label Deselect", "KeybLongLabelDeselect.png", 140, 30, 1, {"shift": 0.62, "value": 0.3}),
] + [
    ("SCREEN KEYB Setup Colour %s %s" % (name, state), "KeybColour%s%s.png" % (name, state), 48, 45, 1,
     {"shift": 0.12 * k, "value": 0.9 if state == "Select" else 0.5})
    for state in ("Deselect", "Select") for k, name in enumerate(["DFLT", "1", "2", "3", "4", "5"])
] + [
    ("SCREEN KEYB Setup %s %s" % (key, state), "Keyb%s%s.png" % (key.replace(" ", "").replace("_", "x"), state),
     width, height, 1, {"shift": 0.15 if state == "Deselect" else 0.55, "value": 0.95})
    for key, width, height in [("Key SZ 50_50", 48, 48), ("Key SZ 150_50", 148, 48), ("Key SZ 75_100", 73, 98),
                               ("Key SZ 125_50", 124, 48), ("Key SZ 75_50", 74, 48), ("Key SZ 400_50", 399, 48),
                               ("Left Arrow Key", 48, 48), ("Right Arrow Key", 48, 48)]
    for state in ("Deselect", "Select")
]
KEYBOARD_COLOURS = {"Grey 120": (120, 120, 120), "Grey 140": (140, 140, 140), "Grey 170": (170, 170, 170)}
KEYBOARD_FONTS = [font("KeyboardControl", "Liberation Sans", -13, 1)]


# The knob cells (100 x 82): each list as large as the place a cell draws it. Status images over
# the knob at (7, 20) (the effect frequency cell at (6, 20)), down to the function-group label at
# 49; the ratio cell's at (48, 5) beside its value; the compressor/expander cell's at (8, 40)
# below its meter. Each "Grey" list is the inactive twin of the list before it.
KNOB_CELL_LISTS = [
    ("Knob Ring", "KnobRing.png", 44, 28, 11, {"shift": 0.55}),
    ("Knob Ring Grey", "KnobRingGrey.png", 44, 28, 11, {"shift": 0.55, "grey": True}),
    ("Hicut Frequency", "HicutFrequency.png", 44, 28, 11, {"shift": 0.2}),
    ("Hicut Frequency Grey", "HicutFrequencyGrey.png", 44, 28, 11, {"shift": 0.2, "grey": True}),
    # the bandwidth/Q cells' alternate image (image 1 is the one drawn)
    ("Bandwidth Alternate", "BandwidthAlternate.png", 44, 28, 2, {"shift": 0.85}),
    ("Bandwidth Alternate Grey", "BandwidthAlternateGrey.png", 44, 28, 2, {"shift": 0.85, "grey": True}),
    ("Ratio Curve", "RatioCurve.png", 48, 42, 6, {"shift": 0.4}),
    ("Ratio Curve Grey", "RatioCurveGrey.png", 48, 42, 6, {"shift": 0.4, "grey": True}),
    ("CompExp Status", "CompExpStatus.png", 44, 22, 4, {"shift": 0.65}),
    ("CompExp Status Grey", "CompExpStatusGrey.png", 44, 22, 4, {"shift": 0.65, "grey": True}),
    # the dynamic-EQ level cell's relative meter at (87, 2), right of the status image at (57, 2)
    ("Quell Rel Meter", "QuellRelMeter.png", 10, 44, 7, {"digit": 1}),
    # whole cell backgrounds (one column wider than the cell, as the cells paint)
    ("Knob Background", "KnobBackground.png", 101, 82, 1, {"shift": 0.6, "value": 0.35}),
    ("Knob Background Grey", "KnobBackgroundGrey.png", 101, 82, 1, {"shift": 0.6, "value": 0.35, "grey": True}),
    # the effect time cell's status image at (49, 4), right of its narrowed description
    ("FX Time Status", "FxTimeStatus.png", 48, 42, 3, {"shift": 0.75}),
    ("FX Time Status Grey", "FxTimeStatusGrey.png", 48, 42, 3, {"shift": 0.75, "grey": True}),
    # the effect level cell's status image at (58, 4), right of its narrowed description
    ("FX Level Status", "FxLevelStatus.png", 40, 42, 3, {"shift": 0.9}),
    ("FX Level Status Grey", "FxLevelStatusGrey.png", 40, 42, 3, {"shift": 0.9, "grey": True}),
    # the configurable switch cell's box background at (6, 21) and lock image at (15, 70)
    ("Config Box Off", "ConfigBoxOff.png", 89, 29, 1, {"shift": 0.45, "value": 0.5}),
    ("Config Box On", "ConfigBoxOn.png", 89, 29, 1, {"shift": 0.15, "value": 0.35}),
    ("GREY Config Lock", "GreyConfigLock.png", 18, 11, 1, {"shift": 0.12}),
    # the knob value and text cells' value box at (7, 21), dark so the white value stays readable
    ("Knob Value Box", "KnobValueBox.png", 87, 29, 1, {"shift": 0.3, "value": 0.3}),
    ("Knob Value Box Grey", "KnobValueBoxGrey.png", 87, 29, 1, {"shift": 0.3, "value": 0.3, "grey": True}),
]
# The value font of the knob value and text cells, for one line in their 29 px high value box;
# the effect level cell's group name in (5, 55)-(50, 79); the configurable switch cell's knob
# description from (4, 50), left of the cell's middle; its "SETTING" key colours.
KNOB_CELL_FONTS = [("Textcontrol Text", "Liberation Sans", -14, 1), ("Group Name", "Liberation Sans", -11, 1),
                   ("Knob Description", "Liberation Sans", -10)]
KNOB_CELL_COLOURS = {"SETTING Bright": (90, 95, 110), "SETTING Indication": (240, 90, 60)}
# The bus cells: level images at (57, 2), whole cell backgrounds one column wider than the cell,
# ON buttons at (3, 67); the user name in (4, 34)-(54, 48).
BUS_CELL_LISTS = [
    ("AUX Level", "BusAuxLevel.png", 40, 44, 8, {"shift": 0.55}),
    ("AUX Level Grey", "BusAuxLevelGrey.png", 40, 44, 8, {"shift": 0.55, "grey": True}),
    ("GRP Level", "BusGrpLevel.png", 40, 44, 8, {"shift": 0.1}),
    ("GRP Level Grey", "BusGrpLevelGrey.png", 40, 44, 8, {"shift": 0.1, "grey": True}),
    ("MTX Level", "BusMtxLevel.png", 40, 44, 8, {"shift": 0.8}),
    ("MTX Level Grey", "BusMtxLevelGrey.png", 40, 44, 8, {"shift": 0.8, "grey": True}),
    ("ZEB AUX SEND Background ON Orange", "BusAuxBackground.png", 101, 82, 1, {"shift": 0.08, "value": 0.4}),
    ("ZEB Bus Group Background", "BusGroupBackground.png", 101, 82, 1, {"shift": 0.15, "value": 0.4}),
    ("ZEB Bus Matrix Background", "BusMatrixBackground.png", 101, 82, 1, {"shift": 0.78, "value": 0.4}),
    ("ZEB Background Blank", "BusBlankBackground.png", 101, 82, 1, {"shift": 0.6, "value": 0.25}),
    ("ZEB Bus Aux Button Select", "BusAuxButtonSelect.png", 39, 14, 1, {"shift": 0.55, "digit": 1}),
    ("ZEB Bus Aux Button Deselect", "BusAuxButtonDeselect.png", 39, 14, 1, {"shift": 0.55, "digit": 1, "grey": True}),
    ("ZEB Bus Group Button Select", "BusGroupButtonSelect.png", 39, 14, 1, {"shift": 0.1, "digit": 1}),
    ("ZEB Bus Group Button Deselect", "BusGroupButtonDeselect.png", 39, 14, 1,
     {"shift": 0.1, "digit": 1, "grey": True}),
    ("ZEB Bus Mtx Button Select", "BusMtxButtonSelect.png", 39, 14, 1, {"shift": 0.8, "digit": 1}),
    ("ZEB Bus Mtx Button Deselect", "BusMtxButtonDeselect.png", 39, 14, 1, {"shift": 0.8, "digit": 1, "grey": True}),
]
BUS_CELL_LISTS += [
    # the send cell's pan image at (7, 20), audio point images at (7, 20) (none, then the four
    # points) and the stereo indicator at (64, 51)
    ("AUX Pan", "BusAuxPan.png", 50, 28, 8, {"shift": 0.35}),
    ("AUX Pan Grey", "BusAuxPanGrey.png", 50, 28, 8, {"shift": 0.35, "grey": True}),
    ("BUS Send Audio Point", "BusSendAudioPoint.png", 50, 28, 5, {"shift": 0.62}),
    ("BUS Send Audio Point Grey", "BusSendAudioPointGrey.png", 50, 28, 5, {"shift": 0.62, "grey": True}),
    ("BUS Send Audio Point GRP", "BusSendAudioPointGrp.png", 50, 28, 5, {"shift": 0.18}),
    ("BUS Send Audio Point GRP Grey", "BusSendAudioPointGrpGrey.png", 50, 28, 5, {"shift": 0.18, "grey": True}),
    ("ZEB Bus Send Stereo Indicator", "BusSendStereoIndicator.png", 30, 12, 1, {"shift": 0.9, "digit": 1}),
]
BUS_CELL_FONTS = [("User Name", "Liberation Sans", -11)]
# The lit top and left edges of the bus assignment cell's bus faces, by colour kind.
BUS_CELL_COLOURS = {"AUX Highlight": (150, 215, 255), "GRP Highlight": (255, 225, 130),
                    "MTX Highlight": (225, 175, 255), "GREY Highlight": (215, 215, 215)}

# The compressor/expander cell's 17 segments, 5 px apart from (8, 28): centre, lit right, lit
# left, unlit.
COMP_EXP_SEGMENTS = [(255, 255, 255, 255), (60, 200, 60, 255), (230, 140, 30, 255), (45, 45, 45, 255)]


def greyed(picture):
    for row in picture.pixels:
        for x, (r, g, b, a) in enumerate(row):
            luma = (77 * r + 150 * g + 29 * b + 128) >> 8
            row[x] = (luma, luma, luma, a)
    return picture


def cell_lists(table):
    """Writes a cell table's bitmaps (greyed where asked) and gives their image-list entries."""
    lists = []
    for name, bitmap, width, height, count, options in table:
        options = dict(options)
        grey = options.pop("grey", False)
        picture = numbered_strip(width, height, count, **options)
        write(os.path.join(DEMO, "bitmaps", bitmap), png_bytes(greyed(picture) if grey else picture))
        lists.append(image_list(name, "bitmaps\\" + bitmap, count))
    return lists


def knob_cell_lists():
    """Writes the knob cells' bitmaps and gives their image-list entries."""
    lists = cell_lists(KNOB_CELL_LISTS)
    segments = Picture(5 * len(COMP_EXP_SEGMENTS), 8)
    for i, rgba in enumerate(COMP_EXP_SEGMENTS):
        segments.rect(5 * i, 0, 5 * i + 4, 8, rgba)
    write(os.path.join(DEMO, "bitmaps", "QuellCompExpMeter.png"), png_bytes(segments))
    lists.append(image_list("Quell CompExp Meter", "bitmaps\\QuellCompExpMeter.png", len(COMP_EXP_SEGMENTS)))
    return lists


# The effects screens (rack, type selection, slot) and the channel selection screen: colours,
# fonts and image lists, each list sized to where the screens draw it. The textured background,
# title bar and exit button the channel selection screen shares with other screens are theirs;
# a name already listed ("Menu Bold", say) is not added again.
EFFECTS_COLOURS = {"FX Faderbay Bus": (60, 170, 230), "FX Box": (235, 165, 40)}
EFFECTS_FONTS = [("FX Type Small", "Liberation Sans", -10, 1), ("FX Title", "Liberation Sans", -13, 1),
                 ("FX Type", "Liberation Sans", -12, 1), ("FX Type Button", "Liberation Sans", -11, 1),
                 ("Menu Bold", "Liberation Sans", -12, 1)]
EFFECTS_LISTS = [
    # the rack (800 x 200), eight 100 px columns: the selected unit's title backdrop at (X + 11, 17)
    # behind the title (X, 17)-(X + 100, 45), see-through since it is drawn over the title; the
    # type menu button at (X, 50) down to the lower routing markers at 149
    ("ZEB FX Selected BG", "FxSelectedBg.png", 78, 28, 1, {"shift": 0.15, "alpha": 110}),
    ("SCREEN FX FXType Menu Button ON", "FxTypeMenuOn.png", 100, 98, 1, {"shift": 0.5, "value": 0.95}),
    ("SCREEN FX FXType Menu Button OFF", "FxTypeMenuOff.png", 100, 98, 1, {"shift": 0.6, "value": 0.7}),
    # the type selection screen (800 x 300): the close button at (750, 3), the type buttons
    # (96 x 46 on a 100 x 50 grid) and the category buttons at x = 700 from the same lists
    ("ZEB FX Button CLOSE", "FxButtonClose.png", 48, 48, 1, {"shift": 0.02}),
    ("ZEB FX Effects Button ON", "FxEffectsButtonOn.png", 96, 46, 1, {"shift": 0.15}),
    ("ZEB FX Effects Button OFF", "FxEffectsButtonOff.png", 96, 46, 1, {"shift": 0.6, "value": 0.4}),
    # the channel selection screen (800 x 300, its textured background at (0, 48) under the title
    # bar at (0, 0) and the exit button at (750, 9)): the NONE button at (602, 9) left of the exit
    # button, and the bus buttons (48 x 48 on a 50 x 51 grid from (1, 75))
    ("SCREEN OSC Setup None Button", "OscSetupNone.png", 140, 36, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN OSC Setup Bus Deselect", "OscBusDeselect.png", 48, 48, 1, {"value": 0.3}),
    ("SCREEN OSC Setup AUX Select", "OscAuxSelect.png", 48, 48, 1, {"shift": 0.58}),
    ("SCREEN OSC Setup GRP Select", "OscGrpSelect.png", 48, 48, 1, {"shift": 0.11}),
    ("SCREEN OSC Setup MTX Select", "OscMtxSelect.png", 48, 48, 1, {"shift": 0.78}),
    ("SCREEN OSC Setup MST Select", "OscMstSelect.png", 48, 48, 1, {"shift": 0.0, "value": 0.95}),
    ("SCREEN OSC Setup Bus Select Left", "OscBusSelectLeft.png", 48, 48, 1, {"shift": 0.52}),
    ("SCREEN OSC Setup Bus Grp Select Left", "OscGrpSelectLeft.png", 48, 48, 1, {"shift": 0.16}),
    ("SCREEN OSC Setup Matrix Select Left", "OscMtxSelectLeft.png", 48, 48, 1, {"shift": 0.72}),
    ("SCREEN OSC Setup Bus Select Right", "OscBusSelectRight.png", 48, 48, 1, {"shift": 0.64}),
    ("SCREEN OSC Setup Bus Grp Select Right", "OscGrpSelectRight.png", 48, 48, 1, {"shift": 0.06}),
    ("SCREEN OSC Setup Matrix Select Right", "OscMtxSelectRight.png", 48, 48, 1, {"shift": 0.84}),
]


def entry_name(entry):
    return entry[1][0][1]


def without_names_in(entries, listed):
    names = {entry_name(entry) for entry in listed}
    return [entry for entry in entries if entry_name(entry) not in names]


# The show screens (cue list, snapshot scope, insert, channel scope): colours, fonts and image
# lists, each list sized to where the screens draw it, with a frame for every index drawn.
SHOW_COLOURS = {"Cue List Tavlo Inactive": (90, 90, 90)}
SHOW_FONTS = [("Textcontrol Text smaller", "Liberation Sans", -10, 1), ("CueList - Tavlo Number", "Liberation Sans", -9, 1),
              ("System Desk Bay Text Bold", "Liberation Sans", -12, 1),
              ("Patch Name", "Liberation Sans", -10, 1), ("Menu", "Liberation Sans", -12, 1),
              ("Menu Bold", "Liberation Sans", -12, 1)]
SHOW_LISTS = [
    # the cue list (520 x 300): the table background at (0, 2) behind the header, rows and buttons
    ("SCREEN CUE LIST List Table BG", "CueListTableBg.png", 516, 298, 1, {"shift": 0.6, "value": 0.3}),
    # the current row at (79, 98): the table's width, 50 px high
    ("SCREEN CUE LIST Table Row Select", "CueListRowSelect.png", 393, 50, 1, {"shift": 0.55, "value": 0.5}),
    # the bar (473, 3)-(515, 284): the track 3 px right of it, one px higher; the arrows 1 px left
    # of it, one bar width high, the down arrow ending 3 px below it
    ("SCREEN CUE LIST Scroll Bar BG", "CueListScrollBar.png", 36, 282, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN CUE LIST Scroll Up", "CueListScrollUp.png", 44, 42, 1, {"shift": 0.45}),
    ("SCREEN CUE LIST Scroll Down", "CueListScrollDown.png", 44, 42, 1, {"shift": 0.7}),
    # the buttons: small ones (48 x 51) below the table, large ones (71 x 48) left of it
    ("SCREEN CUE LIST Function Small Black Button Deselect", "CueListSmallBlack.png", 48, 51, 1, {"value": 0.25}),
    ("SCREEN CUE LIST Function Small Grey Button Deselect", "CueListSmallGrey.png", 48, 51, 1, {"value": 0.7}),
    ("SCREEN CUE LIST Function Large Black Button Deselect", "CueListLargeBlack.png", 71, 48, 1, {"value": 0.25}),
    ("SCREEN CUE LIST Function Large Blue Button Deselect", "CueListLargeBlue.png", 71, 48, 1, {"shift": 0.6, "value": 0.5}),
    # the row markers, 13 px high: six states (current, touched, even, odd, even and odd selected)
    ("Gpio In On Sequence", "GpioInOn.png", 12, 13, 6, {"digit": 1}),
    ("Gpio In Off Sequence", "GpioInOff.png", 12, 13, 6, {"digit": 1, "value": 0.5}),
    ("Gpio Out On Sequence", "GpioOutOn.png", 12, 13, 6, {"digit": 1, "shift": 0.1}),
    ("Gpio Out Off Sequence", "GpioOutOff.png", 12, 13, 6, {"digit": 1, "shift": 0.1, "value": 0.5}),
    ("Snapshot On Sequence", "SnapshotOn.png", 24, 13, 6, {"digit": 1, "shift": 0.2}),
    ("Snapshot Off Sequence", "SnapshotOff.png", 24, 13, 6, {"digit": 1, "shift": 0.2, "value": 0.5}),
    ("UA Recall Snapshot On Sequence", "RecallOn.png", 16, 13, 4, {"digit": 1, "shift": 0.3}),
    ("UA Recall Snapshot Off Sequence", "RecallOff.png", 16, 13, 4, {"digit": 1, "shift": 0.3, "value": 0.5}),
    ("Xfade On Sequence", "XfadeOn.png", 15, 13, 6, {"digit": 1, "shift": 0.4}),
    ("Xfade Off Sequence", "XfadeOff.png", 15, 13, 6, {"digit": 1, "shift": 0.4, "value": 0.5}),
    ("Notes On Sequence", "NotesOn.png", 14, 13, 6, {"digit": 1, "shift": 0.5}),
    ("Notes Off Sequence", "NotesOff.png", 14, 13, 6, {"digit": 1, "shift": 0.5, "value": 0.5}),
    ("MIDI In On Sequence", "MidiInOn.png", 17, 13, 6, {"digit": 1, "shift": 0.6}),
    ("MIDI In Off Sequence", "MidiInOff.png", 17, 13, 6, {"digit": 1, "shift": 0.6, "value": 0.5}),
    ("MIDI Out On Sequence", "MidiOutOn.png", 17, 13, 6, {"digit": 1, "shift": 0.7}),
    ("MIDI Out Off Sequence", "MidiOutOff.png", 17, 13, 6, {"digit": 1, "shift": 0.7, "value": 0.5}),
    # the snapshot scope screen (280 x 300): the icons 11 px high at their places in the blocks,
    # image 0 in scope, 1 out of scope
    ("SnapshotScope Input IN12", "ScopeInputIN12.png", 28, 11, 2, {"digit": 1, "shift": 0.19}),
    ("SnapshotScope Input GAIN", "ScopeInputGAIN.png", 23, 11, 2, {"digit": 1, "shift": 0.49}),
    ("SnapshotScope Input TRIM", "ScopeInputTRIM.png", 20, 11, 2, {"digit": 1, "shift": 0.75}),
    ("SnapshotScope Input FIL", "ScopeInputFIL.png", 19, 11, 2, {"digit": 1, "shift": 0.31}),
    ("SnapshotScope Input FORMAT", "ScopeInputFORMAT.png", 38, 11, 2, {"digit": 1, "shift": 0.53}),
    ("SnapshotScope Input 48V", "ScopeInput48V.png", 18, 11, 2, {"digit": 1, "shift": 0.94}),
    ("SnapshotScope Input PATCH", "ScopeInputPATCH.png", 28, 11, 2, {"digit": 1, "shift": 0.43}),
    ("SnapshotScope Input LABEL", "ScopeInputLABEL.png", 28, 11, 2, {"digit": 1, "shift": 0.74}),
    ("SnapshotScope Input DLY", "ScopeInputDLY.png", 18, 11, 2, {"digit": 1, "shift": 0.06}),
    ("SnapshotScope Input GATE", "ScopeInputGATE.png", 25, 11, 2, {"digit": 1, "shift": 0.19}),
    ("SnapshotScope Input DEES", "ScopeInputDEES.png", 25, 11, 2, {"digit": 1, "shift": 0.46}),
    ("SnapshotScope Input COMP", "ScopeInputCOMP.png", 25, 11, 2, {"digit": 1, "shift": 0.74}),
    ("SnapshotScope Input LIM", "ScopeInputLIM.png", 22, 11, 2, {"digit": 1, "shift": 0.90}),
    ("SnapshotScope Input PAN", "ScopeInputPAN.png", 80, 11, 2, {"digit": 1, "shift": 0.73}),
    ("SnapshotScope Input MG", "ScopeInputMG.png", 20, 11, 2, {"digit": 1, "shift": 0.27}),
    ("SnapshotScope Input ON", "ScopeInputON.png", 18, 11, 2, {"digit": 1, "shift": 0.49}),
    ("SnapshotScope Input INS", "ScopeInputINS.png", 17, 11, 2, {"digit": 1, "shift": 0.00}),
    ("SnapshotScope Input DIR", "ScopeInputDIR.png", 18, 11, 2, {"digit": 1, "shift": 0.20}),
    ("SnapshotScope Input VCA", "ScopeInputVCA.png", 20, 11, 2, {"digit": 1, "shift": 0.40}),
    ("SnapshotScope Input FDR", "ScopeInputFDR.png", 18, 11, 2, {"digit": 1, "shift": 0.63}),
    ("SnapshotScope Output PAN", "ScopeOutputPAN.png", 39, 11, 2, {"digit": 1, "shift": 0.22}),
    ("SnapshotScope Output DELAY", "ScopeOutputDELAY.png", 39, 11, 2, {"digit": 1, "shift": 0.64}),
    ("SnapshotScope Output MG", "ScopeOutputMG.png", 17, 11, 2, {"digit": 1, "shift": 0.78}),
    ("SnapshotScope Output PATCH", "ScopeOutputPATCH.png", 23, 11, 2, {"digit": 1, "shift": 0.65}),
    ("SnapshotScope Output ON", "ScopeOutputON.png", 18, 11, 2, {"digit": 1, "shift": 0.98}),
    ("SnapshotScope Output INS", "ScopeOutputINS.png", 16, 11, 2, {"digit": 1, "shift": 0.46}),
    ("SnapshotScope Output VCA", "ScopeOutputVCA.png", 17, 11, 2, {"digit": 1, "shift": 0.91}),
    ("SnapshotScope Output FADER", "ScopeOutputFADER.png", 18, 11, 2, {"digit": 1, "shift": 0.10}),
    ("SnapshotScope Output EQ", "ScopeOutputEQ.png", 39, 11, 2, {"digit": 1, "shift": 0.70}),
    ("SnapshotScope Output GEQ", "ScopeOutputGEQ.png", 39, 11, 2, {"digit": 1, "shift": 0.82}),
    ("SnapshotScope Output LOCUT", "ScopeOutputLOCUT.png", 39, 11, 2, {"digit": 1, "shift": 0.12}),
    ("SnapshotScope Output COMP", "ScopeOutputCOMP.png", 27, 11, 2, {"digit": 1, "shift": 0.22}),
    ("SnapshotScope Output LIM", "ScopeOutputLIM.png", 23, 11, 2, {"digit": 1, "shift": 0.52}),
    ("SnapshotScope Output GATE", "ScopeOutputGATE.png", 26, 11, 2, {"digit": 1, "shift": 0.77}),
    ("SnapshotScope Input EQ", "ScopeInputEQ.png", 80, 36, 2, {"shift": 0.3}),
    ("SnapshotScope FX1", "ScopeFX1.png", 18, 11, 2, {"digit": 1, "shift": 0.1}),
    ("SnapshotScope FX2", "ScopeFX2.png", 18, 11, 2, {"digit": 1, "shift": 0.2}),
    ("SnapshotScope FX3", "ScopeFX3.png", 18, 11, 2, {"digit": 1, "shift": 0.3}),
    ("SnapshotScope FX4", "ScopeFX4.png", 18, 11, 2, {"digit": 1, "shift": 0.4}),
    ("SnapshotScope FX5", "ScopeFX5.png", 18, 11, 2, {"digit": 1, "shift": 0.5}),
    ("SnapshotScope FX6", "ScopeFX6.png", 18, 11, 2, {"digit": 1, "shift": 0.6}),
    ("SnapshotScope FX7", "ScopeFX7.png", 18, 11, 2, {"digit": 1, "shift": 0.7}),
    ("SnapshotScope FX8", "ScopeFX8.png", 18, 11, 2, {"digit": 1, "shift": 0.8}),
    # the bus markers 5 px apart (image 1 marks a bus), the dynamic-EQ bands 19 x 10 apart
    ("SnapshotScope AUX", "ScopeAux.png", 4, 24, 2, {"marker": False}),
    ("SnapshotScope DEQ", "ScopeDeq.png", 17, 9, 2, {"digit": 1, "shift": 0.5}),
    # the bus numbers under the markers and the line above them (82 px for 16 buses, 42 for 8)
    ("BUS Font 1", "BusFont1.png", 12, 8, 1, {"marker": False, "shift": 0.1, "digit": 1}),
    ("BUS Font 16", "BusFont16.png", 12, 8, 1, {"marker": False, "shift": 0.2, "digit": 1}),
    ("BUS Font 17", "BusFont17.png", 12, 8, 1, {"marker": False, "shift": 0.3, "digit": 1}),
    ("BUS Font 24", "BusFont24.png", 12, 8, 1, {"marker": False, "shift": 0.4, "digit": 1}),
    ("BUS Font 32", "BusFont32.png", 12, 8, 1, {"marker": False, "shift": 0.5, "digit": 1}),
    ("BUS Base Line", "BusBaseLine.png", 82, 2, 1, {"marker": False, "digit": 1}),
    ("BUS Base Line 8", "BusBaseLine8.png", 42, 2, 1, {"marker": False, "digit": 1}),
    # the SHOW/HIDE SCOPE button at (201, 50)
    ("SCREEN CUE LIST Hide Button Deselect", "CueListHideButton.png", 71, 48, 1, {"value": 0.3}),
    ("SCREEN CUE LIST Hide Button Select", "CueListHideButtonSelect.png", 71, 48, 1, {"value": 0.8}),
    # the insert screen (800 x 250): 50 px slots from y = 50, a linked pair in one 100 px slot
    ("SCREEN INSERT Divider", "InsertDivider.png", 5, 180, 1, {"marker": False, "digit": 1}),
    ("SCREEN INSERT PAGE Button OFF", "InsertPageOff.png", 50, 49, 1, {"value": 0.35}),
    ("SCREEN INSERT PAGE Button ON", "InsertPageOn.png", 50, 49, 1, {"shift": 0.15}),
    ("SCREEN INSERT SETUP Button OFF", "InsertSetupOff.png", 50, 50, 1, {"value": 0.35}),
    ("SCREEN INSERT SETUP Button ON", "InsertSetupOn.png", 50, 50, 1, {"shift": 0.15}),
    ("SCREEN INSERT SELECT Button OFF", "InsertSelectOff.png", 50, 50, 1, {"shift": 0.6, "value": 0.4}),
    ("SCREEN INSERT SELECT Button ON", "InsertSelectOn.png", 50, 50, 1, {"shift": 0.15}),
    ("SCREEN INSERT SELECT LINKED Button OFF", "InsertSelectLinkedOff.png", 50, 100, 1, {"shift": 0.65, "value": 0.4}),
    ("SCREEN INSERT SELECT LINKED Button ON", "InsertSelectLinkedOn.png", 50, 100, 1, {"shift": 0.2}),
    ("SCREEN INSERT FX SELECT Button OFF", "InsertFxSelectOff.png", 50, 50, 1, {"shift": 0.8, "value": 0.4}),
    ("SCREEN INSERT FX SELECT Button ON", "InsertFxSelectOn.png", 50, 50, 1, {"shift": 0.1}),
    ("SCREEN INSERT FX SELECT LINKED Button OFF", "InsertFxSelectLinkedOff.png", 50, 100, 1, {"shift": 0.85, "value": 0.4}),
    ("SCREEN INSERT FX SELECT LINKED Button ON", "InsertFxSelectLinkedOn.png", 50, 100, 1, {"shift": 0.12}),
    ("SCREEN INSERT SETUP LINK Button OFF", "InsertLinkOff.png", 50, 50, 1, {"shift": 0.4, "value": 0.4}),
    ("SCREEN INSERT SETUP LINK Button ON", "InsertLinkOn.png", 50, 100, 1, {"shift": 0.45}),
    ("SCREEN INSERT SEND Button OFF", "InsertSendOff.png", 50, 50, 1, {"shift": 0.3, "value": 0.45}),
    ("SCREEN INSERT RETURN Button OFF", "InsertReturnOff.png", 50, 50, 1, {"shift": 0.35, "value": 0.45}),
    # the labels at (x - 5, y), 5 px left of their 100 px column
    ("SCREEN INSERT LABEL Button OFF", "InsertLabelOff.png", 105, 50, 1, {"shift": 0.5, "value": 0.45}),
    ("SCREEN INSERT LABEL STEREO Button OFF", "InsertLabelStereoOff.png", 105, 100, 1, {"shift": 0.55, "value": 0.45}),
    ("SCREEN INSERT FX LABEL Button OFF", "InsertFxLabelOff.png", 105, 50, 1, {"shift": 0.7, "value": 0.45}),
    ("SCREEN INSERT FX LABEL STEREO Button OFF", "InsertFxLabelStereoOff.png", 105, 100, 1, {"shift": 0.75, "value": 0.45}),
    # the channel scope set-up screen (800 x 300): 50 px buttons, wide ones two across, tall ones
    # two down; the layer backgrounds behind the layer names at (400, T), one button per layer
    # (the title bar and exit button are the on-screen keyboard's)
    ("SCREEN CHANNEL SCOPE Setup 2 Layers BG", "ScopeLayers2.png", 50, 100, 1, {"shift": 0.5, "value": 0.35}),
    ("SCREEN CHANNEL SCOPE Setup 3 Layers BG", "ScopeLayers3.png", 50, 150, 1, {"shift": 0.55, "value": 0.35}),
    ("SCREEN CHANNEL SCOPE Setup 4 Layers BG", "ScopeLayers4.png", 50, 200, 1, {"shift": 0.6, "value": 0.35}),
    ("SCREEN CHANNEL SCOPE Setup Grey Button OFF", "ScopeGreyOff.png", 50, 50, 1, {"value": 0.4, "shift": 0.7}),
    ("SCREEN CHANNEL SCOPE Setup Grey Button ON", "ScopeGreyOn.png", 50, 50, 1, {"value": 0.95, "shift": 0.15}),
    ("SCREEN CHANNEL SCOPE Setup Green Button ON", "ScopeGreenOn.png", 50, 50, 1, {"shift": 0.3}),
    ("SCREEN CHANNEL SCOPE Setup Label Grey Button OFF", "ScopeLabelGreyOff.png", 50, 50, 1, {"value": 0.35, "shift": 0.75}),
    ("SCREEN CHANNEL SCOPE Setup Label Green Button ON", "ScopeLabelGreenOn.png", 50, 50, 1, {"shift": 0.35}),
    ("SCREEN CHANNEL SCOPE Setup Blue Button OFF", "ScopeBlueOff.png", 50, 50, 1, {"shift": 0.62, "value": 0.5}),
    ("SCREEN CHANNEL SCOPE Setup Purple Button OFF", "ScopePurpleOff.png", 50, 50, 1, {"shift": 0.8, "value": 0.5}),
    ("SCREEN CHANNEL SCOPE Setup Wide Grey Button OFF", "ScopeWideGreyOff.png", 100, 50, 1, {"value": 0.4, "shift": 0.72}),
    ("SCREEN CHANNEL SCOPE Setup Wide Grey Button ON", "ScopeWideGreyOn.png", 100, 50, 1, {"shift": 0.17}),
    ("SCREEN CHANNEL SCOPE Setup Tall Grey Button OFF", "ScopeTallGreyOff.png", 50, 100, 1, {"value": 0.4, "shift": 0.74}),
    ("SCREEN CHANNEL SCOPE Setup Tall Grey Button ON", "ScopeTallGreyOn.png", 50, 100, 1, {"shift": 0.19}),
    ("SCREEN CHANNEL SCOPE Setup Wide Grey Label Button OFF", "ScopeWideLabelGreyOff.png", 100, 50, 1, {"value": 0.35, "shift": 0.77}),
    ("SCREEN CHANNEL SCOPE Setup Wide Green Label Button ON", "ScopeWideLabelGreenOn.png", 100, 50, 1, {"shift": 0.37}),
]

# The overviews (bus, input, bus pan, show list): colours, fonts and image lists, each list sized
# to where the overviews draw it, with a frame for every index their scenes draw.
OVERVIEW_COLOURS = {"Grey 170": (170, 170, 170), "Grey 45": (45, 45, 45)}
OVERVIEW_FONTS = [("BusControl", "Liberation Sans", -8), ("InputControl", "Liberation Sans", -8),
                  ("PanControl", "Liberation Sans", -8), ("ShowList Names Size 12", "Liberation Sans", -12),
                  ("Screen Button Label Size 10", "Liberation Sans", -10, 1)]
# Level images: a bar rising with the index from the frame's bottom (image 0 empty), 5 px apart.
OVERVIEW_LEVEL_LISTS = [
    # the bus cells at (11 + 5k, 7) and (11 + 5k, 52): 26 px high above the dot 27 px lower
    ("AUX Level Small On", "AuxLevelSmallOn.png", 4, 26, 20, (60, 200, 90)),
    ("AUX Level Small Off", "AuxLevelSmallOff.png", 4, 26, 20, (90, 90, 90)),
    ("AUX Level Isolation", "AuxLevelIsolation.png", 4, 26, 20, (80, 200, 230)),
    # the input overview's gain at (10, 16) and trim at (21, 16), down to the field's bottom
    ("Gain Level Small", "GainLevelSmall.png", 9, 24, 20, (60, 200, 90)),
    ("Gain Level Small Isolation", "GainLevelSmallIsolation.png", 9, 24, 20, (80, 200, 230)),
    ("Gain Level Small Grey", "GainLevelSmallGrey.png", 9, 24, 20, (110, 110, 110)),
    ("TrimLevel", "TrimLevel.png", 9, 24, 20, (230, 190, 40)),
    ("Trim Level Small Isolation", "TrimLevelSmallIsolation.png", 9, 24, 20, (80, 200, 230)),
]
OVERVIEW_LISTS = [
    # a GRP bus: image 1 on, image 2 off
    ("GRP Level Small", "GrpLevelSmall.png", 4, 26, 3, {"marker": False, "shift": 0.12}),
    ("GRP Level Small Isolation", "GrpLevelSmallIsolation.png", 4, 26, 3, {"marker": False, "shift": 0.5}),
    ("AUX Level Dot Isolation", "AuxLevelDotIsolation.png", 4, 3, 1, {"marker": False, "shift": 0.55}),
    # the lines the bus overview's scenes name: image 0 at (9, 34), image 1 at (9, 79)
    ("BUS Overview Line 1", "BusOverviewLine1.png", 82, 2, 1, {"marker": False, "digit": 1, "shift": 0.3}),
    ("BUS Overview Line 2", "BusOverviewLine2.png", 82, 2, 2, {"marker": False, "digit": 1, "shift": 0.6}),
    # the input overview (100 x 46): four-state lists lit, unlit, lit isolated, unlit isolated
    ("In G", "InG.png", 9, 6, 2, {"marker": False, "digit": 1, "shift": 0.05}),
    ("In T", "InT.png", 9, 6, 2, {"marker": False, "digit": 1, "shift": 0.15}),
    ("InTouchField", "InTouchField.png", 14, 14, 10, {"marker": False, "digit": 1, "shift": 0.25}),
    ("In Pad", "InPad.png", 18, 8, 4, {"marker": False, "digit": 1, "shift": 0.35}),
    ("In 48V", "In48V.png", 14, 8, 4, {"marker": False, "digit": 1, "shift": 0.45}),
    ("In FX", "InFX.png", 14, 8, 2, {"marker": False, "digit": 1, "shift": 0.55}),
    ("In Delay", "InDelay.png", 14, 8, 4, {"marker": False, "digit": 1, "shift": 0.65}),
    ("In Phase", "InPhase.png", 10, 8, 4, {"marker": False, "digit": 1, "shift": 0.75}),
    ("In OKV RF", "InOkvRf.png", 10, 8, 6, {"marker": False, "digit": 1, "shift": 0.85}),
    ("OKV Battery Level Small", "OkvBatteryLevelSmall.png", 12, 4, 6, {"marker": False, "digit": 1, "shift": 0.3}),
    ("OKV Battery Level Small Grey", "OkvBatteryLevelSmallGrey.png", 12, 4, 2, {"marker": False, "digit": 1, "value": 0.4}),
    ("In OKV Mute", "InOkvMute.png", 12, 6, 1, {"marker": False, "digit": 1, "shift": 0.0}),
    ("In OKV Clip", "InOkvClip.png", 8, 6, 1, {"marker": False, "digit": 1, "shift": 0.95}),
    # the bus pan overview (100 x 50): the row at h - 35 (h - 15 without a mode), the position at
    # (30, h - 20) with 55 positions (the default 27 in the middle), its label at (12, h - 19)
    ("PAN LR", "PanLR.png", 18, 10, 4, {"marker": False, "digit": 1, "shift": 0.02}),
    ("PAN C OUT", "PanCOut.png", 11, 10, 4, {"marker": False, "digit": 1, "shift": 0.1}),
    ("PAN LCR", "PanLCR.png", 28, 10, 4, {"marker": False, "digit": 1, "shift": 0.18}),
    ("PAN PHASE", "PanPhase.png", 11, 10, 4, {"marker": False, "digit": 1, "shift": 0.26}),
    ("PAN INS", "PanIns.png", 18, 10, 4, {"marker": False, "digit": 1, "shift": 0.34}),
    ("PAN FX", "PanFX.png", 18, 10, 4, {"marker": False, "digit": 1, "shift": 0.42}),
    ("PAN DEQ", "PanDEQ.png", 18, 10, 4, {"marker": False, "digit": 1, "shift": 0.5}),
    ("PAN DLY", "PanDLY.png", 16, 10, 4, {"marker": False, "digit": 1, "shift": 0.58}),
    ("PAN Small", "PanSmall.png", 56, 14, 55, {"marker": False, "digit": 1, "shift": 0.66}),
    ("PAN Small Grey", "PanSmallGrey.png", 56, 14, 55, {"marker": False, "digit": 1, "value": 0.45}),
    ("PAN Small Isolation", "PanSmallIsolation.png", 56, 14, 55, {"marker": False, "digit": 1, "shift": 0.5}),
    ("PAN PAN", "PanPan.png", 17, 12, 2, {"marker": False, "digit": 1, "shift": 0.74}),
    ("PAN BAL", "PanBal.png", 17, 12, 2, {"marker": False, "digit": 1, "shift": 0.82}),
    ("PAN BAL ISO", "PanBalIso.png", 17, 12, 4, {"marker": False, "digit": 1, "shift": 0.9}),
    # the show list page (800 x 250); its row selections, arrows, scroll arrows and grey buttons
    # are the clipboard page's: the buttons at their rectangles' top-left (the black one as the
    # smallest place it fills, 43 x 43), the track of the bars (320, 70)-(362, 219) and
    # (722, 70)-(764, 219), the list backgrounds behind the lists and the long EXT STORAGE button
    ("SCREEN MENU SHOW Black Button", "ShowBlackButton.png", 43, 43, 1, {"shift": 0.55, "value": 0.25}),
    ("SCREEN MENU SHOW Red Button", "ShowRedButton.png", 43, 43, 1, {"shift": 0.0, "value": 0.6}),
    ("SCREEN MENU SHOW Scroll Bar", "ShowScrollBar.png", 41, 143, 1, {"shift": 0.3, "value": 0.5}),
    ("SCREEN MENU SHOW List Table BG", "ShowListTableBg.png", 370, 210, 1, {"shift": 0.6, "value": 0.3}),
    ("SCREEN MENU SHOW Ext List Table BG", "ShowExtListTableBg.png", 294, 155, 1, {"shift": 0.65, "value": 0.3}),
    ("SCREEN MENU SHOW Light Grey Long Button", "ShowLightGreyLongButton.png", 119, 43, 1, {"shift": 0.5, "value": 0.55}),
]


def level_strip(frame_width, frame_height, count, rgb):
    picture = Picture(frame_width * count, frame_height, (20, 20, 20, 255))
    for i in range(count):
        top = frame_height - (frame_height * i) // (count - 1)
        picture.rect(i * frame_width, top, (i + 1) * frame_width, frame_height, rgb + (255,))
    return picture


def overview_lists():
    """Writes the overviews' bitmaps and gives their image-list entries."""
    lists = []
    for name, bitmap, width, height, count, rgb in OVERVIEW_LEVEL_LISTS:
        write(os.path.join(DEMO, "bitmaps", bitmap), png_bytes(level_strip(width, height, count, rgb)))
        lists.append(image_list(name, "bitmaps\\" + bitmap, count))
    return lists + screen_lists(OVERVIEW_LISTS)


def screen_lists(table):
    """Writes the table's bitmaps and gives its image-list entries."""
    lists = []
    for name, bitmap, width, height, count, options in table:
        write(os.path.join(DEMO, "bitmaps", bitmap), png_bytes(numbered_strip(width, height, count, **options)))
        lists.append(image_list(name, "bitmaps\\" + bitmap, count))
    return lists


def scale(rgb, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in rgb)


def demo_set():
    colours = []
    for name, rgb in BASE_COLOURS.items():
        colours += [colour(name + " Bright", scale(rgb, 1.35)), colour(name + " Dark", scale(rgb, 0.7)),
                    colour(name + " Indication", scale(rgb, 1.9))]
    colours += [colour(name, rgb) for name, rgb in SINGLE_COLOURS.items()]
    colours += [colour(name, rgb) for name, rgb in LOCALIO_COLOURS.items()]
    colours += [colour(name, rgb) for name, rgb in STAGEBOX_COLOURS.items()]
    colours += [colour(name, rgb) for name, rgb in KEYBOARD_COLOURS.items()]
    colours += without_names_in([colour(name, rgb) for name, rgb in EFFECTS_COLOURS.items()], colours)
    colours += without_names_in([colour(name, rgb) for name, rgb in SHOW_COLOURS.items()], colours)
    colours += without_names_in([colour(name, rgb) for name, rgb in OVERVIEW_COLOURS.items()], colours)
    colours += without_names_in([colour(name, rgb) for name, rgb in KNOB_CELL_COLOURS.items()], colours)
    colours += without_names_in([colour(name, rgb) for name, rgb in BUS_CELL_COLOURS.items()], colours)
    write(os.path.join(DEMO, "Palette.xml"), entries_xml("Colours", "Colour", colours))
    fonts = [font("Function Key", "Liberation Sans", -10, 1), font("Value", "Liberation Sans", -15, 1),
             font("Value Unit", "Liberation Sans", -10), font("Field Description", "Liberation Sans", -11, 1),
             font("Field Sub Description", "Liberation Sans", -9), font("Function Group", "Liberation Sans", -10),
             font("Table", "DejaVu Sans", -11), font("Table Header", "DejaVu Sans", -11, 1),
             font("Main Menu", "Liberation Sans", -13, 1), font("System Messages", "DejaVu Sans", -11),
             font("System Messages Header", "DejaVu Sans", -11, 1),
             font("System Tavlo Status Text", "Liberation Sans", -12, 1),
             font("Emulation Button Big", "Liberation Sans", -10, 1),
             font("Emulation Button Small", "Liberation Sans", -8), font("Emulation Display", "DejaVu Sans Mono", -10),
             font("Emulation Label", "Liberation Sans", -9),
             font("8MeterControlLabel", "Liberation Sans", -11, 1), font("8MeterControlZero", "Liberation Sans", -9),
             font("8MeterControlOVL", "Liberation Sans", -8, 1), font("2x8MeterControlLabel", "Liberation Sans", -11, 1),
             font("2x8MeterControlBusses", "Liberation Sans", -8)]
    fonts += LOCALIO_FONTS
    fonts += STAGEBOX_FONTS
    fonts += GPIO_FONTS
    fonts += MIDICONFIG_FONTS
    fonts += MIDIEVENTS_FONTS
    fonts += CLIPBOARD_FONTS
    fonts += KEYBOARD_FONTS
    fonts += without_names_in([font(*entry) for entry in EFFECTS_FONTS], fonts)
    fonts += without_names_in([font(*entry) for entry in SHOW_FONTS], fonts)
    fonts += without_names_in([font(*entry) for entry in OVERVIEW_FONTS], fonts)
    fonts += without_names_in([font(*entry) for entry in KNOB_CELL_FONTS], fonts)
    fonts += without_names_in([font(*entry) for entry in BUS_CELL_FONTS], fonts)
    write(os.path.join(DEMO, "Fonts.xml"), entries_xml("Fonts", "Font", fonts))
    write(os.path.join(DEMO, "bitmaps", "EqEye.png"), png_bytes(numbered_strip(16, 12, 1)))
    write(os.path.join(DEMO, "bitmaps", "IsoTrimCopy.png"), png_bytes(numbered_strip(16, 16, 9)))
    write(os.path.join(DEMO, "bitmaps", "Strip10.png"), png_bytes(numbered_strip(40, 40, 10)))
    write(os.path.join(DEMO, "bitmaps", "Button.png"), png_bytes(numbered_strip(39, 15, 2, alpha=220)))
    lists = [image_list("EQ EYE", "bitmaps\\EqEye.png", 1), image_list("Iso Trim Copy", "bitmaps\\IsoTrimCopy.png", 9),
             image_list("Demo Strip", "bitmaps\\Strip10.png", 10),
             image_list("Demo Button", "bitmaps\\Button.png", 2)]
    lists += screen_lists(TAVLO_LISTS) + screen_lists(FADERBAY_LISTS)
    lists += screen_lists(LOCALIO_LISTS)
    lists += screen_lists(STAGEBOX_LISTS)
    lists += screen_lists(GPIO_LISTS)
    lists += screen_lists(MESSAGES_LISTS)
    lists += screen_lists(MIDICONFIG_LISTS)
    lists += screen_lists(CLIPBOARD_LISTS)
    lists += screen_lists(KEYBOARD_LISTS)
    lists += knob_cell_lists()
    lists += without_names_in(screen_lists(EFFECTS_LISTS), lists)
    lists += without_names_in(screen_lists(SHOW_LISTS), lists)
    lists += without_names_in(overview_lists(), lists)
    lists += without_names_in(cell_lists(BUS_CELL_LISTS), lists)
    write(os.path.join(DEMO, "ImageListLibrary.xml"), entries_xml("ImageLists", "ImageList", lists))


# ---------------------------------------------------------------------------------------------
# Edge sets for the loader's tests (product name "Ky6").

def products_set():
    folder = os.path.join(EDGE, "products")
    colours = [
        colour("Wrapped", (300, -1, 0)),
        colour("White", (1, 1, 1)), colour("White", (2, 2, 2)),
        colour("Both", (10, 0, 0), "Ky6 Ky7k"), colour("Other", (11, 0, 0), "Ky5k"), colour("Plain", (12, 0, 0)),
        colour("Sub", (13, 0, 0), "Ky6h"), colour("Empty Product", (14, 0, 0), ""),
        colour("Variant", (15, 0, 0), "Ky5k"), colour("Variant", (16, 0, 0), "Ky6"),
        (None, [("Name", "Two Reds"), ("Red", 17, "Ky5k"), ("Red", 18), ("Green", 0), ("Blue", 0)]),
        (None, [("Name", "Loose Numbers"), ("Red", ""), ("Green", " 12abc"), ("Blue", "+7")]),
    ]
    write(os.path.join(folder, "Palette.xml"), entries_xml("Colours", "Colour", colours))
    fonts = [font("Italic Zero", "Liberation Sans", 20, 0, 0), font("Upright", "Liberation Sans", 20, 0),
             font("Bold", "DejaVu Sans", -12, 5), font("Twice", "Liberation Sans", 10), font("Twice", "Liberation Sans", 30)]
    write(os.path.join(folder, "Fonts.xml"), entries_xml("Fonts", "Font", fonts))

    write(os.path.join(folder, "strip400x40.png"), png_bytes(numbered_strip(40, 40, 10)))
    half = Picture(8, 8, (255, 0, 0, 128))
    write(os.path.join(folder, "half-red.png"), png_bytes(half))
    write(os.path.join(folder, "HALF-RED-UPPER.PNG"), png_bytes(half))
    write(os.path.join(folder, "updown.png"), png_bytes(up_down()))
    write(os.path.join(folder, "updown.bmp"), bmp_bytes(up_down()))
    write(os.path.join(folder, "UPDOWN-UPPER.PNG"), png_bytes(up_down()))
    write(os.path.join(folder, "strip24.bmp"), bmp_bytes(numbered_strip(20, 16, 4)))
    write(os.path.join(folder, "strip32.bmp"), bmp_bytes(numbered_strip(20, 16, 4), bits=32))
    masked_one = Picture(20, 10, (255, 0, 255, 255))
    masked_one.rect(5, 3, 15, 7, (0, 255, 0, 255))
    write(os.path.join(folder, "masked1.bmp"), bmp_bytes(masked_one))
    # Four images of 20 x 10: the mask colour (cyan) is at (21, 1); (1, 1) is yellow and must
    # stay visible.
    masked_four = Picture(80, 10, (0, 255, 255, 255))
    masked_four.rect(1, 1, 2, 2, (255, 255, 0, 255))
    masked_four.rect(5, 3, 15, 7, (0, 255, 0, 255))
    for i in range(4):
        masked_four.number(i, i * 20 + 14, 2, (0, 0, 0, 255), scale=1)
    write(os.path.join(folder, "masked4.bmp"), bmp_bytes(masked_four))
    write(os.path.join(folder, "garbage.png"), b"this is not a picture\n")

    lists = [
        image_list("Strip", "strip400x40.png", 10),
        image_list("Half Red", "half-red.png", 1),
        image_list("Half Red Upper", "HALF-RED-UPPER.PNG", 1),
        image_list("Upright", "updown.png", 1), image_list("Inverted", "updown.png", 1, invert=True),
        image_list("Inverted BMP", "updown.bmp", 1, invert=True),
        image_list("Inverted Upper", "UPDOWN-UPPER.PNG", 1, invert=True),
        image_list("BMP 24", "strip24.bmp", 4), image_list("BMP 32", "strip32.bmp", 4),
        image_list("Masked 1", "masked1.bmp", 1, transparent=True),
        image_list("Masked 4", "masked4.bmp", 4, 20, 10, transparent=True),
        image_list("Unreadable", "garbage.png", 1), image_list("Missing File", "no-such-file.png", 1),
        image_list("Count Zero", "strip400x40.png", 0), image_list("Count Zero Sized", "strip400x40.png", 0, 40, 40),
        image_list("Twice", "strip400x40.png", 10), image_list("Twice", "strip24.bmp", 4),
        image_list("Other Product", "strip24.bmp", 4, product="Ky5k"),
        (None, [("Name", "Bitmap Per Product"), ("Bitmap", "strip24.bmp", "Ky5k"), ("Bitmap", "strip400x40.png"),
                ("ImageCount", 10)]),
        image_list("Long Bitmap", "x" * 300 + ".png", 1),
    ]
    write(os.path.join(folder, "ImageListLibrary.xml"), entries_xml("ImageLists", "ImageList", lists))


def simple_lists():
    return entries_xml("ImageLists", "ImageList", [image_list("Only", "one.png", 1)])


def missing_child_set():
    folder = os.path.join(EDGE, "missing-child")
    write(os.path.join(folder, "ImageListLibrary.xml"), simple_lists())
    write(os.path.join(folder, "one.png"), png_bytes(numbered_strip(10, 10, 1)))
    colours = [colour("Before", (1, 2, 3)), (None, [("Name", "No Blue"), ("Red", 1), ("Green", 2)]),
               colour("After", (4, 5, 6))]
    write(os.path.join(folder, "Palette.xml"), entries_xml("Colours", "Colour", colours))
    write(os.path.join(folder, "Fonts.xml"), entries_xml("Fonts", "Font", [font("Never Read", "Liberation Sans", 10)]))


def missing_palette_set():
    folder = os.path.join(EDGE, "missing-palette")
    write(os.path.join(folder, "ImageListLibrary.xml"), simple_lists())
    write(os.path.join(folder, "one.png"), png_bytes(numbered_strip(10, 10, 1)))
    write(os.path.join(folder, "Fonts.xml"), entries_xml("Fonts", "Font", [font("Never Read", "Liberation Sans", 10)]))


def container_set():
    """Containers limited to another product: every file loads, nothing is in it."""
    folder = os.path.join(EDGE, "other-container")
    write(os.path.join(folder, "ImageListLibrary.xml"),
          entries_xml("ImageLists", "ImageList", [image_list("Only", "one.png", 1)], "Ky5k"))
    write(os.path.join(folder, "one.png"), png_bytes(numbered_strip(10, 10, 1)))
    write(os.path.join(folder, "Palette.xml"), entries_xml("Colours", "Colour", [colour("Hidden", (1, 1, 1))], "Ky5k"))
    write(os.path.join(folder, "Fonts.xml"), entries_xml("Fonts", "Font", [font("Hidden", "Liberation Sans", 10)]))


def broken_set():
    folder = os.path.join(EDGE, "broken-lists")
    write(os.path.join(folder, "ImageListLibrary.xml"), b"<ImageLists><ImageList><Name>Cut")
    write(os.path.join(folder, "Palette.xml"), entries_xml("Colours", "Colour", [colour("Never Read", (1, 1, 1))]))
    write(os.path.join(folder, "Fonts.xml"), entries_xml("Fonts", "Font", [font("Never Read", "Liberation Sans", 10)]))


if __name__ == "__main__":
    demo_set()
    products_set()
    missing_child_set()
    missing_palette_set()
    container_set()
    broken_set()
