#!/usr/bin/env python3
"""At a scale factor of 2 a 1024 x 768 screen is 512 x 384 in the program's pixels, too small for
the stored (default) window: it comes up shrunk into the screen, frame, menu and status bar all
on it, and the rectangle it stores fits the screen as well.

Usage: scale_two.py path/to/brenmoor"""

from x11session import (GREEN, SCREEN, Session, binary_from_arguments, check, stored_rect,
                        write_store)


def inside(rect, width, height):
    x, y, w, h = rect
    return x >= 0 and y >= 0 and x + w <= width and y + h <= height


def main():
    binary = binary_from_arguments()
    with Session(binary) as session:
        home = session.config_home("scale")
        write_store(home, {"Format": {"FrstHlp": 2}})
        game = session.start(home, QT_SCALE_FACTOR="2")
        main_window = game.wait_window("Brenmoor")
        game.wait_alone(main_window)
        outer = session.outer_rect(main_window)
        check(inside(outer, *SCREEN), f"the window {outer} reaches beyond the screen {SCREEN}")

        # The status bar is the last thing in the window: below the table, not table green.
        x, y, w, h = session.client_rect(main_window)
        shot = session.shot()
        status = [shot.pixel(x + w // 2, y + h - 1 - row) for row in range(8)]
        check(all(pixel != GREEN for pixel in status), "no status bar at the window's bottom")
        check(any(shot.pixel(x + w // 2, y + h // 2 + row) == GREEN for row in range(-20, 20)),
              "no table in the middle of the window")

        session.key("alt+F4")
        game.wait_exit()
        stored = stored_rect(home)
        check(inside(stored, SCREEN[0] // 2, SCREEN[1] // 2),
              f"the stored rectangle {stored} does not fit the screen of 512 x 384")
    print(f"PASS: at scale 2 the window {outer} fits the screen")


main()
