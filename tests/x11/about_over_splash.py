#!/usr/bin/env python3
"""F12 while the start-up splash is still up turns the splash into the about box where it
stands: the box then stands, frame included, centred over the main window as the dialogs' rule
puts it, exactly where the same box opened later stands, and it goes by itself when the
splash's two seconds are over. In both languages.

Usage: about_over_splash.py path/to/brenmoor [folder for screenshots]"""

import os
import time

from x11session import centerwindow, check, fail, run_per_language, wait_for, write_store

# The splash's life; F12 must come well inside it.
SPLASH_SECONDS = 2.0
TITLES = {1: ("Бренмур", "О программе"), 2: ("Brenmoor", "About Brenmoor")}


def framed_rect(session, window, what):
    wait_for(f"the frame of {what}", lambda: session.frame_extents(window))
    # The window manager may move the window once more as it frames it.
    time.sleep(0.3)
    return session.outer_rect(window)


def start_with_f12_over_splash(session, home, main_title, about_title):
    """Starts the game and presses F12 while the splash is up; a machine too busy to do that in
    time gets another start or two. Gives the game, its main window and the splash."""
    for _ in range(3):
        game = session.start(home)
        main = game.wait_window(main_title)
        splash = game.wait_window(about_title)
        started = time.monotonic()
        wait_for("the main window to take the focus",
                 lambda: session.run(["xdotool", "getwindowfocus"]).strip() == str(main))
        if time.monotonic() - started < SPLASH_SECONDS / 2:
            session.key("F12")
            if time.monotonic() - started < SPLASH_SECONDS / 2:
                return game, main, splash
        game.kill()
    fail("F12 never came while the splash was up")


def one_language(session, language, keep):
    main_title, about_title = TITLES[language]
    home = session.config_home(f"about-{language}")
    write_store(home, {"Format": {"FrstHlp": 2, "Language": language}})
    game, main, splash = start_with_f12_over_splash(session, home, main_title, about_title)
    first = framed_rect(session, splash, "the about box over the splash")
    session.shot(keep and os.path.join(keep, f"about-over-splash-{language}.ppm"))
    owner = session.outer_rect(main)
    expected = centerwindow(owner, first[2:])
    check(first[:2] == expected,
          f"the about box opened over the splash stands at {first[:2]}, not at {expected} "
          f"centred over the main window at {owner}")
    wait_for("the about box to go with the splash", lambda: game.window_named(about_title) is None)

    session.run(["xdotool", "windowactivate", "--sync", str(main)], check=False)
    session.key("F12")
    about = game.wait_window(about_title)
    later = framed_rect(session, about, "the about box opened later")
    session.shot(keep and os.path.join(keep, f"about-later-{language}.ppm"))
    check(later == first,
          f"the about box opened later stands at {later}, the one over the splash at {first}")
    session.run(["xdotool", "windowactivate", "--sync", str(about)], check=False)
    session.key("Return")
    game.wait_alone(main)
    session.key("alt+F4")
    game.wait_exit()


run_per_language(one_language, (2, 1),
                 "the about box opened over the splash stands centred over the game, where it "
                 "stands when opened later, in both languages")
