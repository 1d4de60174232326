"""The game on a Wayland desktop with no X server: it starts there by itself, says nothing on its
way, shows the splash and its dialogs over the main window and ends when its window is closed,
every time (Qt's Wayland plugin can hang in its teardown once the window has gone).

The desktop is sway on its headless backend, driven through its IPC (swaymsg: the windows and
their places, closing a window) and the virtual keyboard (wtype). sway refuses to run as root, so
as root both sway and the game run as the user `nobody`. Exits with SKIP (77) where sway cannot
be started."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
from x11session import PATIENCE, fail, skip, wait_for  # noqa: E402

RUNS = 20
APP_ID = "org.halvorix.Brenmoor"
RETURNING_PLAYER = "[Format]\nFrstHlp=2\nLanguage=2\n"


def inside(inner, outer):
    return (outer["x"] <= inner["x"] and outer["y"] <= inner["y"]
            and inner["x"] + inner["width"] <= outer["x"] + outer["width"]
            and inner["y"] + inner["height"] <= outer["y"] + outer["height"])


class Desktop:
    def __init__(self, binary):
        self.binary = os.path.abspath(binary)
        self.folder = tempfile.mkdtemp(prefix="brenmoor-wayland-")
        os.chmod(self.folder, 0o755)
        self.as_user = []
        if os.geteuid() == 0:
            if shutil.which("runuser") is None:
                skip("as root, sway needs runuser to run as another user")
            self.as_user = ["runuser", "-u", "nobody", "--"]
            # The build may lie in a folder that nobody cannot enter (root's home); the program
            # carries all its files, so a copy runs the same.
            self.binary = shutil.copy(self.binary, self.folder)

    def __enter__(self):
        for tool in ("sway", "swaymsg", "wtype"):
            if shutil.which(tool) is None:
                skip(f"{tool} is not installed, so no Wayland desktop can be started here")
        runtime = self.own_folder("runtime", 0o700)
        config = os.path.join(self.folder, "sway.conf")
        with open(config, "w") as text:
            text.write("output HEADLESS-1 resolution 1024x768\n")
        self.env = {name: value for name, value in os.environ.items()
                    if name not in ("DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
        self.env.update(XDG_RUNTIME_DIR=runtime)
        sway_env = dict(self.env, WLR_BACKENDS="headless", WLR_RENDERER="pixman",
                        WLR_LIBINPUT_NO_DEVICES="1")
        self.sway = subprocess.Popen(self.as_user + ["sway", "-c", config], env=sway_env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            socket = self.wait_socket(runtime)
        except TimeoutError:
            self.__exit__()
            skip("sway could not start a headless desktop")
        self.env.update(WAYLAND_DISPLAY=socket[0], SWAYSOCK=os.path.join(runtime, socket[1]))
        return self

    def wait_socket(self, runtime):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline and self.sway.poll() is None:
            names = os.listdir(runtime)
            wayland = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            ipc = [n for n in names if n.startswith("sway-ipc")]
            if wayland and ipc:
                return wayland[0], ipc[0]
            time.sleep(0.05)
        raise TimeoutError

    def own_folder(self, name, mode):
        path = os.path.join(self.folder, name)
        os.mkdir(path, mode)
        if self.as_user:
            shutil.chown(path, "nobody")
        return path

    def __exit__(self, *exc):
        self.sway.terminate()
        try:
            self.sway.wait(5)
        except subprocess.TimeoutExpired:
            self.sway.kill()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def run(self, command):
        result = subprocess.run(self.as_user + command, env=self.env, capture_output=True,
                                text=True)
        if result.returncode != 0:
            fail(f"{' '.join(command)}: {result.stderr.strip()}")
        return result.stdout

    def key(self, name):
        # With no keyboard of its own, the desktop gains one only when wtype makes its virtual
        # keyboard; the game has to bind it before a key comes, or the key is lost.
        self.run(["wtype", "-s", "500", "-k", name])

    def windows(self, focused=False):
        """The game's windows on the desktop (or the one with the keyboard): title → rectangle."""
        found = {}

        def walk(node):
            if node.get("app_id") == APP_ID and (node.get("focused") or not focused):
                found[node.get("name")] = node["rect"]
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)

        walk(json.loads(self.run(["swaymsg", "-r", "-t", "get_tree"])))
        return found

    def start_game(self, number):
        config = self.own_folder(f"config{number}", 0o755)
        store = os.path.join(config, "Halvorix")
        os.mkdir(store)
        with open(os.path.join(store, "Brenmoor.conf"), "w") as text:
            text.write(RETURNING_PLAYER)
        if self.as_user:
            for path in (store, os.path.join(store, "Brenmoor.conf")):
                shutil.chown(path, "nobody")
        env = dict(self.env, XDG_CONFIG_HOME=config)
        env.pop("SWAYSOCK")
        # A group of its own, so that a game that hangs is ended with runuser in front of it.
        return subprocess.Popen(self.as_user + [self.binary], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, start_new_session=True)


def check_placed_over(desktop, title):
    shown = wait_for(f"the window '{title}'", lambda: (lambda w: title in w and w)(
        desktop.windows()))
    if not inside(shown[title], shown["Brenmoor"]):
        fail(f"'{title}' at {shown[title]} does not stand over the main window at "
             f"{shown['Brenmoor']}")


def play_a_deal(desktop, check_places):
    if check_places:
        check_placed_over(desktop, "About Brenmoor")
    wait_for("the splash to go", lambda: len(desktop.windows()) == 1)
    wait_for("the main window to take the keyboard",
             lambda: "Brenmoor" in desktop.windows(focused=True))
    desktop.key("F2")
    if check_places:
        check_placed_over(desktop, "New player")
    else:
        wait_for("the name dialog", lambda: "New player" in desktop.windows())
    desktop.key("Return")
    wait_for("the name dialog to go", lambda: len(desktop.windows()) == 1)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: native_session.py <brenmoor>")
    with Desktop(sys.argv[1]) as desktop:
        for number in range(1, RUNS + 1):
            game = desktop.start_game(number)
            try:
                wait_for("the main window", lambda: "Brenmoor" in desktop.windows())
                # Every other start is closed at once, with the splash still up; the others
                # after a deal, whose end writes the statistics.
                if number % 2 == 1:
                    play_a_deal(desktop, check_places=number == 1)
                desktop.run(["swaymsg", f'[app_id="{APP_ID}" title="^Brenmoor$"] kill'])
                try:
                    game.wait(PATIENCE)
                except subprocess.TimeoutExpired:
                    fail(f"start {number}: the game was still running {PATIENCE:.0f} s after "
                         "its window was closed")
                said = game.stdout.read().decode(errors="replace").strip()
                if game.returncode != 0:
                    fail(f"start {number}: the game ended with {game.returncode}: {said}")
                if said:
                    fail(f"start {number}: the game printed: {said}")
            finally:
                if game.poll() is None:
                    os.killpg(game.pid, signal.SIGKILL)
                    game.wait()
        print(f"PASS: {RUNS} starts on Wayland, each ended by closing its window")


if __name__ == "__main__":
    main()
