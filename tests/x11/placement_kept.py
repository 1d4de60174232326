#!/usr/bin/env python3
"""The window's rectangle, frame included, comes back exactly where it was stored on every start:
on the first two runs, which ask for the language before the main window shows, and over
several further starts with a deal in between. The closing writes the same rectangle back.

Usage: placement_kept.py path/to/brenmoor [starts]   (starts: runs after the first two, 3)"""

import sys

from x11session import (Session, binary_from_arguments, check, read_store, stored_rect,
                        write_store)

DEFAULT_RECT = (5, 20, 730, 440)
STORED_RECT = (20, 20, 900, 600)


def one_run(session, home, expected, run, language_dialog):
    game = session.start(home)
    if language_dialog:
        dialog = game.wait_window("Select Language")
        check(game.window_named("Brenmoor") is None,
              f"run {run}: the main window showed before the language was chosen")
        session.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=False)
        session.key("Return")
    main = game.wait_window("Brenmoor")
    game.wait_alone(main)
    shown = session.outer_rect(main)
    check(shown == expected, f"run {run}: the window came up at {shown}, not at {expected}")
    session.key("F2")
    game.answer_name(main)
    # The deal's own repaint is the last thing that could move the window; a frame the window
    # manager reports late shows by now.
    session.shot()
    shown = session.outer_rect(main)
    check(shown == expected, f"run {run}: after a deal the window is at {shown}, not {expected}")
    session.key("alt+F4")
    game.wait_exit()
    stored = stored_rect(home)
    check(stored == expected, f"run {run}: closing stored {stored}, not {expected}")


def main():
    binary = binary_from_arguments()
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    with Session(binary) as session:
        home = session.config_home("placement")
        for run in (1, 2):
            one_run(session, home, DEFAULT_RECT, run, language_dialog=True)
        check(read_store(home)["Format"]["FrstHlp"] == "2", "the run counter did not reach 2")

        left, top, width, height = STORED_RECT
        store = read_store(home)
        store["Form"] = {"Left": left, "Top": top, "Width": width, "Height": height}
        write_store(home, store)
        for run in range(3, 3 + starts):
            one_run(session, home, STORED_RECT, run, language_dialog=False)
    print(f"PASS: the stored rectangle held over {2 + starts} starts")


main()
