#!/usr/bin/env python3
"""The real program on an X server, as a student uses it: the lesson the page test plays, by the
mouse and the keyboard through xdotool, then the copied points read from the X clipboard as a
spreadsheet would paste them. Checks that each window shows at its place, that the run gives the
desktop's table byte for byte, and prints the steps per second the program held.

    play_lesson_x11.py REFERENCE_FOLDER COMMAND...

REFERENCE_FOLDER holds layout.json (each window's client area and its controls, in the desktop's
pixels) and scenario_points.txt (the table the run must copy). COMMAND starts the program on the
X server this script starts (it reads DISPLAY), for instance through chroot into a Debian root;
the windows are driven by x11_driver.py, beside this script, on this machine. Needs Xvfb,
xdotool and xclip.
"""
import os
import subprocess
import sys
import time
from pathlib import Path

from x11_driver import Desktop, XServer, run_over, steps_made

references, command = Path(sys.argv[1]), sys.argv[2:]
expected = (references / "scenario_points.txt").read_bytes()
RUN_SECONDS = 1800  # emulated, the run is many times slower than on the machine itself

failures = 0


def check(condition, message):
    global failures
    print(f"{'ok  ' if condition else 'FAIL'} {message}", flush=True)
    failures += not condition


def timed(table):
    """A copied table and when it was read, or nothing when there is no table."""
    return table and (table, time.monotonic())


program = None
with XServer():
    try:
        started = time.monotonic()
        program = subprocess.Popen(command, env={**os.environ, "QT_QPA_PLATFORM": "xcb"})
        desktop = Desktop(references / "layout.json", ended=lambda: program.poll() is not None)
        desktop.wait_window("main", 300)
        print(f"the main window shows {time.monotonic() - started:.1f} s after the start",
              flush=True)

        desktop.click("main", "VrDemoButton1")  # "Options"
        desktop.wait_window("options")
        desktop.click("options", "CheckBox1")  # "GRAPHIQUES"
        desktop.wait_window("graph")
        shown = desktop.shown()
        check(shown == {desktop.place(window) for window in ("main", "options", "graph")},
              f"the three windows show at their places: {sorted(shown)}")

        # The 10 ms pace, then a count of 500 typed into the count's input box.
        desktop.click("options", "VrSwitch1", notch=1)
        desktop.click("options", "Label15")
        desktop.wait_input_box()
        desktop.press(*["BackSpace"] * 8)
        desktop.type("500")
        desktop.press("Return")
        desktop.wait_input_box_closed()

        desktop.click("main", "VrPowerButton1")  # the heater
        desktop.click("main", "VrDemoButton5")  # "Simuler"
        first = desktop.copy_until("the run's first steps",
                                   lambda table: steps_made(table) and timed(table), 120)
        last = desktop.copy_until("the end of the 500-step run",
                                  lambda table: timed(run_over(table)), RUN_SECONDS)
        check(last[0] == expected,
              f"the copied table is the desktop's byte for byte ({len(last[0])} of "
              f"{len(expected)} bytes)")
        # The steps between the two copies, over their time apart: the last copy may come after
        # the run's end, so this is a lower bound of the pace the program held.
        pace = (steps_made(last[0]) - steps_made(first[0])) / (last[1] - first[1])
        print(f"figures: at least {pace:.1f} steps/s at the 10 ms pace; the whole lesson "
              f"{time.monotonic() - started:.0f} s", flush=True)
    finally:
        if program:
            program.terminate()
            program.wait()
sys.exit(1 if failures else 0)
