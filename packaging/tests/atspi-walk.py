#!/usr/bin/python3
# Walks every window of a running Tarvisk as a screen reader's bridge (AT-SPI) sees it: each is a
# frame or a dialog, every control that takes the focus has a name (or a label that names it),
# Tab goes round the window and comes back without being held anywhere, and a key typed into a
# box is told as the one character it changed. Started by atspi-walk.sh with the program to run.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

TAB, BACKSPACE, ZERO, F1 = 0xFF09, 0xFF08, 0x30, 0xFFBE
# Modifiers are held by their key codes, as the X server's usual keyboard map places them.
CONTROL_L, SHIFT_L = 37, 50
# Roles whose every control Tab must reach; option buttons are reached one a group.
TAB_STOPS = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY,
             pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST,
             pyatspi.ROLE_CHECK_BOX}

failures = []
changes = []


def fail(text):
    failures.append(text)
    print('FAIL: ' + text)


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.time() + seconds
    while time.time() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(find, what, seconds=10):
    end = time.time() + seconds
    while time.time() < end:
        found = find()
        if found is not None:
            return found
        pump(0.1)
    fail('never appeared: ' + what)
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == 'tarvisk':
            return app
    return None


def window(app, starts):
    for child in app:
        if child is not None and child.name.startswith(starts):
            return child
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        # A table's cells are its own to read, not controls of the window.
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST):
            yield from descendants(child)


def states(node):
    return node.getState()


def is_control(node):
    s = states(node)
    return (s.contains(pyatspi.STATE_FOCUSABLE) and s.contains(pyatspi.STATE_SHOWING)
            and s.contains(pyatspi.STATE_SENSITIVE))


def spoken_name(node):
    if node.name:
        return node.name
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(relation.getNTargets()):
                target = relation.getTarget(i)
                if target is not None and target.name:
                    return target.name
    return ''


def describe(node):
    return '%s %r' % (node.getRoleName(), node.name)


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    pump(0.08)


def chord(modifiers, keysym):
    for modifier in modifiers:
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_PRESS)
    key(keysym)
    for modifier in reversed(modifiers):
        pyatspi.Registry.generateKeyboardEvent(modifier, None, pyatspi.KEY_RELEASE)
    pump(0.15)


# With no window manager a window becomes active when it is clicked: a corner of it, where no
# control is.
def activate(frame):
    extents = frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(extents.x + 2, extents.y + 2, 'b1c')
    pump(0.3)


def focused(controls):
    for node in controls:
        if states(node).contains(pyatspi.STATE_FOCUSED):
            return node
    return None


def on_text_changed(event):
    changes.append((event.type, event.source, event.detail1, event.detail2, event.any_data))


def check_window(frame, title, type_into_box):
    print('window: ' + describe(frame))
    if frame.getRole() not in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG):
        fail('%s is a %s, not a frame or a dialog' % (title, frame.getRoleName()))
    controls = [node for node in descendants(frame) if is_control(node)]
    if not controls:
        fail(title + ' has no control that takes the focus')
        return
    for node in controls:
        if not spoken_name(node):
            fail('%s: an unnamed %s' % (title, node.getRoleName()))

    # Tab from the first control must come back to it, past every control it should stop at.
    activate(frame)
    controls[0].queryComponent().grabFocus()
    start = wait_for(lambda: focused(controls), title + "'s focus")
    if start is None:
        return
    visited = [start]
    for _ in range(2 * len(controls) + 4):
        key(TAB)
        now = focused(controls)
        if now is None:
            fail('%s: Tab after %s left the window' % (title, describe(visited[-1])))
            return
        if now == start:
            break
        visited.append(now)
    else:
        held = visited[-1]
        fail('%s: Tab never came back; it was held at %s' % (title, describe(held)))
        return
    for node in controls:
        if node.getRole() in TAB_STOPS and node not in visited:
            fail('%s: Tab never reached %s' % (title, describe(node)))
    print('  %d controls, Tab goes round %d of them' % (len(controls), len(visited)))

    if not type_into_box:
        return
    boxes = [node for node in controls if node.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
             and states(node).contains(pyatspi.STATE_EDITABLE)]
    if not boxes:
        fail(title + ' has no box to type into')
        return
    box = boxes[0]
    box.queryComponent().grabFocus()
    wait_for(lambda: box if states(box).contains(pyatspi.STATE_FOCUSED) else None,
             title + "'s box focused")
    text = box.queryText()
    text.setCaretOffset(text.characterCount)
    pump(0.2)
    del changes[:]
    key(ZERO)
    key(BACKSPACE)

    def told_of_box():
        return [(kind, start_at, length, data) for kind, source, start_at, length, data in changes
                if source == box]

    # The events come over the bus after the keys; a whole-text change would bring more.
    wait_for(lambda: True if len(told_of_box()) >= 2 else None, title + "'s text changes", 3)
    pump(0.3)
    told = told_of_box()
    end = text.characterCount
    wanted = [('object:text-changed:insert', end, 1, '0'),
              ('object:text-changed:delete', end, 1, '0')]
    if told != wanted:
        print('  all text changes: %r, the box holds %r' %
              ([(c[0], describe(c[1]), c[2], c[3], c[4]) for c in changes],
               text.getText(0, -1)))
        fail('%s: "0" and Backspace in %s were told as %r' % (title, describe(box), told))
    else:
        print('  a key in %s is told as the character it changed' % describe(box))


def main(program):
    # Listening before the program starts: it asks which events are listened for once, as its
    # bridge starts, and tells no others.
    pyatspi.Registry.registerEventListener(on_text_changed, 'object:text-changed')
    pump(0.5)
    started = subprocess.Popen([program])
    try:
        return walk()
    finally:
        started.kill()
        started.wait()


def walk():
    app = wait_for(application, 'the program on the bus')
    if app is None:
        return 1
    main_window = wait_for(lambda: window(app, 'Tarvisk Ver'), 'the main window')
    if main_window is None:
        return 1
    check_window(main_window, 'the main window', True)

    # Each window is opened from the main window by its key and closed again, so that the next
    # one's key finds the main window uncovered; the site window comes last and stays.
    escape = 0xFF1B
    opened = [('Mounting planner', [CONTROL_L, SHIFT_L], ord('m'), True, escape),
              ('Read results', [CONTROL_L, SHIFT_L], ord('r'), False, escape),
              ('Tarvisk 1.0.0.32 Help', [], F1, False, escape),
              ('Cameras', [CONTROL_L, SHIFT_L], ord('l'), True, escape),
              ('Untitled site', [CONTROL_L, SHIFT_L], ord('p'), False, None)]
    for title, modifiers, keysym, type_into_box, close in opened:
        activate(main_window)
        chord(modifiers, keysym)
        shown = wait_for(lambda: window(app, title), title)
        if shown is None:
            continue
        check_window(shown, title, type_into_box)
        if close is not None:
            key(close)
            wait_for(lambda: None if window(app, title) is not None
                     and states(window(app, title)).contains(pyatspi.STATE_SHOWING) else True,
                     title + ' closed')

    print('%d failures' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1]))
