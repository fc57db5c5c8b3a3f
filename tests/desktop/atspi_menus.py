"""The menus as a screen reader reads them, in the desktop's language: File, Edit, View,
Help under an English locale, the Japanese titles in the C locale; every item named by its
command alone, its mnemonic and shortcut given as key bindings. Exits 77 where the
listener's tools are missing."""
import os
import re
import subprocess
import sys
import tempfile
import time

from listener import expect, find, pyatspi, report

program = sys.argv[1]
# Per locale: the menu titles, and some items of the File menu with their key bindings
# ("mnemonic;path from the window;shortcut").
expected = {
    "en_US.UTF-8": (["File", "Edit", "View", "Help"], {
        "File": "<Alt>F;<Alt>F;",
        "New": "N;<Alt>F:N;<Control>N",
        "Open": "O;<Alt>F:O;<Control>O",
        "Save As": "A;<Alt>F:A;",
        "Print": "P;<Alt>F:P;",
    }),
    "C.UTF-8": (["ファイル", "編集", "表示", "ヘルプ"], {
        "ファイル": "<Alt>F;<Alt>F;",
        "新規作成": "N;<Alt>F:N;<Control>N",
        "開く": "O;<Alt>F:O;<Control>O",
        "名前を付けて保存": "A;<Alt>F:A;",
        "印刷": "",
    }),
}
# What no item's name holds: a tab, a mnemonic's mark or "(N)", a dialog's dots.
marks = re.compile(r"[\t&]|\(.\)|\.\.\.|\u2026")


def binding(item):
    try:
        return item.queryAction().getKeyBinding(0)
    except NotImplementedError:
        return ""


def menu_bar(lang):
    """The titles, then each title and item as (name, key binding), read from the bus."""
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
                if bar is None or bar.childCount == 0:
                    continue
                titles = [title.name for title in bar]
                items = []
                for title in bar:
                    items.append((title.name, binding(title)))
                    for menu in title:
                        items += [(item.name, binding(item)) for item in menu
                                  if item.getRole() != pyatspi.ROLE_SEPARATOR]
                return titles, items
        return None, []
    finally:
        app.terminate()
        app.wait()


for lang, (titles, bindings) in expected.items():
    heard, items = menu_bar(lang)
    print(f"LANG={lang}: {heard}")
    expect(heard == titles, f"LANG={lang}: the menu bar reads {heard}, not {titles}")
    named = dict(items)
    for name, keys in items:
        print(f"  {name!r}: {keys!r}")
        expect(not marks.search(name), f"LANG={lang}: an item is named {name!r}")
    for name, keys in bindings.items():
        expect(named.get(name) == keys,
               f"LANG={lang}: {name} has the key bindings {named.get(name)!r}, not {keys!r}")
report()
