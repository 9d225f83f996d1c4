#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a screen reader sees of the real window, read through AT-SPI.

Starts the feed server and the app's window under Xvfb on a private D-Bus session with the
accessibility bus, walks the app's tree as Orca would, checks the match list's first rows, the
tab bar and the refresh button, presses a live row through the action interface and waits for
the match detail's tree. Both interface languages. Prints each tree it walked.

Usage: atspi_tree_test.py APP FEED. Exits 77 (skipped), saying why, where the tools are missing
or no D-Bus session can start.
"""

import os
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
NOW = "2018-12-11T20:31:00Z"
# What each language calls the top bar's refresh button and a detail's back button.
NAMES = {
    "es": {"refresh": "Actualizar", "back": "Volver", "live": "minuto"},
    "en": {"refresh": "Refresh", "back": "Back", "live": "minute"},
}


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIPPED)


def outside(app, feed):
    for tool in ("dbus-run-session", "xvfb-run"):
        if not shutil.which(tool):
            skip(tool + " is missing (scripts/install-deps installs it)")
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is missing (scripts/install-deps installs it)")
    try:
        probe = subprocess.run(["dbus-run-session", "--", "true"], capture_output=True,
                               timeout=30)
    except subprocess.TimeoutExpired:
        skip("no D-Bus session starts here: dbus-run-session did not answer")
    if probe.returncode != 0:
        skip("no D-Bus session starts here: " + probe.stderr.decode(errors="replace").strip())
    inner = ["dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
             sys.executable, os.path.abspath(__file__), "--inside", app, feed]
    sys.exit(subprocess.run(inner, timeout=280).returncode)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def walk(acc, depth=0, lines=None):
    import pyatspi
    lines = [] if lines is None else lines
    states = acc.getState()
    marks = [word for state, word in ((pyatspi.STATE_SELECTED, "selected"),
                                      (pyatspi.STATE_CHECKED, "checked"),
                                      (pyatspi.STATE_FOCUSED, "focused"))
             if states.contains(state)]
    lines.append("  " * depth + "[" + acc.getRoleName() + "] " + repr(acc.name) +
                 (" (" + ", ".join(marks) + ")" if marks else ""))
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            walk(child, depth + 1, lines)
    return lines


def settled(root):
    """The tree once the detail has come to rest: the same in two walks half a second apart."""
    last = None
    for _ in range(20):
        try:
            lines = walk(root)
        except Exception:  # the tree changed under the walk
            lines = None
        if lines is not None and lines == last:
            return lines
        last = lines
        time.sleep(0.5)
    return last or walk(root)


def everything(acc):
    yield acc
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from everything(child)


def wait_for(what, find, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # the tree may change under a walk; look again
            found = None
        if found:
            return found
        time.sleep(0.5)
    raise AssertionError("never saw " + what)


def find_app():
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "velmora":
            return app
    return None


def with_role(root, role):
    return [a for a in everything(root) if a.getRoleName() == role]


def check_language(app_bin, url, lang, documents):
    import pyatspi
    names = NAMES[lang]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", TZ="UTC")
    app = subprocess.Popen([app_bin, "--feed", url, "--now", NOW, "--lang", lang, "--ads", "off",
                            "--documents", documents, "--screen", "540x960"],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        root = wait_for("the app on the accessibility bus", find_app, 60)
        rows = wait_for("the match list's rows", lambda: [
            r for lst in with_role(root, "list") for r in everything(lst)
            if r.getRoleName() == "list item" and r.name], 60)
        print("--- the match list (" + lang + ") ---")
        print("\n".join(walk(root)))
        assert root.childCount == 1 and root.getChildAtIndex(0).getRoleName() == "frame", \
            "the app shows one window"
        assert len(rows) >= 3, "the list's first rows"
        for row in rows[:3]:
            assert re.match(r"^.+, .+, .+$", row.name), "a row reads its match: " + row.name
        tabs = [t for bar in with_role(root, "page tab list") for t in everything(bar)
                if t.getRoleName() == "page tab"]
        assert len(tabs) >= 2 and all(t.name for t in tabs), "the tab bar's named tabs"
        selected = [t.name for t in tabs if t.getState().contains(pyatspi.STATE_SELECTED)]
        assert len(selected) == 1, "one tab is the one shown: %s" % selected
        buttons = [b.name for b in with_role(root, "push button")]
        assert names["refresh"] in buttons, "the refresh button, by its name: %s" % buttons

        live = [r for r in rows if names["live"] in r.name]
        row = (live or rows)[0]
        # The row leaves the tree once the detail covers it.
        pressed = row.name
        home = re.sub(r" \d+$", "", pressed.split(",")[0]).upper()
        action = row.queryAction()
        assert action.nActions >= 1 and action.getName(0).lower() == "press", "a row can be pressed"
        action.doAction(0)
        wait_for("the detail of " + pressed, lambda: any(
            t.name.upper() == home for t in with_role(root, "label")), 30)
        wait_for("the detail's back button", lambda: names["back"] in [
            b.name for b in with_role(root, "push button")], 30)
        print("--- the match detail of " + pressed + " (" + lang + ") ---")
        print("\n".join(settled(root)))
    finally:
        app.terminate()
        try:
            app.wait(timeout=10)
        except subprocess.TimeoutExpired:
            app.kill()


def inside(app_bin, feed_bin):
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("python3-pyatspi is missing")
    work = tempfile.mkdtemp(prefix="velmora-atspi-")
    subprocess.run([feed_bin, "generate", "--out", os.path.join(work, "feed"), "--now", NOW],
                   check=True, stdout=subprocess.DEVNULL)
    port = free_port()
    server = subprocess.Popen([feed_bin, "serve", "--root", os.path.join(work, "feed"),
                               "--port", str(port)],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        for lang in ("es", "en"):
            check_language(app_bin, "http://127.0.0.1:%d/" % port, lang,
                           os.path.join(work, "documents-" + lang))
    finally:
        server.terminate()
        server.wait(timeout=10)
        shutil.rmtree(work, ignore_errors=True)
    print("the screen reader's view holds")


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "--inside":
        inside(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 3:
        outside(sys.argv[1], sys.argv[2])
    else:
        print(__doc__)
        sys.exit(2)
