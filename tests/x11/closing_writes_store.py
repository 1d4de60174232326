#!/usr/bin/env python3
"""Both ways of ending the game store the settings and the window's rectangle as the player
left it: the Exit command of the File menu, chosen with the keyboard, and the close box of the
window's frame, clicked. The window is first dragged by its title bar to a new place.

Usage: closing_writes_store.py path/to/brenmoor"""

from x11session import (Session, binary_from_arguments, check, read_store, stored_rect,
                        wait_for, write_store)

FORMAT_VALUES = {"Score", "Cards", "Deck", "Time", "Cursor", "SaveScore", "NewCards",
                 "ShowPopUp", "ShowDialog", "Language", "FrstHlp"}


def drag_title(session, window, by):
    left, top, width, _ = session.outer_rect(window)
    start = (left + width // 2, top + 8)
    session.run(["xdotool", "mousemove", "--sync", str(start[0]), str(start[1]), "mousedown", "1"])
    for step in range(1, 6):
        session.run(["xdotool", "mousemove", "--sync", str(start[0] + by[0] * step // 5),
                     str(start[1] + by[1] * step // 5)])
    session.run(["xdotool", "mouseup", "1"])


def one_run(session, close, how):
    home = session.config_home(how.replace(" ", "-"))
    write_store(home, {"Format": {"FrstHlp": 2, "Deck": 7},
                       "Form": {"Left": 40, "Top": 30, "Width": 760, "Height": 480}})
    game = session.start(home)
    window = game.wait_window("Brenmoor")
    game.wait_alone(window)
    check(session.outer_rect(window) == (40, 30, 760, 480), f"{how}: not at the stored place")
    drag_title(session, window, (120, 70))
    moved = wait_for("the window to move",
                     lambda: (lambda r: r if r[:2] == (160, 100) else None)(
                         session.outer_rect(window)))
    close(session, window)
    game.wait_exit()
    stored = stored_rect(home)
    check(stored == moved, f"{how}: the window was left at {moved}, the store holds {stored}")
    values = read_store(home)["Format"]
    check(set(values) == FORMAT_VALUES, f"{how}: the settings stored are {sorted(values)}")
    check(values["Deck"] == "7", f"{how}: the card back was not stored back")


def exit_command(session, window):
    session.key("alt+f")
    session.key("x")


def close_box(session, window):
    # The close button sits at the right end of openbox's title bar.
    left, top, width, _ = session.outer_rect(window)
    _, _, title, _ = session.frame_extents(window)
    session.click(left + width - 12, top + title // 2)


def main():
    binary = binary_from_arguments()
    with Session(binary) as session:
        one_run(session, exit_command, "exit command")
        one_run(session, close_box, "close box")
    print("PASS: the exit command and the close box both store the settings")


main()
