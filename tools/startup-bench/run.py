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
at the frame) and the minor page faults up to the frame; --stages adds every milestone's time
and the main thread's processor time by then. With --instructions it runs each once under
valgrind's callgrind instead and prints the instructions executed up to the frame, by the main
thread and by all threads, figures the machine's load does not change; callgrind_annotate reads
the profiles it keeps, one per thread. The build folder must be configured with
-DBRENMOOR_BENCHMARKS=ON and have the targets brenmoor, brenmoor_floor_window and
brenmoor_frame_probe built."""

import argparse
import glob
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
              "main-window-show", "other-window-show", "other-window-expose",
              "other-window-paint", "main-window-expose", "main-window-paint", "frame")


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
    """Runs the program until its first frame, then ends it; returns its milestones in
    milliseconds after the launch, its main thread's processor time at each in milliseconds,
    its peak resident memory in KiB and its minor page faults."""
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
    busy = {}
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
                name, stamp, processor = line.decode().split()
                milestones[name] = (int(stamp) - launched) / 1e6
                busy[name] = int(processor) / 1e6
        peak = peak_kib(process.pid)
        faults = minor_faults(process.pid)
        process.kill()
        process.wait()
    shutil.rmtree(config, ignore_errors=True)
    return milestones, busy, peak, faults


def count_instructions(display, program, probe, out_file):
    """Runs the program once under callgrind until its first frame; returns the instructions
    its main thread executed, which the first frame waits for, and those of all its threads.
    Unlike time, neither depends on the machine's load."""
    config = display.fresh_folder()
    os.makedirs(os.path.join(config, "Halvorix"))
    with open(os.path.join(config, "Halvorix", "Brenmoor.conf"), "w") as store:
        store.write(RETURNING_PLAYER)
    env = {k: v for k, v in os.environ.items() if not k.startswith(("QT_", "LD_PRELOAD"))}
    env.update(DISPLAY=display.name, XDG_CONFIG_HOME=config, QT_QPA_PLATFORM="xcb",
               LD_PRELOAD=probe, BRENMOOR_FRAME_PROBE_EXIT="1")
    for old in glob.glob(out_file + "-*"):
        os.remove(old)
    # One profile for each thread: callgrind names them <out_file>-01, -02, ... in the order
    # the threads started, the main thread first.
    subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                    f"--callgrind-out-file={out_file}", program], env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=600, check=True)
    counts = [profile_total(path) for path in sorted(glob.glob(out_file + "-*"))]
    if not counts:
        sys.exit(f"callgrind left no profile at {out_file}-*")
    return counts[0], sum(counts)


def profile_total(path):
    with open(path) as profile:
        for line in profile:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    sys.exit(f"{path} holds no total")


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
        print("million instructions up to the first frame")
        print(f"{'':8}{'main thread':>13}{'all threads':>13}")
        for name, (main_thread, all_threads) in counts.items():
            print(f"{name:8}{main_thread / 1e6:13.1f}{all_threads / 1e6:13.1f}")
        print(f"ratio of the main threads (game / floor): "
              f"{counts['game'][0] / counts['floor'][0]:.3f}")
        print(f"profiles: {os.path.join(args.instructions, 'callgrind.*-NN')}, one per thread")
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
        low, middle, high = summary([milestones["frame"] for milestones, _, _, _ in results])
        medians[name] = middle
        rss = statistics.median(peak for _, _, peak, _ in results) / 1024
        faults = statistics.median(faults for _, _, _, faults in results)
        print(f"{name:8}{low:9.1f}{middle:9.1f}{high:9.1f}{rss:15.1f}{faults:13.0f}")
    print(f"ratio of the medians (game / floor): {medians['game'] / medians['floor']:.3f}")

    if args.stages:
        # Beside each time, the main thread's processor time so far: where the two part, the
        # main thread waited (for the X server, the window manager, or a core).
        print("\nmedian milestones, ms after launch: time, and the main thread's processor time")
        print(f"{'':22}" + "".join(f"{name:>19}" for name in programs))
        for milestone in MILESTONES:
            row = []
            for results in runs.values():
                stamps = [m[milestone] for m, _, _, _ in results if milestone in m]
                spent = [b[milestone] for _, b, _, _ in results if milestone in b]
                row.append(f"{statistics.median(stamps):9.1f} {statistics.median(spent):9.1f}"
                           if stamps else f"{'-':>19}")
            print(f"{milestone:22}" + "".join(row))


if __name__ == "__main__":
    main()
