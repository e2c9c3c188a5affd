#!/usr/bin/python3
"""The main window as a screen reader meets it, through the AT-SPI accessibility bus.

Starts the program on an X display of its own (Xvfb) with the accessibility bus on, and checks
that each drop-down list of the birth details carries its own name ("Day of birth", ...) and its
selected item as its value, where Qt would otherwise give the selected item ("1", "January") as
the name. Run inside a D-Bus session (dbus-run-session); exits 77 (skipped) when Xvfb or the
Python AT-SPI bindings are missing.

usage: AccessibleNames_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
EXPECTED = {
    "Day of birth": "1",
    "Month of birth": "January",
    "Year of birth": "1905",
    "Hour of birth": "0",
    "Minute of birth": "0",
}


def start_display():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1366x768x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("Xvfb gave no display")
    return server, ":" + number


def find_application(registry, pid, deadline):
    while time.monotonic() < deadline:
        desktop = registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except Exception:
                pass
        time.sleep(0.2)
    return None


def lists_of(node, found, depth=0):
    if node is None or depth > 40:
        return
    import pyatspi
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        found.append(node)
        return  # its popup list holds only the items
    for i in range(node.childCount):
        lists_of(node.getChildAtIndex(i), found, depth + 1)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        import pyatspi
    except ImportError:
        print("SKIP: the Python AT-SPI bindings (python3-pyatspi) are not installed")
        return SKIPPED
    if subprocess.run(["sh", "-c", "command -v Xvfb"], stdout=subprocess.DEVNULL).returncode:
        print("SKIP: Xvfb is not installed")
        return SKIPPED

    server, display = start_display()
    program = None
    with tempfile.TemporaryDirectory() as home:
        try:
            runtime = os.path.join(home, "runtime")
            os.mkdir(runtime, 0o700)
            env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                       QT_QPA_PLATFORMTHEME="", XDG_RUNTIME_DIR=runtime,
                       XDG_CONFIG_HOME=os.path.join(home, "config"))
            program = subprocess.Popen([sys.argv[1]], env=env, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + 30
            app = find_application(pyatspi.Registry, program.pid, deadline)
            if app is None:
                print("FAIL: the program did not appear on the accessibility bus")
                return 1
            lists = []
            while time.monotonic() < deadline:
                lists = []
                for i in range(app.childCount):
                    lists_of(app.getChildAtIndex(i), lists)
                if len(lists) >= len(EXPECTED):
                    break
                time.sleep(0.2)
            named = {}
            for node in lists:
                named[node.name] = node
            failures = []
            for name, selected in EXPECTED.items():
                if name not in named:
                    failures.append("no drop-down list is named %r (names: %s)"
                                    % (name, sorted(named)))
                    continue
                # The selected item is read out as the list's only child's selection.
                node = named[name]
                items = node.getChildAtIndex(0) if node.childCount else None
                shown = None
                if items is not None:
                    try:
                        selection = items.querySelection()
                        if selection.nSelectedChildren:
                            shown = selection.getSelectedChild(0).name
                    except NotImplementedError:
                        pass
                if shown is not None and shown != selected:
                    failures.append("%s shows %r, not %r" % (name, shown, selected))
            for line in failures:
                print("FAIL: " + line)
            if not failures:
                print("PASS: the five date and time lists are named: "
                      + ", ".join(EXPECTED))
            return 1 if failures else 0
        finally:
            if program is not None:
                program.terminate()
                try:
                    program.wait(10)
                except subprocess.TimeoutExpired:
                    program.kill()
            server.terminate()
            server.wait()


if __name__ == "__main__":
    sys.exit(main())
