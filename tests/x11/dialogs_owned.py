#!/usr/bin/env python3
"""The dialogs as the window manager sees them. Each dialog belongs to the main window
(WM_TRANSIENT_FOR), can be closed but not maximised (_NET_WM_ALLOWED_ACTIONS) and stands, frame
included, exactly where its placement rule puts it on its first showing: the victory greeting
too, once over the game and once kept off the screen's bottom edge. openbox keeps a minimise
action for every dialog and utility window whatever the window asks (its size hints, its Motif
functions, its owner), so minimising a dialog must take the game along with it rather than
leave the game blocked behind nothing. A help window opened from
the options dialog takes a click, the wheel and its close box while the dialog stays open.

Usage: dialogs_owned.py path/to/brenmoor"""

from x11session import (MARGIN, SCREEN, Session, binary_from_arguments, centerwindow, check,
                        fail, wait_for, write_store)

def centerform(owner, size):
    """The winners' rule: halves truncated each, 4 pixels inside an edge crossed."""
    def along(start, extent, own, screen):
        at = start + extent // 2 - own // 2
        if screen < at + own:
            return screen - own - 4
        if at < 0:
            return 4
        return at
    return (along(owner[0], owner[2], size[0], SCREEN[0]),
            along(owner[1], owner[3], size[1], SCREEN[1]))


def help_place(game, size):
    """Where the help window opens: beside the game on its right, or on its left, or over its
    right edge; its top level with the game's, and wholly on the screen."""
    def clamp(value, low, high):
        return max(low, min(value, high))
    top = clamp(game[1], 0, max(0, SCREEN[1] - size[1]))
    if game[0] + game[2] + size[0] <= SCREEN[0]:
        return (game[0] + game[2], top)
    if game[0] - size[0] >= 0:
        return (game[0] - size[0], top)
    return (clamp(game[0] + game[2] - size[0], 0, max(0, SCREEN[0] - size[0])), top)


def allowed_actions(session, window):
    text = session.run(["xprop", "-id", str(window), "_NET_WM_ALLOWED_ACTIONS"], check=False)
    return {a.strip() for a in text.partition("=")[2].split(",") if a.strip()}


def transient_for(session, window):
    text = session.run(["xprop", "-id", str(window), "WM_TRANSIENT_FOR"], check=False)
    return int(text.split("#")[1], 16) if "#" in text else None


def check_framed(session, main, dialog, title, rule):
    """The dialog's first showing as the window manager framed it; gives its outer rectangle."""
    # The window manager has framed the dialog once it reports the frame.
    wait_for(f"the frame of '{title}'", lambda: session.frame_extents(dialog))
    session.shot()
    shown = session.outer_rect(dialog)
    expected = rule(session.outer_rect(main), shown[2:])
    check(abs(shown[0] - expected[0]) <= 1 and abs(shown[1] - expected[1]) <= 1,
          f"'{title}' first showed at {shown[:2]}, not at {expected}")
    check(transient_for(session, dialog) == main, f"'{title}' is not the main window's dialog")
    actions = allowed_actions(session, dialog)
    check("_NET_WM_ACTION_CLOSE" in actions, f"'{title}' cannot be closed: {sorted(actions)}")
    for action in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                   "_NET_WM_ACTION_RESIZE"):
        check(action not in actions, f"'{title}' allows {action}")
    return shown


def check_dialog(session, game, main, title, rule, open_keys, close_keys):
    session.key(*open_keys)
    dialog = game.wait_window(title)
    check_framed(session, main, dialog, title, rule)
    session.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=False)
    session.key(*close_keys)
    game.wait_alone(main)


VICTORY_CLIENT = (353, 108)


def victory_on_change_of_player(session, game, main):
    """A new player: the result of the run so far enters the empty winners table, greeted by
    the victory dialog, shown in the winners table, and then the new player's name is asked.
    Gives the victory dialog's outer rectangle at its first showing."""
    # A result worth a place: one stock card turned (-5), then three table cards played as the
    # test switch allows (1 + 2 + 3), each while the switch's keys are held anew; the keys are
    # taken in the order they come.
    session.key("d", "Home")
    for _ in range(3):
        session.run(["xdotool", "keydown", "ctrl+alt+shift+s", "key", "Return",
                     "keyup", "ctrl+alt+shift+s"])
    # New player, counted from the Game menu's top, where the menu opens on New game: pause, new
    # player.
    session.key("alt+g", *["Down"] * 2, "Return")
    question = game.wait_window("Game is not completed")
    session.run(["xdotool", "windowactivate", "--sync", str(question)], check=False)
    session.key("Return")
    # Its title is typed out letter by letter, so the greeting is known by its size.
    victory = wait_for("the victory dialog", lambda: next(
        (w for w in game.windows() if w != main and session.client_rect(w)[2:] == VICTORY_CLIENT),
        None))
    shown = check_framed(session, main, victory, "victory", centerwindow)
    session.run(["xdotool", "windowactivate", "--sync", str(victory)], check=False)
    session.key("space")
    winners = game.wait_window("Winners")
    session.run(["xdotool", "windowactivate", "--sync", str(winners)], check=False)
    session.key("Escape")
    game.answer_name(main)
    return shown


def victory_by_the_bottom_edge(session):
    """The game stands so low that the greeting centred over it would cross the screen's bottom
    edge: it stays 10 pixels inside it from its first showing on."""
    home = session.config_home("victory-low")
    write_store(home, {"Format": {"FrstHlp": 2, "Language": 2},
                       "Form": {"Left": 150, "Top": 560, "Width": 730, "Height": 300}})
    game = session.start(home)
    main_window = game.wait_window("Brenmoor")
    game.wait_alone(main_window)
    session.key("F2")
    game.answer_name(main_window)
    shown = victory_on_change_of_player(session, game, main_window)
    check(shown[1] + shown[3] == SCREEN[1] - MARGIN,
          f"the victory dialog at {shown} does not stand {MARGIN} pixels above the screen's "
          "bottom edge")
    session.key("alt+F4")
    game.wait_exit()


def hidden(session, window):
    return "_NET_WM_STATE_HIDDEN" in session.run(["xprop", "-id", str(window), "_NET_WM_STATE"],
                                                 check=False)


def minimised_with_the_game(session, game, main):
    session.key("alt+f", "o")
    options = game.wait_window("Options")
    wait_for("the frame of the options", lambda: session.frame_extents(options))
    session.run(["xdotool", "windowminimize", "--sync", str(options)], check=False)
    wait_for("the game to go with its minimised dialog", lambda: hidden(session, main))
    session.run(["xdotool", "windowactivate", "--sync", str(main)], check=False)
    wait_for("the dialog to come back with the game", lambda: not hidden(session, options))
    session.run(["xdotool", "windowactivate", "--sync", str(options)], check=False)
    session.key("Escape")
    game.wait_alone(main)


def help_beside_options(session, game, main):
    session.key("alt+f", "o")
    options = game.wait_window("Options")
    session.run(["xdotool", "windowactivate", "--sync", str(options)], check=False)
    session.key("F1")
    helper = game.wait_window("Brenmoor help")
    wait_for("the help window's frame", lambda: session.frame_extents(helper))
    x, y, w, h = session.outer_rect(helper)
    check(x >= 0 and y >= 0 and x + w <= SCREEN[0] and y + h <= SCREEN[1],
          f"the help window at {(x, y, w, h)} is not wholly on the screen")
    expected = help_place(session.outer_rect(main), (w, h))
    check(abs(x - expected[0]) <= 1 and abs(y - expected[1]) <= 1,
          f"the help window opened at {(x, y)}, not at {expected} by the game")
    cx, cy, cw, ch = session.client_rect(helper)

    session.click(cx + cw // 2, cy + ch // 2)
    wait_for("the help window to take the click", lambda: session.run(
        ["xdotool", "getwindowfocus"]).strip() == str(helper))

    def text_area():
        return session.shot().region((cx + 4, cy + 4, cw - 24, ch - 8))
    before = text_area()
    session.run(["xdotool", "click", "--repeat", "5", "5"])
    wait_for("the wheel to scroll the help", lambda: text_area() != before)

    left, right, top, bottom = session.frame_extents(helper)
    # openbox puts the close box at the title bar's right end.
    session.click(x + w - right - 10, y + top // 2)
    wait_for("the close box to close the help", lambda: game.window_named("Brenmoor help") is None)
    check(game.window_named("Options") is not None, "the options dialog closed with the help")
    session.run(["xdotool", "windowactivate", "--sync", str(options)], check=False)
    session.key("Escape")
    game.wait_alone(main)


def main():
    binary = binary_from_arguments()
    with Session(binary) as session:
        home = session.config_home("dialogs")
        write_store(home, {"Format": {"FrstHlp": 2, "Language": 2}})
        game = session.start(home)
        main_window = game.wait_window("Brenmoor")
        game.wait_alone(main_window)

        check_dialog(session, game, main_window, "New player", centerwindow, ["F2"], ["Return"])
        table = [
            ("Options", centerwindow, ["alt+f", "o"], ["Escape"]),
            ("Change deck", centerwindow, ["alt+f", "d"], ["Escape"]),
            ("Winners", centerform, ["F9"], ["Escape"]),
            ("About Brenmoor", centerwindow, ["F12"], ["Return"]),
        ]
        for title, rule, open_keys, close_keys in table:
            check_dialog(session, game, main_window, title, rule, open_keys, close_keys)
        victory_on_change_of_player(session, game, main_window)
        minimised_with_the_game(session, game, main_window)
        help_beside_options(session, game, main_window)
        session.key("alt+F4")
        game.wait_exit()
        victory_by_the_bottom_edge(session)
    print("PASS: the dialogs belong to the game, close but never maximise, first show in place "
          "(the victory greeting by the screen's bottom edge too) and minimise with it; help "
          "stays usable beside the options")


main()
