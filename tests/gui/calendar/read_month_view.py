#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Daybrook developers
"""Reads Daybrook's month view through AT-SPI the way a screen reader does.

Usage: read_month_view.py PID NOTE_TEXT

Finds the application of process PID on the accessibility bus, its table named "Month
calendar, ...", the cell whose name holds NOTE_TEXT, then presses Right with xdotool and
listens for the focus moving to the next cell. Prints what it heard, one "key: value" a line;
exits 1 when something is not found.
"""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def find(accessible, wanted, depth=0):
    if accessible is None or depth > 30:
        return None
    if wanted(accessible):
        return accessible
    for index in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(index), wanted, depth + 1)
        if found is not None:
            return found
    return None


def main():
    pid = int(sys.argv[1])
    note = sys.argv[2]
    # The application registers with the bus a moment after it starts: look again for a while.
    table = None
    deadline = time.monotonic() + 15
    while table is None and time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            candidate = desktop.getChildAtIndex(index)
            if candidate is not None and candidate.get_process_id() == pid:
                table = find(candidate, lambda a: a.getRole() == pyatspi.ROLE_TABLE
                             and a.name.startswith("Month calendar"))
        if table is None:
            time.sleep(0.3)
    if table is None:
        print("error: no month calendar table of process %d on the accessibility bus" % pid)
        return 1
    print("table: %s" % table.name)
    grid = table.queryTable()
    print("size: %d x %d" % (grid.nRows, grid.nColumns))

    cell = None
    for index in range(table.childCount):
        child = table.getChildAtIndex(index)
        if note in child.name:
            cell = child
            break
    if cell is None:
        print("error: no cell names the note")
        return 1
    print("cell: %s" % cell.name)
    print("role: %s" % cell.getRoleName())
    row_column = grid.getRowColumnExtentsAtIndex(cell.getIndexInParent())
    print("place: row %d column %d" % (row_column[1], row_column[2]))
    print("focused: %s" % cell.getState().contains(pyatspi.STATE_FOCUSED))

    heard = []
    loop = GLib.MainLoop()

    def on_event(event):
        if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
            return
        try:
            name = event.source.name
        except Exception:  # the source may be gone already
            return
        heard.append((event.type, name))
        if name and name != cell.name:
            GLib.timeout_add(300, loop.quit)

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "focus:")

    def press_right():
        subprocess.run(["xdotool", "key", "Right"], check=False)
        return False

    # The application hears of the new listener over the bus before it sends such events.
    GLib.timeout_add(700, press_right)
    GLib.timeout_add(8000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_event, "object:state-changed:focused", "focus:")

    for event_type, name in heard:
        print("heard: %s | %s" % (event_type, name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
