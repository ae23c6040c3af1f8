"""The window as a screen reader and its user have it: the accessibility tree over AT-SPI (roles, names,
descriptions, states, actions), the events it sends, and the keyboard. Shared by the accessibility tests
and scripts/a11y-tree; nothing here knows the client's object names or its QML.

    reader = Reader("Ostrel")             # waits for the client on the accessibility bus
    reader.wait_for_control("push button", "Sign Up")
    reader.tab_to("push button", "Send code")
    reader.key("Return")
    print(reader.tree_text())
"""
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

# The states a listener hears about, in the order they are printed.
TOLD_STATES = [
    (pyatspi.STATE_FOCUSED, "focused"),
    (pyatspi.STATE_CHECKED, "checked"),
    (pyatspi.STATE_SELECTED, "selected"),
    (pyatspi.STATE_MODAL, "modal"),
]


def matches(name, text):
    """A name is a text said exactly, or a regular expression the whole text must match."""
    return name.fullmatch(text) is not None if isinstance(name, re.Pattern) else text == name


class StepFailed(AssertionError):
    """A step of a journey could not be done; carries the tree the reader saw."""


def pump(seconds=0.0):
    """Lets AT-SPI deliver its events for `seconds` (at least one round)."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def answer(question):
    """A question to the client, or None while it cannot answer (busy starting on a loaded machine, or the
    object went away meanwhile): no answer yet, as a screen reader takes it."""
    try:
        return question()
    except (GLib.GError, LookupError, AttributeError, NotImplementedError):
        return None


def children(accessible):
    for i in range(answer(lambda: accessible.childCount) or 0):
        child = answer(lambda: accessible.getChildAtIndex(i))
        if child is not None:
            yield child


def descendants(accessible):
    for child in children(accessible):
        yield child
        yield from descendants(child)


def role(accessible):
    return answer(accessible.getRoleName) or ""


def label(accessible):
    # Qt withholds a password field's name from screen readers; such fields are told by their description.
    return answer(lambda: accessible.name or accessible.description) or ""


def states(accessible):
    """The told states, plus "showing" (in sight, not scrolled away) and "disabled"."""
    state = answer(accessible.getState)
    if state is None:
        return set()
    found = {name for code, name in TOLD_STATES if state.contains(code)}
    if state.contains(pyatspi.STATE_SHOWING):
        found.add("showing")
    if not state.contains(pyatspi.STATE_ENABLED):
        found.add("disabled")
    return found


def actions(accessible):
    action = answer(accessible.queryAction)
    if action is None:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def describe(accessible):
    """One line as a listener would hear the object: role, name, description, states and actions."""
    name = answer(lambda: accessible.name) or ""
    description = answer(lambda: accessible.description) or ""
    told = states(accessible)
    parts = [role(accessible)]
    if name:
        parts.append(repr(name))
    if description and description != name:
        parts.append("- " + repr(description))
    flags = [name for _, name in TOLD_STATES if name in told] + (["disabled"] if "disabled" in told else [])
    if "showing" not in told:
        flags.append("out of sight")
    if flags:
        parts.append("[" + ", ".join(flags) + "]")
    acts = actions(accessible)
    if acts:
        parts.append("(" + ", ".join(acts) + ")")
    return " ".join(parts)


def tree_lines(accessible, depth=0):
    yield "  " * depth + describe(accessible)
    for child in children(accessible):
        yield from tree_lines(child, depth + 1)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        if answer(lambda: app.name) == name:
            return app
    return None


class Reader:
    """The client's window over AT-SPI, and the keyboard of its display."""

    def __init__(self, app_name, timeout=60.0):
        self.app_name = app_name
        self.frame = None
        self.heard = []  # (role, name) of each object whose name changed, in order
        pyatspi.Registry.registerEventListener(self._on_name_change, "object:property-change:accessible-name")
        self.frame = self.wait(self._find_frame, "the " + app_name + " window on the accessibility bus", timeout)

    def _find_frame(self):
        app = application(self.app_name)
        if app is None:
            return None
        return next((c for c in descendants(app) if role(c) == "frame"), None)

    def _on_name_change(self, event):
        source = event.source
        self.heard.append((role(source), answer(lambda: source.name) or ""))

    # --- reading

    def tree_text(self):
        return "\n".join(tree_lines(self.frame)) if self.frame is not None else "(no window)"

    def find(self, role_name, name):
        """The objects of `role_name` in the tree whose label matches `name` (scrolled out of sight or not:
        the tree holds only what the page draws)."""
        return [c for c in descendants(self.frame) if role(c) == role_name and matches(name, label(c))]

    def focused(self):
        found = [c for c in descendants(self.frame) if "focused" in states(c)]
        return found[-1] if found else None

    # --- waiting, failing with the tree

    def fail(self, what):
        raise StepFailed(what + "\nThe tree the screen reader saw:\n" + self.tree_text())

    def wait(self, condition, what, timeout=20.0):
        """Polls `condition` (delivering events meanwhile) until it gives a value."""
        deadline = time.monotonic() + timeout
        while True:
            value = answer(condition)
            if value:
                return value
            if time.monotonic() > deadline:
                if self.frame is None:
                    raise StepFailed("timed out waiting for " + what)
                self.fail("timed out waiting for " + what)
            pump(0.1)

    def wait_for_control(self, role_name, name, timeout=20.0):
        found = self.wait(lambda: self.find(role_name, name), "a %s %r" % (role_name, name), timeout)
        return found[0]

    def wait_until_gone(self, role_name, name, timeout=20.0):
        self.wait(lambda: not self.find(role_name, name),
                  "the %s %r to leave the tree" % (role_name, name), timeout)

    def is_focused(self, role_name, name):
        current = self.focused()
        return current if current is not None and role(current) == role_name and matches(name, label(current)) \
            else None

    def wait_for_focus(self, role_name, name, timeout=10.0):
        return self.wait(lambda: self.is_focused(role_name, name), "the focus on the %s %r" % (role_name, name),
                         timeout)

    def wait_to_hear(self, role_name, name, since, timeout=20.0):
        """Waits for a name change to `name` on an object of `role_name`, among what was heard from index
        `since` of `heard` on."""
        self.wait(lambda: (role_name, name) in self.heard[since:],
                  "to hear %r from a %s (heard %r)" % (name, role_name, self.heard[since:]), timeout)

    # --- the keyboard

    def _xdotool(self, *command):
        # The window takes the keyboard first each time: another program's window (the keyring's password
        # prompt) may have taken it meanwhile.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + self.app_name + "$", "windowfocus",
                        "--sync", "%1"] + list(command), check=True, timeout=60)
        pump(0.15)

    def key(self, *keys):
        self._xdotool("key", "--delay", "40", *keys)

    def type(self, text):
        self._xdotool("type", "--delay", "15", text)

    def tab_to(self, role_name, name, most=40):
        """Presses Tab until the focus is on the named control, as a keyboard user finds it."""
        for _ in range(most):
            current = self.is_focused(role_name, name)
            if current is not None:
                return current
            self.key("Tab")
        self.fail("Tab never reached the %s %r" % (role_name, name))
