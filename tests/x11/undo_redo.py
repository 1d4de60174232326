#!/usr/bin/env python3
"""Moves taken back and made again, in English and Russian: a stock card turned (D) and a card
played (clicked with the test switch held) are taken back by Ctrl+Z and made again by Ctrl+Y and
Ctrl+Shift+Z, then both by the Game menu's Undo and Redo, chosen by their access keys; each time
the table shows, pixel for pixel, what it showed before or after the move. A run with a move
taken back leaves no result in the winners table when the game closes, while the same play
without one does. Standard scoring keeps the clock from taking points meanwhile.

Usage: undo_redo.py path/to/brenmoor [folder for screenshots]"""

import os

from x11session import (PANEL, WHITE, check, panel_origin, read_store, run_per_language,
                        wait_for, write_store)

# Per language: the main window's and the name dialog's titles, the Game menu's key, the keys
# of its Undo and Redo items, and the name the name dialog offers.
LANGUAGES = {
    2: ("Brenmoor", "New player", "alt+g", "u", "e", "Modest incognoto"),
    1: ("Бренмур", "Новый игрок", "alt+Cyrillic_i", "Cyrillic_te", "Cyrillic_i",
        "Скромный инкогнито"),
}
CARD = (71, 96)
WASTE = (500, 250)
BOTTOM_ROW = [(3 + 74 * k, 130) for k in range(10)]
FACE_SHARE = 0.4
TEST_SWITCH = "ctrl+alt+shift+s"


class Run:
    """One game on the session's display, dealt, with the table panel found on the screen."""

    def __init__(self, session, language, name):
        self.session = session
        self.main_title, self.name_title, self.menu, self.undo, self.redo, self.player = \
            LANGUAGES[language]
        self.home = session.config_home(name)
        write_store(self.home, {"Format": {"FrstHlp": 2, "Language": language, "Score": 1}})
        self.game = session.start(self.home)
        self.main = self.game.wait_window(self.main_title)
        self.game.wait_alone(self.main)
        self.origin = panel_origin(session.shot(), session.client_rect(self.main))
        session.key("F2")
        dialog = self.game.wait_window(self.name_title)
        session.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=False)
        session.key("Return")
        self.game.wait_alone(self.main)
        wait_for("the deal", lambda: self.face_at(BOTTOM_ROW[0]))

    def face_at(self, place):
        rect = (self.origin[0] + place[0], self.origin[1] + place[1], *CARD)
        white = self.session.shot().count(rect, lambda p: p == WHITE)
        return white / (CARD[0] * CARD[1]) > FACE_SHARE

    def table(self, keep=None):
        return self.session.shot(keep).region((*self.origin, *PANEL))

    def wait_table(self, wanted, what):
        wait_for(what, lambda: self.table() == wanted)

    def draw(self):
        self.session.key("d")
        wait_for("a face on the waste", lambda: self.face_at(WASTE))

    def play(self, k):
        x = self.origin[0] + BOTTOM_ROW[k][0] + CARD[0] // 2
        y = self.origin[1] + BOTTOM_ROW[k][1] + CARD[1] - 10
        self.session.run(["xdotool", "mousemove", "--sync", str(x), str(y), "keydown", TEST_SWITCH,
                          "click", "1", "keyup", TEST_SWITCH])
        wait_for("the card to leave its place", lambda: not self.face_at(BOTTOM_ROW[k]))

    def choose(self, item):
        self.session.key(self.menu)
        wait_for("the Game menu to open", lambda: len(self.game.windows()) > 1)
        self.session.key(item)
        self.game.wait_alone(self.main)

    def close(self):
        self.game.close_by_keys(self.main)
        store = read_store(self.home)
        return dict(store["Winners"]) if store.has_section("Winners") else {}


def winner_in(winners):
    return [(winners.get(f"Name{n}"), winners.get(f"Score{n}")) for n in range(1, 6)
            if winners.get(f"Name{n}")]


def one_language(session, language, keep):
    def kept(name):
        return keep and os.path.join(keep, f"undo-{name}-{language}.ppm")

    if language == 2:
        plain = Run(session, language, "undo-none")
        plain.draw()
        for k in range(4):
            plain.play(k)
        check(winner_in(plain.close()) == [(plain.player, "5")],
              "the same play without an undo left no result in the winners table")

    run = Run(session, language, f"undo-{language}")
    dealt = run.table()
    run.draw()
    drawn = run.table(kept("drawn"))
    session.key("ctrl+z")
    run.wait_table(dealt, "Ctrl+Z to take the stock card back")
    session.key("ctrl+y")
    run.wait_table(drawn, "Ctrl+Y to turn the stock card again")

    run.play(0)
    played = run.table(kept("played"))
    session.key("ctrl+z")
    run.wait_table(drawn, "Ctrl+Z to take the played card back")
    run.table(kept("taken-back"))
    session.key("ctrl+shift+z")
    run.wait_table(played, "Ctrl+Shift+Z to play the card again")

    run.choose(run.undo)
    run.wait_table(drawn, "Undo to take the played card back")
    run.choose(run.undo)
    run.wait_table(dealt, "Undo to take the stock card back")
    run.choose(run.redo)
    run.wait_table(drawn, "Redo to turn the stock card again")
    run.choose(run.redo)
    run.wait_table(played, "Redo to play the card again")

    for k in range(1, 4):
        run.play(k)
    session.shot(kept("assisted"))
    check(winner_in(run.close()) == [], "a run with moves taken back entered the winners table")


run_per_language(one_language, LANGUAGES,
                 "a stock card and a played card are taken back and made again by keys and by "
                 "the Game menu, and a run with an undo stays out of the winners table")
