#!/usr/bin/env python3
"""Start-up of the whole game process, from launch to the main window's first painted frame,
against its floor: a bare Qt main window with a menu bar and a status bar.

Both run on a private Xvfb with openbox, interleaved (floor, game, floor, game, ...) so that a
change in the machine's load hits both alike, each with an empty XDG_CONFIG_HOME. The game gets
the settings file of a returning player (past the first two runs, English), so it shows what it
shows on every later start: the main window with its splash, no language question. The probe
library, loaded into both with LD_PRELOAD, reports when each reaches its milestones; the frame is
the first flush of the main window's backing store to the X server.

    tools/startup-bench/run.py [--build build] [--pairs 15] [--stages]
    tools/startup-bench/run.py [--build build] --instructions FOLDER

Prints min, median and max of both, the ratio of the medians, the peak resident memory (VmHWM
at the frame) and the minor page faults up to the frame. With --instructions it runs each once under valgrind's callgrind instead
and prints the instructions each executed up to the frame, a figure the machine's load does not
change; callgrind_annotate reads the profiles it keeps. The build folder must be configured with -DBRENMOOR_BENCHMARKS=ON and have
the targets brenmoor, brenmoor_floor_window and brenmoor_frame_probe built."""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SCREEN = "1024x768x24"
PATIENCE = 30.0
RETURNING_PLAYER = "[Format]\nFrstHlp=2\nLanguage=2\n"
MILESTONES = ("libraries-loaded", "main", "qapplication-begin", "qapplication-end",
              "main-window-show", "other-window-show", "main-window-paint", "frame")


class Display:
    """Xvfb on a free display with openbox on it; both end with the block."""

    def __init__(self):
        self.processes = []

    def __enter__(self):
        for tool in ("Xvfb", "openbox", "xprop"):
            if shutil.which(tool) is None:
                sys.exit(f"{tool} is not installed (./build.sh test installs it)")
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
             "-noreset"], pass_fds=(write_end,), stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            sys.exit("Xvfb could not start an X server")
        self.name = f":{number}"
        self.folder = tempfile.mkdtemp(prefix="brenmoor-startup-")
        env = dict(os.environ, DISPLAY=self.name, XDG_CONFIG_HOME=self.fresh_folder())
        self.processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + PATIENCE
        while "window id" not in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                env=env, capture_output=True, text=True).stdout:
            if time.monotonic() > deadline:
                sys.exit("openbox did not start")
            time.sleep(0.05)
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.folder, ignore_errors=True)
        return False

    def fresh_folder(self):
        return tempfile.mkdtemp(dir=self.folder)


def start_once(display, program, probe, extra_env=None):
    """Runs the program until its first frame; returns its milestones in milliseconds after
    the launch, its peak resident memory in KiB and its minor page faults, then ends it."""
    config = display.fresh_folder()
    os.makedirs(os.path.join(config, "Halvorix"))
    with open(os.path.join(config, "Halvorix", "Brenmoor.conf"), "w") as store:
        store.write(RETURNING_PLAYER)
    read_end, write_end = os.pipe()
    env = {k: v for k, v in os.environ.items()
           if not k.startswith(("QT_", "LD_PRELOAD"))}
    env.update(DISPLAY=display.name, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb",
               LD_PRELOAD=probe, BRENMOOR_FRAME_PROBE_FD=str(write_end), **(extra_env or {}))
    launched = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, pass_fds=(write_end,),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    milestones = {}
    text = b""
    deadline = time.monotonic() + PATIENCE
    with os.fdopen(read_end, "rb", buffering=0) as pipe:
        while "frame" not in milestones:
            if not select.select([pipe], [], [], max(0.0, deadline - time.monotonic()))[0]:
                process.kill()
                sys.exit(f"{program} showed no frame within {PATIENCE} s")
            chunk = pipe.read(4096)
            if not chunk:
                sys.exit(f"{program} ended before its first frame ({process.wait()})")
            text += chunk
            *lines, text = text.split(b"\n")
            for line in lines:
                name, stamp = line.decode().split()
                milestones[name] = (int(stamp) - launched) / 1e6
        peak = peak_kib(process.pid)
        faults = minor_faults(process.pid)
        process.kill()
        process.wait()
    shutil.rmtree(config, ignore_errors=True)
    return milestones, peak, faults


def count_instructions(display, program, probe, out_file):
    """Runs the program once under callgrind until its first frame; returns the instructions it
    executed, which unlike time do not depend on the machine's load."""
    config = display.fresh_folder()
    os.makedirs(os.path.join(config, "Halvorix"))
    with open(os.path.join(config, "Halvorix", "Brenmoor.conf"), "w") as store:
        store.write(RETURNING_PLAYER)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LD_PRELOAD"))}
    env.update(DISPLAY=display.name, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb",
               LD_PRELOAD=probe, BRENMOOR_FRAME_PROBE_EXIT="1")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}",
                    program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   timeout=600, check=True)
    with open(out_file) as profile:
        for line in profile:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit(f"{out_file} holds no total")


def peak_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def minor_faults(pid):
    with open(f"/proc/{pid}/stat") as stat:
        # The fields after the command name, which is in parentheses and may hold blanks.
        return int(stat.read().rsplit(")", 1)[1].split()[7])


def summary(values):
    return min(values), statistics.median(values), max(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build", help="the build folder")
    parser.add_argument("--pairs", type=int, default=15, help="interleaved runs of each")
    parser.add_argument("--game", help="the game binary (default: <build>/brenmoor)")
    parser.add_argument("--stages", action="store_true",
                        help="also print the median time of every milestone")
    parser.add_argument("--instructions", metavar="FOLDER",
                        help="instead of timing, count the instructions of one start of each "
                        "under valgrind's callgrind and keep the profiles in FOLDER")
    parser.add_argument("--settle", type=float, default=0.3,
                        help="seconds between two runs, for the X server to settle")
    args = parser.parse_args()

    build = os.path.abspath(args.build)
    programs = {"floor": os.path.join(build, "tools/startup-bench/brenmoor_floor_window"),
                "game": os.path.abspath(args.game or os.path.join(build, "brenmoor"))}
    probe = os.path.join(build, "tools/startup-bench/libbrenmoor_frame_probe.so")
    for path in (*programs.values(), probe):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: configure with -DBRENMOOR_BENCHMARKS=ON and build "
                     "brenmoor, brenmoor_floor_window and brenmoor_frame_probe")

    if args.instructions:
        os.makedirs(args.instructions, exist_ok=True)
        counts = {}
        with Display() as display:
            for name, program in programs.items():
                out_file = os.path.join(args.instructions, f"callgrind.{name}")
                counts[name] = count_instructions(display, program, probe, out_file)
                print(f"{name:8}{counts[name] / 1e6:10.1f} million instructions  ({out_file})")
        print(f"ratio (game / floor): {counts['game'] / counts['floor']:.3f}")
        return

    runs = {name: [] for name in programs}
    with Display() as display:
        # One unmeasured start of each fills the page cache and the font cache alike.
        for program in programs.values():
            start_once(display, program, probe)
        for _ in range(args.pairs):
            for name, program in programs.items():
                time.sleep(args.settle)
                runs[name].append(start_once(display, program, probe))

    print(f"start-up to the main window's first painted frame, {args.pairs} interleaved pairs")
    print(f"{'':8}{'min ms':>9}{'median':>9}{'max':>9}{'peak RSS MiB':>15}{'page faults':>13}")
    medians = {}
    for name, results in runs.items():
        low, middle, high = summary([milestones["frame"] for milestones, _, _ in results])
        medians[name] = middle
        rss = statistics.median(peak for _, peak, _ in results) / 1024
        faults = statistics.median(faults for _, _, faults in results)
        print(f"{name:8}{low:9.1f}{middle:9.1f}{high:9.1f}{rss:15.1f}{faults:13.0f}")
    print(f"ratio of the medians (game / floor): {medians['game'] / medians['floor']:.3f}")

    if args.stages:
        print("\nmedian milestones, ms after launch")
        print(f"{'':22}" + "".join(f"{name:>9}" for name in programs))
        for milestone in MILESTONES:
            row = []
            for results in runs.values():
                stamps = [m[milestone] for m, _, _ in results if milestone in m]
                row.append(f"{statistics.median(stamps):9.1f}" if stamps else f"{'-':>9}")
            print(f"{milestone:22}" + "".join(row))


if __name__ == "__main__":
    main()
