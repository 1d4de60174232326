#!/usr/bin/env python3
"""At a scale factor of 2 a 1024 x 768 screen is 512 x 384 in the program's pixels, too small for
the stored (default) window: it comes up shrunk into the screen, frame, menu and status bar all
on it, and the rectangle it stores fits the screen as well.

The cards are drawn for the screen's density, not magnified: the edge of a face's suit sign is
smoothed device pixel by device pixel (no 2 x 2 blocks of one colour along it), and each pixel of
the rounded corners is a block of 2 x 2 device pixels of the table's green. The hand cursor over a
free card is drawn at 64 x 64 with its hot spot on the fingertip.

Usage: scale_two.py path/to/brenmoor"""

import ctypes
import os

from x11session import (GREEN, SCREEN, WHITE, Session, binary_from_arguments, check, fail,
                        stored_rect, wait_for, write_store)

SCALE = 2
BORDER = (64, 64, 72)  # the card's one-pixel border
CARD = (71, 96)
# Down the left and right edge the border runs from logical row 2 to 93: the corner marks take
# rows 0, 1, 94 and 95 of the outermost column.
EDGE_RUN = (CARD[1] - 4) * SCALE
# The suit sign of the index in the top-left corner, in logical pixels.
INDEX_SIGN = (2, 15, 10, 11)


# The hand cursor: 32 x 32 logical pixels, the fingertip at (10, 6).
HAND = (32, 32)
FINGERTIP = (10, 6)


class CursorImage(ctypes.Structure):
    _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.c_void_p),
                ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]


def cursor_shown(display):
    """The size and hot spot of the cursor the X server shows, through the XFixes extension."""
    xlib = ctypes.CDLL("libX11.so.6")
    xfixes = ctypes.CDLL("libXfixes.so.3")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
    xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
    connection = xlib.XOpenDisplay(display.encode())
    check(connection, f"cannot open the display {display}")
    image = xfixes.XFixesGetCursorImage(connection).contents
    shown = ((image.width, image.height), (image.xhot, image.yhot))
    xlib.XCloseDisplay(connection)
    return shown


def inside(rect, width, height):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def whole_cards(shot, rect):
    """The top-left corners of the cards seen whole, found by the border down both edges."""
    x0, y0, w, h = rect
    runs = set()
    for x in range(x0, x0 + w):
        run = 0
        for y in range(y0, y0 + h):
            run = run + 1 if shot.pixel(x, y) == BORDER else 0
            if run == EDGE_RUN:
                runs.add((x, y - EDGE_RUN + 1))
    right = (CARD[0] - 1) * SCALE
    return sorted((x, y - 2 * SCALE) for x, y in runs
                  if {(x + 1, y), (x + right, y), (x + right + 1, y)} <= runs)


def logical_pixel(shot, card, x, y):
    """The device pixels of one logical pixel of a card, row by row."""
    left, top = card[0] + x * SCALE, card[1] + y * SCALE
    return [shot.pixel(left + i, top + j) for j in range(SCALE) for i in range(SCALE)]


def check_rounded_corners(shot, card):
    """The bottom corners lie over the bare table: their three logical pixels are whole blocks of
    green, and the pixels beside them no green at all."""
    w, h = CARD
    for marked, beside in (([(0, h - 1), (1, h - 1), (0, h - 2)], [(1, h - 2), (2, h - 1), (0, h - 3)]),
                           ([(w - 1, h - 1), (w - 2, h - 1), (w - 1, h - 2)],
                            [(w - 2, h - 2), (w - 3, h - 1), (w - 1, h - 3)])):
        for x, y in marked:
            pixels = logical_pixel(shot, card, x, y)
            check(all(p == GREEN for p in pixels),
                  f"corner pixel ({x}, {y}) of the card at {card} is not 2 x 2 green: {pixels}")
        for x, y in beside:
            pixels = logical_pixel(shot, card, x, y)
            check(all(p != GREEN for p in pixels),
                  f"pixel ({x}, {y}) of the card at {card} beside the corner is green: {pixels}")


def sign_edge(shot, card):
    """The blocks of 2 x 2 device pixels (one logical pixel each) along the edge of the index's
    suit sign, and how many of them are one colour; None on a card without a sign there."""
    sx, sy, sw, sh = INDEX_SIGN
    blocks = [logical_pixel(shot, card, x, y) for y in range(sy, sy + sh) for x in range(sx, sx + sw)]
    ink = [p for block in blocks for p in block if p != WHITE]
    if len(ink) < 40:
        return None
    solid = max(set(ink), key=ink.count)  # the suit's own colour inside the sign
    edge = [block for block in blocks if any(p not in (WHITE, solid) for p in block)]
    uniform = [block for block in edge if len(set(block)) == 1]
    return edge, uniform


def main():
    binary = binary_from_arguments()
    with Session(binary) as session:
        home = session.config_home("scale")
        write_store(home, {"Format": {"FrstHlp": 2}})
        game = session.start(home, QT_SCALE_FACTOR=str(SCALE))
        main_window = game.wait_window("Brenmoor")
        game.wait_alone(main_window)
        outer = session.outer_rect(main_window)
        check(inside(outer, *SCREEN), f"the window {outer} reaches beyond the screen {SCREEN}")

        # The status bar is the last thing in the window: below the table, not table green.
        x, y, w, h = client = session.client_rect(main_window)
        shot = session.shot()
        status = [shot.pixel(x + w // 2, y + h - 1 - row) for row in range(8)]
        check(all(pixel != GREEN for pixel in status), "no status bar at the window's bottom")
        check(any(shot.pixel(x + w // 2, y + h // 2 + row) == GREEN for row in range(-20, 20)),
              "no table in the middle of the window")

        session.key("F2")
        game.answer_name(main_window)
        cards = wait_for("whole cards on the table", lambda: whole_cards(session.shot(), client))
        shot = session.shot(keep_as=os.environ.get("BRENMOOR_SCALE_TWO_SHOT"))
        cards = whole_cards(shot, client)
        signs = []
        for card in cards:
            check_rounded_corners(shot, card)
            sign = sign_edge(shot, card)
            if sign:
                signs.append((card, *sign))
        check(signs, f"no face with an index among the whole cards {cards}")
        for card, edge, uniform in signs:
            check(len(edge) >= 10, f"the suit sign of the card at {card} has no smoothed edge")
            check(len(uniform) * 4 <= len(edge),
                  f"the suit sign of the card at {card} is magnified: {len(uniform)} of the "
                  f"{len(edge)} logical pixels along its edge are 2 x 2 blocks of one colour")

        card = signs[0][0]
        session.run(["xdotool", "mousemove", "--sync", str(card[0] + CARD[0]),
                     str(card[1] + CARD[1])])
        wanted = ((HAND[0] * SCALE, HAND[1] * SCALE), (FINGERTIP[0] * SCALE, FINGERTIP[1] * SCALE))

        def hand_shown():
            shown = cursor_shown(session.display)
            return shown if shown[0] == wanted[0] else None

        shown = wait_for("the hand cursor over a free card", hand_shown)
        check(shown == wanted, f"the hand cursor shows as {shown}, not {wanted} (size, hot spot)")

        session.key("alt+F4")
        game.wait_exit()
        stored = stored_rect(home)
        check(inside(stored, SCREEN[0] // 2, SCREEN[1] // 2),
              f"the stored rectangle {stored} does not fit the screen of 512 x 384")
    print(f"PASS: at scale 2 the window {outer} fits the screen, {len(cards)} whole cards have "
          f"corners of 2 x 2 device pixels, {len(signs)} suit signs smooth edges and the hand "
          f"cursor is drawn for the screen")


main()
