#!/usr/bin/env python3
"""The table fitted to the window, seen on a 1600 x 1000 screen in English and in Russian: at the
default size the whole bottom row shows, every card smaller than designed; maximised, the cards
grow to the largest size the window fits, centred; F11 brings the designed table back, its cards
71 pixels wide. Each card of the bottom row is found by its one-pixel border at the place and size
the fitted layout gives, with the bare table green beside it.

Usage: fit_table.py path/to/brenmoor [folder for screenshots]"""

import json
import os

import x11session
from x11session import GREEN, check, run_per_language, wait_for, write_store

x11session.SCREEN = (1600, 1000)
PANEL = (743, 357)
CARD = (71, 96)
BORDER = (64, 64, 72)


def is_border(pixel):
    """The card's dark grey border; drawn smaller than designed, it is blended a little."""
    return all(abs(a - b) <= 16 for a, b in zip(pixel, BORDER))
NAME_DIALOG = {1: "Новый игрок", 2: "New player"}
TITLE = {1: "Бренмур", 2: "Brenmoor"}


def table_rect(shot, client):
    """The green client area between the menu bar and the status bar, down its middle, where the
    table has no card."""
    x0, y0, w, h = client
    green = [y for y in range(y0, y0 + h) if shot.pixel(x0 + w // 2, y) == GREEN]
    check(green, "no green table in the main window")
    return (x0, green[0], w, green[-1] - green[0] + 1)


def fitted_bottom_row(table):
    """The bottom row's rectangles as the table fitted to `table` lays them out: cards a whole
    number of pixels wide, the designed panel scaled by as much, centred."""
    x, y, w, h = table
    width = max(14, int(CARD[0] * min(w / PANEL[0], h / PANEL[1]) + 1e-9))
    scale = width / CARD[0]
    panel = (round(PANEL[0] * scale), round(PANEL[1] * scale))
    origin = (x + int((w - panel[0]) / 2), y + int((h - panel[1]) / 2))
    height = round(CARD[1] * scale)
    return [(origin[0] + round((3 + 74 * k) * scale), origin[1] + round(130 * scale), width,
             height) for k in range(10)]


def designed_bottom_row(table):
    x, y, w, h = table
    origin = (x + int((w - PANEL[0]) / 2), y + (int((h - PANEL[1]) / 2) if h >= PANEL[1] else 0))
    return [(origin[0] + 3 + 74 * k, origin[1] + 130, CARD[0], CARD[1]) for k in range(10)]


def check_row(shot, row, table, what):
    """Each card inside the table, its border down both edges and the table green beside it,
    below the row above."""
    tx, ty, tw, th = table
    for k, (x, y, w, h) in enumerate(row):
        check(x >= tx and x + w <= tx + tw and y + h <= ty + th,
              f"{what}: card {k + 1} of the bottom row at {(x, y, w, h)} leaves the table {table}")
        low = y + h * 4 // 5
        check(is_border(shot.pixel(x, low)) and is_border(shot.pixel(x + w - 1, low)),
              f"{what}: no border of card {k + 1} at x {x} and {x + w - 1} (y {low}): "
              f"{shot.pixel(x, low)}, {shot.pixel(x + w - 1, low)}")
        check(shot.pixel(x - 1, low) == GREEN and shot.pixel(x + w, low) == GREEN,
              f"{what}: the table is not green beside card {k + 1} at {(x, y, w, h)}")


def deal(session, game, language, main):
    session.key("F2")
    dialog = game.wait_window(NAME_DIALOG[language])
    session.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=False)
    session.key("Return")
    game.wait_alone(main)


def maximise(session, main):
    """A double click on the title bar, which openbox takes for maximising."""
    outer = session.outer_rect(main)
    left, right, top, bottom = session.frame_extents(main)
    session.run(["xdotool", "mousemove", "--sync", str(outer[0] + outer[2] // 2),
                 str(outer[1] + top // 2), "click", "--repeat", "2", "--delay", "80", "1"])
    return wait_for("the maximised window",
                    lambda: (lambda c: c if c[2] > 1500 else None)(session.client_rect(main)))


def one_language(session, language, keep):
    home = session.config_home(f"fit-{language}")
    write_store(home, {"Format": {"FrstHlp": 2, "Language": language, "ShowDialog": 0}})
    with open(os.path.join(home, "Halvorix", "Brenmoor-table.json"), "w") as file:
        json.dump({"fitToWindow": True}, file)
    game = session.start(home)
    main = game.wait_window(TITLE[language])
    game.wait_alone(main)
    deal(session, game, language, main)

    def seen(name):
        return session.shot(keep and os.path.join(keep, f"fit-{name}-{language}.ppm"))

    client = session.client_rect(main)
    shot = seen("default")
    table = table_rect(shot, client)
    row = fitted_bottom_row(table)
    check(row[0][2] < CARD[0], f"at the default size {table} the cards are {row[0][2]} wide")
    check_row(shot, row, table, "fitted at the default size")

    client = maximise(session, main)
    shot = wait_for("the table fitted to the maximised window", lambda: (
        lambda s: s if table_rect(s, client)[2] == client[2] else None)(session.shot()))
    shot = seen("maximised")
    table = table_rect(shot, client)
    row = fitted_bottom_row(table)
    check(row[0][2] > 2 * CARD[0], f"maximised to {table} the cards are only {row[0][2]} wide")
    check_row(shot, row, table, "fitted maximised")

    session.key("F11")
    def designed_shown():
        shot = session.shot()
        x, y, w, h = designed_bottom_row(table_rect(shot, client))[1]
        return shot if is_border(shot.pixel(x, y + h * 4 // 5)) else None

    wait_for("the designed table", designed_shown)
    shot = seen("designed")
    table = table_rect(shot, client)
    check_row(shot, designed_bottom_row(table), table, "designed, maximised")

    session.key("alt+F4")
    game.wait_exit()
    with open(os.path.join(home, "Halvorix", "Brenmoor-table.json")) as file:
        check(json.load(file).get("fitToWindow") is False, "F11 was not kept in the game's file")


run_per_language(one_language, (2, 1),
                 "the table fits the default and the maximised window and F11 brings the "
                 "designed table back, in both languages")
