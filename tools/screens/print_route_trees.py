#!/usr/bin/python3
"""Prints the accessibility tree (AT-SPI) of every route, as a screen reader has it: each object with its
role, name, description, the states a listener hears and its actions; objects not on screen are marked.
scripts/a11y-tree runs it on a virtual display in a session bus of its own:
    print_route_trees.py <render_screens executable> <output folder>
Each route's tree is printed and written to <output folder>/<route>.txt.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "accessibility"))
import pyatspi  # noqa: E402
from atspi_reader import Reader, pump  # noqa: E402


def file_name(route):
    return "route_root" if route == "/" else "route" + route.replace("/", "_")


def main():
    program, folder = sys.argv[1:3]
    os.makedirs(folder, exist_ok=True)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("QT_QUICK_BACKEND", None)
    # The accessibility bus starts through D-Bus activation, here before the program looks for it.
    pyatspi.Registry.getDesktop(0)
    with tempfile.TemporaryDirectory() as pictures:
        shower = subprocess.Popen([program, "--hold", pictures], env=environment, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True)
        reader = None
        for line in shower.stdout:
            if not line.startswith("route "):
                continue
            route = line[len("route "):].strip()
            reader = reader or Reader("Ostrel")
            pump(0.3)
            tree = reader.tree_text()
            print("== " + route + "\n" + tree + "\n", flush=True)
            with open(os.path.join(folder, file_name(route) + ".txt"), "w") as out:
                out.write(tree + "\n")
            shower.stdin.write("\n")
            shower.stdin.flush()
        shower.stdin.close()
        status = shower.wait(30)
    print("Trees written to", folder)
    sys.exit(status)


if __name__ == "__main__":
    main()
