#!/usr/bin/env python3
"""The Game menu's items answer their access keys, in both languages, while Enter and Space do
nothing before the first deal: Enter and Space leave the empty table as it is and ask for no
name; Alt+G N (Alt+И Н) asks for the name and deals; Alt+G P (Alt+И П) pauses, so that every
face goes behind the back. xdotool types the Cyrillic letters by their keysyms, as a Russian
keyboard layout gives them.

Usage: menu_keys.py path/to/brenmoor [folder for screenshots]"""

import os
import time

from x11session import WHITE, check, run_per_language, wait_for, write_store

# Per language: the main window's and the name dialog's titles, and the keys of the Game menu,
# of its New game item and of its Pause item.
LANGUAGES = {
    2: ("Brenmoor", "New player", "alt+g", "n", "p"),
    1: ("Бренмур", "Новый игрок", "alt+Cyrillic_i", "Cyrillic_en", "Cyrillic_pe"),
}
# Faces are mostly white: a deal's ten faces show some 50 000 white pixels, the backs that hide
# them in the pause about a fifth of that, the empty table none.
FACES_SHOWN = 30000


def table_area(session, main):
    """The client area without the menu bar and the status bar."""
    x, y, w, h = session.client_rect(main)
    return (x, y + 30, w, h - 60)


def white_pixels(session, main, keep=None):
    return session.shot(keep).count(table_area(session, main), lambda p: p == WHITE)


def choose(session, game, menu, item):
    """Opens the menu by its access key and, once it shows, chooses the item by its own."""
    session.key(menu)
    wait_for("the menu to open", lambda: len(game.windows()) > 1)
    session.key(item)


def one_language(session, language, keep):
    main_title, name_title, menu, new_game, pause = LANGUAGES[language]
    home = session.config_home(f"menu-keys-{language}")
    write_store(home, {"Format": {"FrstHlp": 2, "Language": language}})
    game = session.start(home)
    main = game.wait_window(main_title)
    game.wait_alone(main)
    empty = session.shot().region(table_area(session, main))

    session.key("Return", "space", "KP_Enter")
    time.sleep(1.5)
    check(game.window_named(name_title) is None, "Enter before any deal asked for the name")
    check(session.shot(keep and os.path.join(keep, f"enter-before-deal-{language}.ppm"))
          .region(table_area(session, main)) == empty,
          "Enter or Space before any deal changed the table")

    choose(session, game, menu, new_game)
    dialog = game.wait_window(name_title)
    session.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=False)
    session.key("Return")
    game.wait_alone(main)
    wait_for("the deal's faces", lambda: white_pixels(session, main) > FACES_SHOWN)
    faces = white_pixels(session, main, keep and os.path.join(keep, f"dealt-{language}.ppm"))

    choose(session, game, menu, pause)
    wait_for("the pause to hide the faces", lambda: white_pixels(session, main) < faces / 2)
    white_pixels(session, main, keep and os.path.join(keep, f"paused-{language}.ppm"))
    check(game.windows() == [main], "a menu is still open after its item was chosen")
    game.close_by_keys(main)


run_per_language(one_language, LANGUAGES,
                 "Enter and Space do nothing before a deal; the Game menu's access keys deal "
                 "and pause, in English and Russian")
