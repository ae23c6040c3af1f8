#!/usr/bin/python3
"""A new user who cannot see the screen and uses no mouse goes through the client against the sandbox, with
only what a screen reader and a keyboard give: the accessibility tree (roles, names, states, actions), the
events it sends, and key presses. Signs up with the mailed code (the dialog dismissed by keyboard), searches
and picks a region, connects and hears the state, opens the settings, changes the language and back, opens
the account page and logs out. A step that cannot be done fails with the tree the reader saw.

Run by ctest inside `xvfb-run -a dbus-run-session --` (see tests/CMakeLists.txt):
    journey_test.py <path to the ostrel executable> <path to the ostrel-sandbox executable>
"""
import json
import os
import re
import subprocess
import sys
import tempfile
import time
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pyatspi  # noqa: E402
from atspi_reader import Reader, StepFailed, states  # noqa: E402

PASSWORD = "journey-secret-1"


def start_sandbox(executable, folder, log):
    """The sandbox on free ports, with its stand-in for the background service; (process, api, service)."""
    sandbox = subprocess.Popen([executable, "--api-port", "0", "--service-port", "0", "--data", folder,
                                "--ad", "off", "--update", "off"],
                               stdout=subprocess.PIPE, stderr=log, text=True)
    ports = {}
    for line in sandbox.stdout:
        found = re.match(r"(Remote service|Background service):\s+http://127\.0\.0\.1:(\d+)", line)
        if found:
            ports[found.group(1)] = int(found.group(2))
        if len(ports) == 2:
            return sandbox, ports["Remote service"], ports["Background service"]
    raise AssertionError("the sandbox did not start")


def mailed_code(api_port, email):
    with urllib.request.urlopen("http://127.0.0.1:%d/sandbox/codes.json" % api_port, timeout=10) as reply:
        codes = json.load(reply)["codes"]
    return next(c["code"] for c in codes if c["email"] == email and c["purpose"] == "registration")


def press(reader, role_name, name):
    """Tabs to the control and presses Return on it, as a keyboard user does."""
    reader.tab_to(role_name, name)
    reader.key("Return")


def starts_with(prefix):
    return re.compile(re.escape(prefix) + ".*")


def contains(part):
    return re.compile(".*" + re.escape(part) + ".*")


def sign_up(reader, api_port):
    email = "reader%d@example.org" % int(time.time() * 1000)
    # The signup screen puts the focus into its first field.
    reader.wait_for_focus("text", "Enter your E-mail", timeout=60)
    reader.type(email)
    press(reader, "push button", "Send code")

    # The dialog takes the focus to its button, keeps it there, and tells its text.
    dialog = reader.wait_for_control("dialog", "Check your email for the verification code")
    if dialog.description != "Check your email for the verification code":
        reader.fail("the dialog does not tell its text as its description")
    reader.wait_for_focus("push button", "OK")
    reader.key("Tab")
    reader.wait_for_focus("push button", "OK")
    reader.key("Escape")
    reader.wait_until_gone("dialog", re.compile(".*"))

    # The focus is in the code field, and the send button tells how long to wait.
    reader.wait_for_focus("text", "Verification code")
    reader.wait_for_control("push button", re.compile(r"Send code, \d+ seconds left"))
    reader.type(mailed_code(api_port, email))
    reader.tab_to("password text", "Password (Minimum 6 characters)")
    reader.type(PASSWORD)
    reader.tab_to("password text", "Confirm your password")
    reader.type(PASSWORD)
    reader.key("Return")
    reader.wait_for_control("push button", "CONNECT VPN")
    print("signed up as", email, flush=True)


def pick_region(reader):
    press(reader, "push button", starts_with("Please, select a region"))
    reader.wait_for_focus("text", "Search regions")
    reader.type("Germ")
    reader.wait_for_control("radio button", starts_with("Germany"))
    reader.wait_until_gone("radio button", starts_with("United States"))
    press(reader, "radio button", starts_with("Germany"))
    reader.wait_for_control("push button", starts_with("Germany"))
    print("picked Germany", flush=True)


def connect(reader):
    reader.tab_to("push button", "CONNECT VPN")
    since = len(reader.heard)
    reader.key("Return")
    reader.wait_to_hear("alert", "Connected", since)
    reader.wait_for_control("push button", "DISCONNECT VPN")
    print("heard: Connected", flush=True)


def settings(reader):
    press(reader, "push button", "Settings")
    reader.wait_for_control("push button", starts_with("Language, "))
    # Only the settings page is there: nothing of the main screen below it.
    for role_name, name in [("push button", "DISCONNECT VPN"), ("push button", "Settings")]:
        if reader.find(role_name, name):
            reader.fail("the covered main screen's %s %r is still in the tree" % (role_name, name))
    # A switch row is one check box; a row that opens a page is one button.
    for role_name, name, count in [("check box", "Show Connection Statistics", 1), ("check box", "Log out", 0),
                                   ("push button", "Log out", 1)]:
        if len(reader.find(role_name, name)) != count:
            reader.fail("expected %d %s %r on the settings page" % (count, role_name, name))
    print("settings read", flush=True)


def change_language(reader):
    press(reader, "push button", starts_with("Language, "))
    press(reader, "radio button", contains("Japanese"))
    reader.wait(lambda: "checked" in states(reader.focused()), "the chosen language to be checked")
    reader.wait_for_control("label", "言語")  # the page's title speaks Japanese now
    press(reader, "radio button", "English")
    reader.wait_for_control("label", "Language")
    reader.key("Escape")
    reader.wait_for_control("push button", "Language, English")
    print("changed the language and back", flush=True)


def account_page(reader):
    press(reader, "push button", starts_with("Account, "))
    reader.wait_for_control("push button", "Change Password")
    reader.key("Escape")
    reader.wait_for_control("push button", "Log out")
    print("account page read", flush=True)


def log_out(reader):
    press(reader, "push button", "Log out")
    reader.wait_for_control("push button", "Sign Up")
    print("logged out", flush=True)


def main():
    client_program, sandbox_program = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as home:
        sandbox_log = open(home + "/sandbox.log", "w+")
        sandbox, api_port, service_port = start_sandbox(sandbox_program, home + "/sandbox", sandbox_log)
        api_host = "127.0.0.1:%d" % api_port
        runtime = home + "/runtime"
        os.mkdir(runtime, 0o700)
        environment = dict(os.environ, HOME=home, XDG_CONFIG_HOME=home + "/config",
                           XDG_DATA_HOME=home + "/data", XDG_STATE_HOME=home + "/state",
                           XDG_RUNTIME_DIR=runtime, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", LANG="en_US.UTF-8", LC_ALL="en_US.UTF-8",
                           OSTREL_API_HOSTS=",".join([api_host] * 5),
                           OSTREL_SERVICE_URL="http://127.0.0.1:%d" % service_port,
                           OSTREL_SERVICE_PORT_FILE=runtime + "/no_running_port",
                           OSTREL_CRASH_ENDPOINT="http://%s/sandbox/reports" % api_host)
        environment.pop("QT_QUICK_BACKEND", None)
        # The accessibility bus starts through D-Bus activation, here before the client looks for it, and
        # with the display.
        pyatspi.Registry.getDesktop(0)
        # Programs the session bus starts for the client (the keyring and its password prompt, as the
        # keychain is asked) get no display: a prompt window would take the keyboard from the client.
        subprocess.run(["dbus-update-activation-environment", "DISPLAY="], check=True, timeout=20)
        client_log = open(home + "/client.log", "w+")
        started = time.monotonic()
        client = subprocess.Popen([client_program], env=environment, stdout=client_log,
                                  stderr=subprocess.STDOUT)
        try:
            reader = Reader("Ostrel")
            sign_up(reader, api_port)
            for step in (pick_region, connect, settings, change_language, account_page, log_out):
                step(reader)
        except BaseException as failure:
            if isinstance(failure, StepFailed):
                print(failure, flush=True)
            print("client alive: %s; its output:" % (client.poll() is None), flush=True)
            for log in (client_log, sandbox_log):
                log.seek(0)
                print(log.read()[-6000:], flush=True)
            raise
        finally:
            client.terminate()
            client.wait(10)
            sandbox.terminate()
            sandbox.wait(10)
    print("The journey was done with the tree and the keyboard alone in %.1f s" % (time.monotonic() - started))


if __name__ == "__main__":
    main()
