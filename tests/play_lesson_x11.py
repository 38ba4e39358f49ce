#!/usr/bin/env python3
"""The real program on an X server, as a student uses it: the lesson the page test plays, by the
mouse and the keyboard through xdotool, then the copied points read from the X clipboard as a
spreadsheet would paste them. Checks that each window shows at its place, that the run gives the
desktop's table byte for byte, and prints the steps per second the program held.

    play_lesson_x11.py REFERENCE_FOLDER COMMAND...

REFERENCE_FOLDER holds layout.json (each window's client area and its controls, in the desktop's
pixels) and scenario_points.txt (the table the run must copy). COMMAND starts the program on the
display this script starts (it reads DISPLAY), for instance through chroot into a Debian root.
Needs Xvfb, xdotool and xclip.
"""
import json
import os
import subprocess
import sys
import time
from pathlib import Path

references, command = Path(sys.argv[1]), sys.argv[2:]
layout = json.loads((references / "layout.json").read_text())
expected = (references / "scenario_points.txt").read_bytes()
# The run's rows come after the four lines of titles; a step not made yet has a temperature of 0.
whole = sum(1 for row in expected.split(b"\r\n")[4:] if b"\t" in row)
RUN_SECONDS = 1800  # emulated, the run is many times slower than on the machine itself


def until(what, test, seconds):
    """Waits for `test` to give something true, within one time limit that names what failed."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = test()
        if value:
            return value
        time.sleep(0.2)
    raise SystemExit(f"FAIL timed out waiting for {what}")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], capture_output=True,
                          text=True).stdout


def control(window, name):
    """The middle of a control, in the screen's pixels: with no window manager, each window's
    client area is exactly at the place the program gives it."""
    wx, wy = layout[window]["window"][:2]
    x, y, width, height = layout[window]["controls"][name]
    return wx + x + width // 2, wy + y + height // 2


def click(x, y):
    xdotool("mousemove", x, y, "click", "1")


def windows():
    """The program's windows on screen: {(x, y, width, height)} of their client areas."""
    shown = set()
    for window in xdotool("search", "--onlyvisible", "--class", "caloriva").split():
        geometry = dict(line.split("=") for line in
                        xdotool("getwindowgeometry", "--shell", window).split())
        shown.add(tuple(int(geometry[k]) for k in ("X", "Y", "WIDTH", "HEIGHT")))
    return shown


def copied_points():
    """Clicks "Copier  points" and reads the table, once the clipboard holds a new one."""
    click(*control("graph", "XiButton2"))
    time.sleep(0.5)  # a look every half second: a slow program is not flooded with clicks
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "UTF8_STRING"],
                          capture_output=True).stdout


def steps_made(table):
    return sum(1 for row in table.split(b"\r\n")[4:]
               if b"\t" in row and not row.split(b"\t")[1] == b"0")


failures = 0


def check(condition, message):
    global failures
    print(f"{'ok  ' if condition else 'FAIL'} {message}", flush=True)
    failures += not condition


display = 100 + os.getpid() % 400
while Path(f"/tmp/.X11-unix/X{display}").exists():
    display += 1
server = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1600x1200x24", "-nolisten",
                           "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.environ["DISPLAY"] = f":{display}"
program = None
try:
    until("the X server", lambda: Path(f"/tmp/.X11-unix/X{display}").exists(), 20)
    started = time.monotonic()
    program = subprocess.Popen(command, env={**os.environ, "QT_QPA_PLATFORM": "xcb"})
    place = {name: tuple(layout[name]["window"]) for name in ("main", "options", "graph")}
    until("the main window", lambda: place["main"] in windows(), 300)
    print(f"the main window shows {time.monotonic() - started:.1f} s after the start", flush=True)

    click(*control("main", "VrDemoButton1"))  # "Options"
    until("the options window at its place", lambda: place["options"] in windows(), 60)
    box = layout["options"]["controls"]["CheckBox1"]  # "GRAPHIQUES", by its mark
    click(layout["options"]["window"][0] + box[0] + 10, control("options", "CheckBox1")[1])
    until("the graph window at its place", lambda: place["graph"] in windows(), 60)
    check(windows() == set(place.values()),
          f"the three windows show at their places: {sorted(windows())}")

    # The 10 ms pace, then a count of 500 typed into the count's input box.
    switch = layout["options"]["controls"]["VrSwitch1"]
    click(layout["options"]["window"][0] + switch[0] + layout["options"]["notches"]["VrSwitch1"][1],
          control("options", "VrSwitch1")[1])
    click(*control("options", "Label15"))
    until("the count's input box", lambda: len(windows()) == 4, 60)
    xdotool("key", *["BackSpace"] * 8)
    xdotool("type", "500")
    xdotool("key", "Return")
    until("the count's input box to close", lambda: len(windows()) == 3, 60)

    click(*control("main", "VrPowerButton1"))  # the heater
    click(*control("main", "VrDemoButton5"))  # "Simuler"
    first = until("the run's first steps", lambda: (lambda t: steps_made(t) and
                                                    (t, time.monotonic()))(copied_points()), 120)
    last = until("the end of the 500-step run",
                 lambda: (lambda t: steps_made(t) >= whole and (t, time.monotonic()))(
                     copied_points()), RUN_SECONDS)
    check(last[0] == expected,
          f"the copied table is the desktop's byte for byte ({len(last[0])} of "
          f"{len(expected)} bytes)")
    # The steps between the two copies, over their time apart: the last copy may come after the
    # run's end, so this is a lower bound of the pace the program held.
    pace = (steps_made(last[0]) - steps_made(first[0])) / (last[1] - first[1])
    print(f"figures: at least {pace:.1f} steps/s at the 10 ms pace; the whole lesson "
          f"{time.monotonic() - started:.0f} s", flush=True)
finally:
    if program:
        program.terminate()
        program.wait()
    server.terminate()
    server.wait()
sys.exit(1 if failures else 0)
