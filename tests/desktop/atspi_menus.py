"""The menu bar as a screen reader reads it, in the desktop's language: File, Edit, View,
Help under an English locale, the Japanese titles in the C locale. Exits 77 where the
listener's tools are missing."""
import os
import subprocess
import sys
import tempfile
import time

try:
    import gi
    gi.require_version("Atspi", "2.0")
    import pyatspi
except (ImportError, ValueError) as error:
    print(f"skipped: the AT-SPI client needs python3-pyatspi ({error})")
    sys.exit(77)

program = sys.argv[1]
expected = {
    "en_US.UTF-8": ["File", "Edit", "View", "Help"],
    "C.UTF-8": ["ファイル(F)", "編集(E)", "表示(V)", "ヘルプ(H)"],
}


def find(accessible, role):
    if accessible is None:
        return None
    if accessible.getRole() == role:
        return accessible
    for child in accessible:
        found = find(child, role)
        if found is not None:
            return found
    return None


def menu_titles(lang):
    folder = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy",
               XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder, LANG=lang, LC_ALL=lang,
               LANGUAGE="")
    app = subprocess.Popen([program], env=env)
    try:
        for _ in range(300):  # up to 30 s for the program and its bridge to start
            time.sleep(0.1)
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is None or candidate.name != "rendo":
                    continue
                bar = find(candidate, pyatspi.ROLE_MENU_BAR)
                if bar is not None and bar.childCount > 0:
                    return [item.name for item in bar]
        return None
    finally:
        app.terminate()
        app.wait()


failures = []
for lang, titles in expected.items():
    heard = menu_titles(lang)
    print(f"LANG={lang}: {heard}")
    if heard != titles:
        failures.append(f"LANG={lang}: the menu bar reads {heard}, not {titles}")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
