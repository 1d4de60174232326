#!/usr/bin/env python3
"""A deal played from the keyboard alone: F2 deals (Return takes the offered name), D turns a
stock card onto the waste, Home puts the focus mark on the leftmost bottom card, Return plays it
(the test switch held, so that any card fits) and the mark moves on to its neighbour; two plays
uncover the card above them, and End takes the mark to the stock. Everything is read from the
screen.

Usage: keyboard_play.py path/to/brenmoor [folder for screenshots]"""

import os
import sys

from x11session import (Session, binary_from_arguments, check, panel_origin, wait_for,
                        write_store)

CARD = (71, 96)
STOCK = (250, 250)
WASTE = (500, 250)
BOTTOM_ROW = [(3 + 74 * k, 130) for k in range(10)]
ROW_THREE_FIRST = (40, 90)
WHITE = (255, 255, 255)
MARK = (255, 230, 0)
FACE_SHARE = 0.4
BACK_SHARE = 0.2


class Table:
    def __init__(self, session, origin):
        self.session = session
        self.origin = origin

    def rect(self, place):
        return (self.origin[0] + place[0], self.origin[1] + place[1], *CARD)

    def white_share(self, shot, place):
        rect = self.rect(place)
        return shot.count(rect, lambda p: p == WHITE) / (rect[2] * rect[3])

    def marked(self, shot, place):
        """Whether the mark's light lines run along the card's right and bottom edges, outside
        it (its left edge may lie beyond a narrow window)."""
        x, y, w, h = self.rect(place)
        right = sum(1 for row in range(y, y + h) if shot.pixel(x + w + 1, row) == MARK)
        bottom = sum(1 for column in range(max(x, 0), x + w) if shot.pixel(column, y + h + 1) == MARK)
        return right > h * 0.9 and bottom > (x + w - max(x, 0)) * 0.9

    def wait_marked(self, place, what):
        wait_for(f"the mark around {what}", lambda: self.marked(self.session.shot(), place))


def main():
    binary = binary_from_arguments()
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    with Session(binary) as session:
        home = session.config_home("keys")
        write_store(home, {"Format": {"FrstHlp": 2, "Language": 2}})
        game = session.start(home)
        main_window = game.wait_window("Brenmoor")
        game.wait_alone(main_window)
        client = session.client_rect(main_window)
        table = Table(session, panel_origin(session.shot(), client))

        session.key("F2")
        game.answer_name(main_window)
        wait_for("the deal", lambda: table.white_share(session.shot(), BOTTOM_ROW[0]) > FACE_SHARE)

        session.key("d")
        wait_for("a face on the waste pile",
                 lambda: table.white_share(session.shot(), WASTE) > FACE_SHARE)
        session.key("Home")
        table.wait_marked(BOTTOM_ROW[0], "the leftmost bottom card")

        def play_focused():
            session.run(["xdotool", "keydown", "ctrl+alt+shift+s", "key", "Return",
                         "keyup", "ctrl+alt+shift+s"])

        play_focused()
        table.wait_marked(BOTTOM_ROW[1], "the next bottom card")
        shot = session.shot(keep and os.path.join(keep, "keys-first-play.ppm"))
        check(table.white_share(shot, BOTTOM_ROW[0]) < BACK_SHARE, "the played card is still on the table")
        check(not table.marked(shot, BOTTOM_ROW[0]), "the mark stayed on the played card's place")

        play_focused()
        table.wait_marked(ROW_THREE_FIRST, "the card the two plays uncovered")
        check(table.white_share(session.shot(), ROW_THREE_FIRST) > FACE_SHARE,
              "the uncovered card does not show its face")

        session.key("End")
        table.wait_marked(STOCK, "the stock")
        check(table.white_share(session.shot(), STOCK) < BACK_SHARE, "the stock shows no back")
        session.key("alt+F4")
        game.wait_exit()
    print("PASS: a deal's first moves are played from the keyboard")


main()
