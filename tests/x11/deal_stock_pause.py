#!/usr/bin/env python3
"""What the player sees on the screen: F2 deals ten faces in the bottom row with backs above and
on the stock; a click on the stock turns a face onto the waste pile; F5 hides every face behind
the back and shows the pause text in place of the clock, which then stands still; F5 again shows
the faces once more.

Usage: deal_stock_pause.py path/to/brenmoor"""

import time

from x11session import GREEN, WHITE, Session, binary_from_arguments, check, wait_for, write_store

PANEL = (743, 357)
CARD = (71, 96)
STOCK = (250, 250)
WASTE = (500, 250)
BOTTOM_ROW = [(3 + 74 * k, 130) for k in range(10)]
# A face is mostly white; a back only has a thin white edge.
FACE_SHARE = 0.4
BACK_SHARE = 0.2


def table_rect(shot, client):
    """The green client area between the menu bar and the status bar, found down the middle of
    the empty table."""
    x0, y0, w, h = client
    column = x0 + w // 2
    green = [y for y in range(y0, y0 + h) if shot.pixel(column, y) == GREEN]
    check(green, "no green table in the main window")
    return (x0, green[0], w, green[-1] - green[0] + 1)


def panel_origin(table):
    """Where the table panel lies, centred in the client area as the main window places it."""
    x, y, w, h = table
    return (x + int((w - PANEL[0]) / 2), y + (int((h - PANEL[1]) / 2) if h >= PANEL[1] else 0))


class Table:
    def __init__(self, table, origin):
        self.table = table
        self.origin = origin

    def card_rect(self, place):
        """A card's place on the screen, cut to the visible table."""
        tx, ty, tw, th = self.table
        left = max(self.origin[0] + place[0], tx)
        top = max(self.origin[1] + place[1], ty)
        right = min(self.origin[0] + place[0] + CARD[0], tx + tw)
        bottom = min(self.origin[1] + place[1] + CARD[1], ty + th)
        return (left, top, right - left, bottom - top) if right > left and bottom > top else None

    def centre(self, place):
        return (self.origin[0] + place[0] + CARD[0] // 2, self.origin[1] + place[1] + CARD[1] // 2)

    def white_share(self, shot, place):
        rect = self.card_rect(place)
        return shot.count(rect, lambda p: p == WHITE) / (rect[2] * rect[3])

    def visible_bottom_row(self):
        return [place for place in BOTTOM_ROW if self.card_rect(place)]


def clock_panel(client, table):
    """Panel 0 of the status bar, below the table at the window's left."""
    x0, y0, w, h = client
    top = table[1] + table[3]
    return (x0 + 2, top, 96, y0 + h - top)


def dark_columns(shot, rect):
    """The columns of a status panel that hold text."""
    x0, y0, w, h = rect
    return [x for x in range(x0, x0 + w)
            if any(max(shot.pixel(x, y)) < 100 for y in range(y0, y0 + h))]


def main():
    binary = binary_from_arguments()
    with Session(binary) as session:
        home = session.config_home("deal")
        write_store(home, {"Format": {"FrstHlp": 2, "Language": 2}})
        game = session.start(home)
        main_window = game.wait_window("Brenmoor")
        game.wait_alone(main_window)
        client = session.client_rect(main_window)

        empty = session.shot()
        table = Table(table_rect(empty, client), panel_origin(table_rect(empty, client)))
        check(table.white_share(empty, WASTE) == 0, "the waste place is not empty before a deal")

        session.key("F2")
        game.answer_name(main_window)

        def dealt():
            shot = session.shot()
            faces = [table.white_share(shot, p) > FACE_SHARE for p in table.visible_bottom_row()]
            return shot if all(faces) else None

        shot = wait_for("ten faces in the bottom row", dealt)
        check(len(table.visible_bottom_row()) >= 8, "the bottom row is mostly off the window")
        check(table.white_share(shot, STOCK) < BACK_SHARE, "the stock does not show a back")
        check(table.white_share(shot, WASTE) == 0, "the waste place is not empty after a deal")

        session.click(*table.centre(STOCK))
        wait_for("a face on the waste pile",
                 lambda: table.white_share(session.shot(), WASTE) > FACE_SHARE)
        clock = clock_panel(client, table.table)
        running = dark_columns(session.shot(), clock)
        check(running, "the status bar shows no clock")

        session.key("F5")

        def paused():
            shot = session.shot()
            places = table.visible_bottom_row() + [WASTE, STOCK]
            backs = all(table.white_share(shot, p) < BACK_SHARE for p in places)
            return shot if backs else None

        shot = wait_for("backs on every card", paused)
        text = dark_columns(shot, clock)
        check(text and len(text) < len(running),
              f"the clock panel did not change to the shorter pause text ({len(text)} columns of "
              f"text, the clock had {len(running)})")
        still = shot.region(clock)
        time.sleep(1.2)
        check(session.shot().region(clock) == still, "the clock ran on during the pause")

        session.key("F5")
        wait_for("the faces again", lambda: table.white_share(session.shot(), WASTE) > FACE_SHARE)
        session.key("alt+F4")
        game.wait_exit()
    print("PASS: deal, stock and pause show on the screen")


main()
