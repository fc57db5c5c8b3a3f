"""What the tests that hear the program over the accessibility bus share: the listener's
tools (a test is skipped, exit 77, where they are missing), the checks and their report,
the program's accessible tree, keys, and the listener's loop that runs a test's steps."""
import shutil
import subprocess
import sys

try:
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import GLib
    import pyatspi
except (ImportError, ValueError) as error:
    print(f"skipped: the AT-SPI listener needs python3-pyatspi ({error})")
    sys.exit(77)

failures = []


def skip(why):
    print(f"skipped: {why}")
    sys.exit(77)


def need_tool(tool, package):
    if shutil.which(tool) is None:
        skip(f"{tool} is not installed (Debian {package})")


def generated(locale):
    """Whether the locale can be used: C.UTF-8 always, another once generated."""
    if locale == "C.UTF-8":
        return True
    known = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
    return locale.lower().replace("utf-8", "utf8") in known.split()


def expect(condition, what):
    if not condition:
        failures.append(what)
    return condition


def find(accessible, role, name=None):
    """The first accessible of the role (and name) at or below accessible."""
    if accessible is None:
        return None
    if accessible.getRole() == role and (name is None or accessible.name == name):
        return accessible
    for child in accessible:
        found = find(child, role, name)
        if found is not None:
            return found
    return None


def application():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name == "rendo":
            return candidate
    return None


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


def focus_window(title):
    """Gives the window the keyboard, as a desktop's window manager does with a new one."""
    window = subprocess.run(["xdotool", "search", "--sync", "--name", title],
                            capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)


def until(condition, seconds=10):
    """Waits in the listener's loop until condition() holds, for up to seconds."""
    for _ in range(seconds * 10):
        if condition():
            return True
        yield 100
    return condition()


def program_window(title="rendo - "):
    """Steps: wait for the program on the bus, then give its window the keyboard."""
    yield from until(lambda: application() is not None, 10)
    focus_window(title)
    yield 1500


def run(steps, seconds):
    """Runs the steps, a generator that yields the milliseconds to wait before its next
    step, in the listener's loop, so that events are heard meanwhile; stops after seconds."""
    def advance():
        try:
            GLib.timeout_add(next(steps), advance)
        except StopIteration:
            pyatspi.Registry.stop()
        return False

    GLib.idle_add(advance)
    GLib.timeout_add(seconds * 1000, pyatspi.Registry.stop)
    pyatspi.Registry.start()


def report():
    for failure in failures:
        print("FAILED:", failure)
    print(f"{0 if failures else 1} passed, {1 if failures else 0} failed")
    sys.exit(1 if failures else 0)
