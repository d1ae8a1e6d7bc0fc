#!/usr/bin/env python3
"""What a screen reader finds in the main window.

Starts the program with two files on its command line, in a private D-Bus
session with the accessibility bus, and walks the window's accessible tree
the way a screen reader does (through AT-SPI). Needs a display (run it under
xvfb-run). Exits 77 (skipped) when the AT-SPI packages are missing.

Usage: ScreenReaderTest.py PATH_TO_PROGRAM
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

SKIP = 77
SESSION_MARK = "VELLUMIX_A11Y_SESSION"
TIMEOUT = 30


def missing_packages():
    missing = []
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        missing.append("python3-pyatspi")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        missing.append("at-spi2-core")
    if shutil.which("dbus-run-session") is None:
        missing.append("dbus-daemon")
    return missing


def accessibility_bus_address():
    """The address of the session's accessibility bus, started on the way."""
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                          GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, TIMEOUT * 1000, None)
    return reply.unpack()[0]


def wait_for(condition, timeout=TIMEOUT):
    """The first true value of condition(), polled until the timeout; None."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            value = condition()
        except Exception:  # the tree changes under the walk
            value = None
        if value:
            return value
        time.sleep(0.1)
    return None


def walk(node, depth=0, limit=14):
    """Every accessible under node (node first), depth first."""
    if node is None or depth > limit:
        return
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i), depth + 1, limit)


class MainWindowTest(unittest.TestCase):
    app = None
    process = None

    @classmethod
    def setUpClass(cls):
        import pyatspi
        cls.pyatspi = pyatspi
        cls.home = tempfile.TemporaryDirectory()
        home = cls.home.name
        names = []
        for name, text in (("one.txt", "one\n"), ("two.txt", "two\n")):
            path = os.path.join(home, name)
            with open(path, "w") as f:
                f.write(text)
            names.append(path)
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), LC_ALL="C.UTF-8")
        env.pop("NO_AT_BRIDGE", None)
        cls.process = subprocess.Popen([sys.argv[1], "-i", os.path.join(home, "settings.ini")] + names, env=env,
                                       stdout=subprocess.DEVNULL)

        def find_app():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.get_process_id() == cls.process.pid and app.childCount > 0:
                    return app
            return None

        cls.app = wait_for(find_app)

    @classmethod
    def tearDownClass(cls):
        if cls.process is not None:
            cls.process.terminate()
            try:
                cls.process.wait(TIMEOUT)
            except subprocess.TimeoutExpired:
                cls.process.kill()
        cls.home.cleanup()

    def setUp(self):
        self.assertIsNotNone(self.app, "the program never showed up on the accessibility bus")

    def find(self, predicate):
        return wait_for(lambda: next((n for n in walk(self.app) if predicate(n)), None))

    def role(self, node):
        return node.getRole()

    def test_menus_are_named(self):
        bar = self.find(lambda n: self.role(n) == self.pyatspi.ROLE_MENU_BAR)
        self.assertIsNotNone(bar)
        menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        self.assertEqual(menus, ["File", "Edit", "View", "Hash", "Tool", "Help"])
        file_menu = bar.getChildAtIndex(0)
        items = [file_menu.getChildAtIndex(i).name for i in range(file_menu.childCount)]
        self.assertIn("Add Files...", items)

    def test_hash_type_choice_is_named(self):
        choice = self.find(lambda n: self.role(n) == self.pyatspi.ROLE_COMBO_BOX)
        self.assertIsNotNone(choice)
        self.assertEqual(choice.name, "Hash type")

    def test_toolbar_is_named(self):
        bar = self.find(lambda n: self.role(n) == self.pyatspi.ROLE_TOOL_BAR)
        self.assertIsNotNone(bar)
        self.assertEqual(bar.name, "Toolbar")

    def test_status_bar_reads_its_texts(self):
        # The counts of the two files added from the command line.
        bar = self.find(lambda n: self.role(n) == self.pyatspi.ROLE_STATUS_BAR and "2" in n.name)
        self.assertIsNotNone(bar)
        self.assertIn("Added: 2", bar.name)

    def test_file_list_is_named(self):
        self.assertIsNotNone(self.find(lambda n: n.name == "File list"))

    # The report list draws its rows itself and has no accessible rows:
    # a screen reader finds the named list but none of its cells.
    @unittest.expectedFailure
    def test_rows_read_their_cells(self):
        self.assertIsNotNone(
            wait_for(lambda: next((n for n in walk(self.app) if n.name == "one.txt"), None), timeout=3))

    # The tool bar draws its buttons itself: they have no accessibles.
    @unittest.expectedFailure
    def test_toolbar_buttons_are_named(self):
        self.assertIsNotNone(
            wait_for(lambda: next((n for n in walk(self.app)
                                   if self.role(n) == self.pyatspi.ROLE_PUSH_BUTTON and n.name == "Compute All"),
                                  None), timeout=3))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    missing = missing_packages()
    if missing:
        print("skipped: missing " + " ".join(missing))
        return SKIP
    if os.environ.get(SESSION_MARK) != "1":
        # A private session bus, so that the accessibility bus it starts is
        # this test's own.
        env = dict(os.environ, **{SESSION_MARK: "1"})
        env.pop("AT_SPI_BUS_ADDRESS", None)
        try:
            return subprocess.call(["dbus-run-session", "--", sys.executable] + sys.argv, env=env,
                                   timeout=4 * TIMEOUT)
        except subprocess.TimeoutExpired:
            print("the test did not end in time")
            return 1
    address = accessibility_bus_address()
    if not address:
        print("the accessibility bus did not start")
        return 1
    # Named outright: a bus an earlier program left on the display's root
    # window may be gone.
    os.environ["AT_SPI_BUS_ADDRESS"] = address
    result = unittest.main(argv=[sys.argv[0]], exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
