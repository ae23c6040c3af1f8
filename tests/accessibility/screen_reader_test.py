#!/usr/bin/python3
"""A screen reader sees the window: run the client on the accessibility bus (AT-SPI) and read its tree as
a screen reader does. The signup screen and the login screen must list their fields and buttons by name,
and every button must offer the press action; the login screen is reached by pressing the signup
screen's link through that action, as a screen-reader user would.

Run by ctest inside `xvfb-run -a dbus-run-session --` (see tests/CMakeLists.txt):
    screen_reader_test.py <path to the ostrel executable>
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

SIGNUP = {
    ("text", "Enter your E-mail"),
    ("text", "Verification code"),
    ("password text", "Password (Minimum 6 characters)"),
    ("password text", "Confirm your password"),
    ("push button", "Sign Up"),
    ("link", "Login, if you have an account"),
}
LOGIN = {
    ("text", "Username/E-mail"),
    ("password text", "Password"),
    ("link", "Forgot password?"),
    ("push button", "Sign In"),
    ("push button", "Back"),
}
PRESSABLE_ROLES = {"push button", "link"}


def wait_for(condition, what, timeout=60.0):
    """Polls `condition` until it gives a value. While the client is busy (starting on a loaded machine) a
    question to it can go unanswered within AT-SPI's own time limit: that is no answer yet, as a screen
    reader takes it, not a failure."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            value = condition()
        except GLib.GError:
            value = None
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError("timed out waiting for " + what)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def frame_of(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            frames = [c for c in descendants(app) if c.getRoleName() == "frame"]
            return frames[0] if frames else None
    return None


def label(accessible):
    # Qt withholds a password field's name from screen readers; such fields are told by their description.
    return accessible.name or accessible.description


def shown_controls(frame):
    return {(c.getRoleName(), label(c)): c for c in descendants(frame) if showing(c)}


def check_screen(frame, expected, screen):
    controls = wait_for(lambda: (lambda found: found if expected <= set(found) else None)(shown_controls(frame)),
                        "the " + screen + " screen's controls; expected " + repr(sorted(expected)))
    for (role, name), control in controls.items():
        if role in PRESSABLE_ROLES:
            assert name, "a " + role + " without a name on the " + screen + " screen"
            assert "Press" in actions(control), role + " '" + name + "' offers no press action"
    return controls


def main():
    executable = sys.argv[1]
    with tempfile.TemporaryDirectory() as home:
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
                           XDG_DATA_HOME=home + "/data", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8",
                           # Nothing answers there: the signup screen needs no service to be shown.
                           OSTREL_API_HOSTS=",".join(["127.0.0.1:9"] * 5),
                           OSTREL_SERVICE_URL="http://127.0.0.1:9")
        environment.pop("QT_QUICK_BACKEND", None)
        # The accessibility bus starts through D-Bus activation, here before the client looks for it.
        pyatspi.Registry.getDesktop(0)
        started = time.monotonic()
        output = open(home + "/client.log", "w+")
        client = subprocess.Popen([executable], env=environment, stdout=output, stderr=subprocess.STDOUT)
        try:
            frame = wait_for(lambda: frame_of("Ostrel"), "the Ostrel window on the accessibility bus")
            print("window on the bus after %.1f s" % (time.monotonic() - started), flush=True)
            signup = check_screen(frame, SIGNUP, "signup")
            print("signup read after %.1f s" % (time.monotonic() - started), flush=True)
            signup[("link", "Login, if you have an account")].queryAction().doAction(0)
            check_screen(frame, LOGIN, "login")
            print("login read after %.1f s" % (time.monotonic() - started), flush=True)
        except BaseException:
            print("client alive: %s; its output:" % (client.poll() is None), flush=True)
            output.seek(0)
            print(output.read(), flush=True)
            raise
        finally:
            client.terminate()
            client.wait(10)
    print("The signup and login screens are readable and pressable through AT-SPI")


if __name__ == "__main__":
    main()
