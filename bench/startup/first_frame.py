#!/usr/bin/env python3
"""Times programs on a real X server from their start to their first drawn frame.

Starts two programs as a number of pairs on the X server of $DISPLAY, one right after the
other, the first of each pair alternating between them. Each is timed from starting its process
to the first damage the X server reports for a window it created (the DAMAGE extension sees the
frame land in the window, whatever the program does inside), then ended. Prints:
  x11_first_frame_ms <first median> <second median>
  x11_first_frame_ratio <median of the pairs' ratios> <lowest> <highest>
Usage: first_frame.py PAIRS FIRST_PROGRAM SECOND_PROGRAM
"""

import select
import statistics
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage

TIMEOUT_S = 20


def drain(screen):
    screen.sync()
    while screen.pending_events():
        screen.next_event()


def first_frame_ms(screen, program):
    drain(screen)
    damage_notify = screen.extension_event.DamageNotify
    started = time.monotonic_ns()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            if not screen.pending_events():
                select.select([screen.fileno()], [], [], 0.5)
            while screen.pending_events():
                event = screen.next_event()
                if event.type == X.CreateNotify:
                    # Before the program can draw into it: it first has to map it and be told
                    # to paint it.
                    event.window.damage_create(damage.DamageReportNonEmpty)
                    screen.flush()
                elif event.type == damage_notify:
                    return (time.monotonic_ns() - started) / 1e6
        raise RuntimeError(f"{program} drew no frame within {TIMEOUT_S} s")
    finally:
        child.kill()
        child.wait()


def main():
    if len(sys.argv) != 4 or not sys.argv[1].isdigit() or int(sys.argv[1]) < 1:
        sys.exit(__doc__)
    pairs, programs = int(sys.argv[1]), sys.argv[2:]
    screen = display.Display()
    if not screen.has_extension("DAMAGE"):
        sys.exit("the X server has no DAMAGE extension")
    screen.damage_query_version()
    # A window the program makes may be gone before the damage watch reaches it.
    screen.set_error_handler(lambda *_: None)
    screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)

    times = [[], []]
    for pair in range(pairs):
        for turn in range(2):
            which = (turn + pair) % 2
            times[which].append(first_frame_ms(screen, programs[which]))
    ratios = [a / b for a, b in zip(*times)]
    print("x11_first_frame_ms %.2f %.2f" % tuple(statistics.median(t) for t in times))
    print("x11_first_frame_ratio %.3f %.3f %.3f"
          % (statistics.median(ratios), min(ratios), max(ratios)))


if __name__ == "__main__":
    main()
