#!/usr/bin/env python3
"""F12 while the start-up splash is still up turns the splash into the about box where it
stands: the box then stands, frame included, centred over the main window as the dialogs' rule
puts it, exactly where the same box opened later stands, and it goes by itself when the
splash's two seconds are over. In both languages.

Usage: about_over_splash.py path/to/brenmoor [folder for screenshots]"""

import os
import time

from x11session import centerwindow, check, fail, run_per_language, wait_for, write_store

# The splash's life.
SPLASH_SECONDS = 2.0
# How long a framed box may take to come to rest.
SETTLE_SECONDS = 1.0
TITLES = {1: ("Бренмур", "О программе"), 2: ("Brenmoor", "About Brenmoor")}
# The main window's stored place, frame included.
MAIN_RECT = (120, 90, 730, 440)


def framed_about_box(session, game, title, settled):
    """The about box as the window manager framed it: its window and outer rectangle once it
    stands still where `settled` wants it, or as it stands after a while. The window manager may
    move a window once more as it frames it, later on a busy machine."""
    about = wait_for(f"the framed '{title}'", lambda: next(
        (w for w in [game.window_named(title)] if w and session.frame_extents(w)), None))
    rect = session.outer_rect(about)
    deadline = time.monotonic() + SETTLE_SECONDS
    while time.monotonic() < deadline and game.window_named(title) is not None:
        time.sleep(0.1)
        now = session.outer_rect(about)
        if now == rect and settled(now):
            break
        rect = now
    return about, rect


def goes_by_itself(game, title):
    """Whether the about box goes within the splash's time, as it does over the splash."""
    deadline = time.monotonic() + SPLASH_SECONDS + 1
    while time.monotonic() < deadline:
        if game.window_named(title) is None:
            return True
        time.sleep(0.05)
    return False


def f12_over_splash(session, home, main_title, about_title, shot):
    """Starts the game and presses F12 as soon as its main window stands in its place and has
    the focus, while the splash is up. A machine too busy to answer F12 within the splash's time
    opens the modal box instead, which stays: it gets another start or two. Gives the game, its
    main window and the framed rectangle of the box over the splash."""
    for _ in range(3):
        game = session.start(home)
        main = game.wait_window(main_title)
        game.wait_window(about_title)
        # The window manager puts the main window where it likes at first; the game then moves
        # it to its stored place.
        wait_for("the main window in its place", lambda: session.frame_extents(main) and
                 session.outer_rect(main) == MAIN_RECT)
        wait_for("the main window to take the focus",
                 lambda: session.run(["xdotool", "getwindowfocus"]).strip() == str(main))
        session.key("F12")
        owner = session.outer_rect(main)
        _, shown = framed_about_box(
            session, game, about_title,
            lambda rect: rect[:2] == centerwindow(owner, rect[2:]))
        session.shot(shot)
        if goes_by_itself(game, about_title):
            return game, main, shown
        game.kill()
    fail("F12 never came while the splash was up")


def one_language(session, language, keep):
    main_title, about_title = TITLES[language]
    home = session.config_home(f"about-{language}")
    left, top, width, height = MAIN_RECT
    write_store(home, {"Format": {"FrstHlp": 2, "Language": language},
                       "Form": {"Left": left, "Top": top, "Width": width, "Height": height}})
    game, main, first = f12_over_splash(
        session, home, main_title, about_title,
        keep and os.path.join(keep, f"about-over-splash-{language}.ppm"))
    owner = session.outer_rect(main)
    expected = centerwindow(owner, first[2:])
    check(first[:2] == expected,
          f"the about box opened over the splash stood at {first[:2]}, not at {expected} "
          f"centred over the main window at {owner}")

    session.run(["xdotool", "windowactivate", "--sync", str(main)], check=False)
    session.key("F12")
    about, later = framed_about_box(session, game, about_title, lambda rect: rect == first)
    session.shot(keep and os.path.join(keep, f"about-later-{language}.ppm"))
    check(later == first,
          f"the about box opened later stands at {later}, the one over the splash stood at "
          f"{first}")
    session.run(["xdotool", "windowactivate", "--sync", str(about)], check=False)
    session.key("Return")
    game.wait_alone(main)
    session.key("alt+F4")
    game.wait_exit()


run_per_language(one_language, (2, 1),
                 "the about box opened over the splash stands centred over the game, where it "
                 "stands when opened later, in both languages")
