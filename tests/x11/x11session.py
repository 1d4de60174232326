"""A private X server with the openbox window manager, the game started on it, and the ways a
player reaches it: keys and clicks through XTest (xdotool), geometry as the window manager shows
it, screenshots, and the settings file the game writes.

Every game runs with its own empty XDG_CONFIG_HOME, so no test ever reads or writes a real
user's settings. A test exits with SKIP (77) only when no X server can be started at all."""

import configparser
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77
SCREEN = (1024, 768)
# How long anything the game or the window manager does may take on a loaded machine.
PATIENCE = 20.0

GREEN = (0, 128, 0)
WHITE = (255, 255, 255)
# How far a small dialog stays inside the screen's edges.
MARGIN = 10


def skip(reason):
    print(f"SKIP: {reason}")
    sys.exit(SKIP)


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


def centerwindow(owner, size):
    """The dialogs' rule: centred over the owner (halves truncated toward zero), then kept 10
    pixels inside the screen, left and top edges first."""
    def along(start, extent, own, screen):
        at = start + int((extent - own) / 2)
        if at < MARGIN:
            return MARGIN
        if at + own + MARGIN > screen:
            return screen - own - MARGIN
        return at
    return (along(owner[0], owner[2], size[0], SCREEN[0]),
            along(owner[1], owner[3], size[1], SCREEN[1]))


def wait_for(what, probe, patience=PATIENCE):
    """Polls `probe` until it gives something true and returns that; fails after `patience`."""
    deadline = time.monotonic() + patience
    while True:
        result = probe()
        if result:
            return result
        if time.monotonic() > deadline:
            fail(f"timed out waiting for {what}")
        time.sleep(0.05)


class Shot:
    """A screenshot of the whole screen, as rows of RGB pixels."""

    def __init__(self, ppm):
        fields = []
        at = 0
        while len(fields) < 4:
            while ppm[at:at + 1].isspace():
                at += 1
            if ppm[at:at + 1] == b"#":
                at = ppm.index(b"\n", at)
                continue
            end = at
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[at:end])
            at = end
        check(fields[0] == b"P6" and fields[3] == b"255", "the screenshot is no 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[at + 1:]

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def count(self, rect, wanted):
        """How many pixels inside rect (x, y, w, h) satisfy `wanted`."""
        x0, y0, w, h = rect
        return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w)
                   if wanted(self.pixel(x, y)))

    def region(self, rect):
        x0, y0, w, h = rect
        return [self.data[3 * (y * self.width + x0):3 * (y * self.width + x0 + w)]
                for y in range(y0, y0 + h)]


class Game:
    """One run of the game on the session's display."""

    def __init__(self, session, env):
        self.session = session
        self.process = subprocess.Popen([session.binary], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)

    def windows(self):
        """The game's mapped top-level windows, as X window ids."""
        found = self.session.run(["xdotool", "search", "--onlyvisible", "--pid",
                                  str(self.process.pid)], check=False)
        return [int(w) for w in found.split()]

    def window_named(self, title):
        for window in self.windows():
            if self.session.title(window) == title:
                return window
        return None

    def wait_window(self, title):
        return wait_for(f"the window '{title}'", lambda: self.window_named(title))

    def wait_alone(self, main):
        """Waits until the main window is the game's only window on screen (a start-up splash
        may show for a while) and has the input focus."""
        wait_for("the other windows to go", lambda: self.windows() == [main])
        self.session.run(["xdotool", "windowactivate", "--sync", str(main)], check=False)
        wait_for("the main window to take the focus",
                 lambda: self.session.run(["xdotool", "getwindowfocus"]).strip() == str(main))

    def answer_name(self, main):
        """The first deal of a run asks for the player's name: takes the name offered."""
        dialog = self.wait_window("New player")
        self.session.run(["xdotool", "windowactivate", "--sync", str(dialog)], check=False)
        self.session.key("Return")
        self.wait_alone(main)

    def close_by_keys(self, main):
        """Alt+F4, and again should the window manager miss it: xdotool gives each Cyrillic letter
        a key code of its own while it types it, and openbox, which takes its keys anew after every
        such change, may miss a key that comes meanwhile."""
        for _ in range(3):
            self.wait_alone(main)
            self.session.key("alt+F4")
            try:
                self.process.wait(5)
                break
            except subprocess.TimeoutExpired:
                pass
        self.wait_exit()

    def wait_exit(self):
        try:
            self.process.wait(PATIENCE)
        except subprocess.TimeoutExpired:
            fail("the game did not end")
        check(self.process.returncode == 0,
              f"the game ended with {self.process.returncode}: {self.process.stderr.read()}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Session:
    """Xvfb on a display of its own choice plus openbox; ends both when it ends."""

    def __init__(self, binary):
        self.binary = binary
        self.processes = []
        self.games = []
        self.folder = tempfile.mkdtemp(prefix="brenmoor-x11-")

    def __enter__(self):
        for tool in ("Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "import"):
            if shutil.which(tool) is None:
                skip(f"{tool} is not installed, so no X server can be started here")
        self.start_server()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_SCALE_FACTOR", None)
        # openbox with its system-wide defaults, whatever the user running the tests set up.
        openbox_env = dict(self.env, XDG_CONFIG_HOME=self.config_home("openbox-config"))
        self.processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=openbox_env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        wait_for("openbox", lambda: "window id" in self.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False))
        return self

    def start_server(self):
        # The server picks a free display itself and names it on the pipe, so tests running at
        # the same time never meet.
        read_end, write_end = os.pipe()
        width, height = SCREEN
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.processes.append(server)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            skip("Xvfb could not start an X server")
        self.display = f":{number}"

    def __exit__(self, *exc):
        for game in self.games:
            game.kill()
        for process in reversed(self.processes):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            fail(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def config_home(self, name):
        """An empty settings folder for a run."""
        path = os.path.join(self.folder, name)
        os.makedirs(path, exist_ok=True)
        return path

    def start(self, config_home, **extra_env):
        env = dict(self.env, XDG_CONFIG_HOME=config_home, QT_QPA_PLATFORM="xcb", **extra_env)
        game = Game(self, env)
        self.games.append(game)
        return game

    def title(self, window):
        return self.run(["xdotool", "getwindowname", str(window)], check=False).strip()

    def frame_extents(self, window):
        """The window manager's frame around a window as (left, right, top, bottom)."""
        text = self.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], check=False)
        if "=" not in text:
            return None
        return tuple(int(v) for v in text.split("=")[1].split(","))

    def client_rect(self, window):
        """The window's own area (x, y, width, height) in screen coordinates."""
        info = {}
        for line in self.run(["xwininfo", "-id", str(window)]).splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def outer_rect(self, window):
        """The window's rectangle, frame included, as the player sees it on screen."""
        left, right, top, bottom = self.frame_extents(window) or (0, 0, 0, 0)
        x, y, w, h = self.client_rect(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def key(self, *keys):
        self.run(["xdotool", "key", "--delay", "30", *keys])

    def click(self, x, y):
        self.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"])

    def shot(self, keep_as=None):
        ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                             capture_output=True, check=True).stdout
        if keep_as:
            with open(keep_as, "wb") as file:
                file.write(ppm)
        return Shot(ppm)


def write_store(config_home, sections):
    """Writes the settings file from a mapping of sections to mappings of values."""
    folder = os.path.join(config_home, "Halvorix")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "Brenmoor.conf"), "w") as file:
        for section, values in sections.items():
            if section == configparser.DEFAULTSECT:
                continue
            file.write(f"[{section}]\n")
            for name, value in values.items():
                file.write(f"{name}={value}\n")


def read_store(config_home):
    store = configparser.ConfigParser(interpolation=None)
    store.optionxform = str
    store.read(os.path.join(config_home, "Halvorix", "Brenmoor.conf"))
    return store


def stored_rect(config_home):
    store = read_store(config_home)
    check(store.has_section("Form"), "the store holds no window rectangle")
    form = store["Form"]
    return (int(form["Left"]), int(form["Top"]), int(form["Width"]), int(form["Height"]))


# The table panel's size; it lies centred in the green client area.
PANEL = (743, 357)


def panel_origin(shot, client):
    """The table panel, centred in the green client area as the main window places it."""
    x0, y0, w, h = client
    column = x0 + w // 2
    green = [y for y in range(y0, y0 + h) if shot.pixel(column, y) == GREEN]
    check(green, "no green table in the main window")
    top, height = green[0], green[-1] - green[0] + 1
    return (x0 + int((w - PANEL[0]) / 2), top + (int((height - PANEL[1]) / 2)
                                                 if height >= PANEL[1] else 0))


def binary_from_arguments():
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        fail("usage: <test> path/to/brenmoor")
    return os.path.abspath(sys.argv[1])


def run_per_language(one_language, languages, passed):
    """Calls one_language(session, language, keep) for each language on one X server, keep
    being the folder for screenshots named after the binary (or None), and reports `passed`."""
    binary = binary_from_arguments()
    keep = sys.argv[2] if len(sys.argv) > 2 else None
    with Session(binary) as session:
        for language in languages:
            one_language(session, language, keep)
    print(f"PASS: {passed}")
