#!/usr/bin/env python3
"""The real program's windows on a private X server, driven as a person drives them: each click
at the place tests/web/layout.json gives the control (test_page_scenario holds that file to the
windows), and each wait on something the screen or the clipboard shows, within one time limit
whose message names what did not come. With no window manager, each window's client area is
exactly where the program places it, so the layout's places are the screen's.

play_lesson_x11.py uses it as a module; the shell scripts through its commands:

    x11_driver.py serve COMMAND...          runs COMMAND on a new X server (DISPLAY set for it)
    x11_driver.py click WINDOW CONTROL      clicks the middle of a control, by its layout name
    x11_driver.py wait-window WINDOW        waits until the window shows at its place
    x11_driver.py copy-run                  copies the points until the run is over, prints them

Each wait takes --seconds (its time limit) and --pid (the program's process: a wait ends at once,
saying so, when the program has ended). Needs Xvfb, xdotool and xclip.
"""
import argparse
import json
import os
import select
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LAYOUT = Path(__file__).resolve().parent / "web" / "layout.json"
SCREEN = "1600x1200x24"  # room for the three windows at their places


def until(what, test, seconds, every=0.2, ended=lambda: False, who="the program"):
    """What `test` gives, once it gives something true; fails naming `what` when the time limit
    passes or `who` ends first."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if ended():
            raise SystemExit(f"FAIL {who} ended while waiting for {what}")
        if time.monotonic() > end:
            raise SystemExit(f"FAIL timed out waiting for {what} ({seconds:g} s)")
        time.sleep(every)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True,
                          text=True).stdout


def clipboard(target="UTF8_STRING"):
    """The clipboard's content in one of its flavours, empty when nobody holds it."""
    try:
        return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", target],
                              capture_output=True, timeout=60).stdout
    except subprocess.TimeoutExpired:  # a holder too busy to answer: looked at again
        return b""


def data_rows(table):
    """The copied table's rows of numbers, one per slot of the run, filled or not: they follow the
    blank line, the title and the rows of names and units."""
    return [row.split(b"\t") for row in table.split(b"\r\n")[4:] if b"\t" in row]


def steps_made(table):
    """The slots that hold a step: a slot not reached yet has a temperature of 0."""
    return sum(1 for row in data_rows(table) if row[1] != b"0")


def run_over(table):
    """The table once every slot of the run holds a step, nothing before."""
    return table if data_rows(table) and steps_made(table) == len(data_rows(table)) else b""


class XServer:
    """A private X server on a free display, for the time of a `with` block: DISPLAY names it."""

    def __init__(self, seconds=60):
        self.seconds = seconds

    def __enter__(self):
        self.log = tempfile.TemporaryFile()
        # Xvfb picks a free display itself and writes its number once it takes connections.
        reader, writer = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", SCREEN, "-nolisten", "tcp"],
            pass_fds=(writer,), stdout=self.log, stderr=self.log)
        os.close(writer)
        self.written = b""
        try:
            number = until("the X server's display number", lambda: self._number(reader),
                           self.seconds, 0, self.ended, "the X server")
            os.environ["DISPLAY"] = f":{number}"
            # Ready once a first client has its answer.
            until("the X server to answer", self._answers, self.seconds, 0.2, self.ended,
                  "the X server")
        except SystemExit:
            self.__exit__()
            raise
        finally:
            os.close(reader)
        return self

    def ended(self):
        return self.process.poll() is not None

    def _number(self, reader):
        """The display's number, once it is written whole: its digits, then the line's end."""
        if select.select([reader], [], [], 0.2)[0]:
            self.written += os.read(reader, 16)
        return self.written.endswith(b"\n") and self.written.decode().strip()

    def _answers(self):
        try:
            return subprocess.run(["xdotool", "getmouselocation"], capture_output=True,
                                  timeout=5).returncode == 0
        except subprocess.TimeoutExpired:
            return False

    def __exit__(self, *_):
        self.process.terminate()
        self.process.wait()
        if self.process.returncode not in (0, -signal.SIGTERM):  # it says why it stopped
            self.log.seek(0)
            sys.stderr.write(self.log.read().decode(errors="replace"))
        self.log.close()


class Desktop:
    """The program's windows on the X server DISPLAY names, at the places layout.json gives."""

    def __init__(self, layout=LAYOUT, ended=lambda: False):
        self.layout = json.loads(Path(layout).read_text())
        self.ended = ended

    def place(self, window):
        """A window's client area on the screen: (x, y, width, height)."""
        return tuple(self.layout[window]["window"])

    def point(self, window, control, notch=None):
        """The middle of a control on the screen, or of one of a switch's notches."""
        wx, wy = self.layout[window]["window"][:2]
        x, y, width, height = self.layout[window]["controls"][control]
        across = width // 2 if notch is None else self.layout[window]["notches"][control][notch]
        return wx + x + across, wy + y + height // 2

    def click(self, window, control, notch=None):
        xdotool("mousemove", *self.point(window, control, notch), "click", "1")

    def press(self, *keys):
        xdotool("key", *keys)

    def type(self, text):
        xdotool("type", text)

    def shown(self):
        """The client areas of the program's windows on show: {(x, y, width, height)}."""
        areas = set()
        for window in xdotool("search", "--onlyvisible", "--class", "caloriva").split():
            geometry = dict(line.split("=") for line in
                            xdotool("getwindowgeometry", "--shell", window).split())
            areas.add(tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")))
        return areas

    def until(self, what, test, seconds, every=0.2):
        return until(what, test, seconds, every, self.ended)

    def wait_window(self, window, seconds=60):
        self.until(f"the {window} window at its place", lambda: self.place(window) in self.shown(),
                   seconds)

    def input_boxes(self):
        """The windows on show that are none of the layout's: the input boxes."""
        return self.shown() - {self.place(window) for window in self.layout}

    def wait_input_box(self, seconds=60):
        self.until("an input box", self.input_boxes, seconds)

    def wait_input_box_closed(self, seconds=60):
        self.until("the input box to close", lambda: not self.input_boxes(), seconds)

    def copied_points(self, seconds=60):
        """Clicks "Copier  points" and gives the table, once the program has put it on the
        clipboard: a mark of this driver's own is there until then."""
        mark = f"before the copy {time.monotonic()}".encode()
        holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        holder.stdin.write(mark)
        holder.stdin.close()
        def copied():
            table = clipboard()
            return table != mark and table

        try:
            self.until("the mark on the clipboard", lambda: clipboard() == mark, seconds)
            self.click("graph", "XiButton2")
            return self.until("the copied points on the clipboard", copied, seconds)
        finally:  # the program's copy ends the holder; a copy that never came does not
            holder.terminate()
            holder.wait()

    def copy_until(self, what, test, seconds):
        """Copies the points, a copy every half second at most so that a slow program is not
        flooded with clicks, until `test` gives something true of the table."""
        return self.until(what, lambda: test(self.copied_points(seconds)), seconds, every=0.5)


def process_ended(pid):
    """Whether a process that is not this one's child has ended (a zombie has)."""
    try:
        stat = Path(f"/proc/{pid}/stat").read_text()
    except FileNotFoundError:
        return True
    return stat.rsplit(")", 1)[1].split()[0] == "Z"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    commands = parser.add_subparsers(dest="command", required=True)
    serve = commands.add_parser("serve", help="run a command on a new X server")
    serve.add_argument("program", nargs=argparse.REMAINDER)
    click = commands.add_parser("click", help="click the middle of a control")
    click.add_argument("window")
    click.add_argument("control")
    waits = []
    wait_window = commands.add_parser("wait-window", help="wait until a window is at its place")
    wait_window.add_argument("window")
    waits.append(wait_window)
    waits.append(commands.add_parser("copy-run", help="copy the points until the run is over"))
    for wait in waits:
        wait.add_argument("--seconds", type=float, default=60, help="the time limit")
        wait.add_argument("--pid", type=int, help="the program's process")
    arguments = parser.parse_args()

    if arguments.command == "serve":
        # Stopped, this process stops its server on the way out.
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
        program = arguments.program[1:] if arguments.program[:1] == ["--"] else arguments.program
        with XServer():
            return subprocess.run(program).returncode
    pid = getattr(arguments, "pid", None)
    desktop = Desktop(ended=lambda: pid is not None and process_ended(pid))
    if arguments.command == "click":
        desktop.click(arguments.window, arguments.control)
    elif arguments.command == "wait-window":
        desktop.wait_window(arguments.window, arguments.seconds)
    else:
        sys.stdout.buffer.write(desktop.copy_until("the end of the run", run_over,
                                                   arguments.seconds))
    return 0


if __name__ == "__main__":
    sys.exit(main())
