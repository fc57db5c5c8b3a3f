"""結果 after a short drill, walked by keys while an AT-SPI listener hears the program, as a
blind learner meets it: the arrows read the table's rows in words, Return on the table
closes nothing, Tab goes on to the chart, which says its figures, and to the buttons, and
Return on 閉じる closes the window. Each step's focus is what a screen reader says; for a
table cell, its row too, as a reader says a row. Run in the C locale and the Japanese one.
Exits 77 where the listener's tools are missing."""
import datetime
import os
import shutil
import subprocess
import sys
import tempfile

from listener import (application, expect, failures, focus_window, generated, key, need_tool, pyatspi,
                      report, run, skip, until)

need_tool("xdotool", "xdotool")

program = sys.argv[1]
shots = os.environ.get("RENDO_SCREENSHOTS")  # where to keep the screens looked at
# Both questions are missed once, each then answered right when it comes back.
SET = ("<<## Top ##>>\nT\nset\nこれは __ です。\n#$ペン#本\n1\n"
       "東京《とうきょう》 __\n#$x#y\n2\n").encode("cp932")
DRILL = ("2", "Return", "1", "Return", "1", "Return", "2", "Return")

focused = []  # (role, name, description, the row of a table cell)


def row_of(cell):
    try:
        table = cell.parent.queryTable()
        row = table.getRowAtIndex(cell.getIndexInParent())
        return [table.getAccessibleAt(row, column).name for column in range(table.nColumns)]
    except Exception:  # not in a table
        return None


def on_focus(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        role = source.getRoleName()
        focused.append((role, source.name, source.description,
                        row_of(source) if source.getRole() == pyatspi.ROLE_TABLE_CELL else None))
    except Exception as error:  # an object gone by the time it is read
        focused.append(("", "", str(error), None))


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")


def results_dialog():
    app = application()
    for window in (app if app is not None else []):
        if window is not None and window.name == "結果" and \
                window.getState().contains(pyatspi.STATE_SHOWING):
            return window
    return None


def heard(count):
    """What was said since the count'th focus: the last focus, and a cell's row."""
    if len(focused) <= count:
        return None
    role, name, description, row = focused[-1]
    said = f"{name} ({role})" + (f" — {description}" if description else "")
    return said + (f" — row: {' / '.join(row)}" if row else "")


def walk(locale):
    folder = tempfile.mkdtemp()
    set_file = os.path.join(folder, "s.txt")
    with open(set_file, "wb") as out:
        out.write(SET)
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=folder,
               XDG_DATA_HOME=folder, LANG=locale, LC_ALL=locale, LANGUAGE="")
    env.pop("LC_CTYPE", None)  # Python's own coercion of the C locale
    app = subprocess.Popen([program, set_file], env=env)
    said = f"[{locale}]"
    try:
        if not expect((yield from until(lambda: application() is not None, 30)),
                      f"{said} the program is on the accessibility bus"):
            return
        focus_window("rendo - ")
        yield 1000
        for name in DRILL:
            key(name)
            yield 500
        yield from until(lambda: any(w.name == "rendo" and w.getRole() == pyatspi.ROLE_ALERT
                                     for w in application() if w is not None) or
                         results_dialog() is not None)
        key("Return")  # 祝完了！
        if not expect((yield from until(lambda: results_dialog() is not None)),
                      f"{said} 結果 is shown after the drill"):
            return
        start = len(focused)
        focus_window("^結果$")
        yield from until(lambda: len(focused) > start, 5)
        yield 500
        print(f"{said} 結果 opens: {heard(start)}")
        expect(len(focused) > start and focused[-1][:2] == ("table", "問題ごとの結果"),
               f"{said} 結果 opens on its table: {heard(start)}")

        today = datetime.date.today()
        # Each key, the focus it must move to (role, name, description where one is said),
        # and for a cell the start of its row.
        steps = (
            ("Down", "table cell", "1", None, ["1", "これは 空欄 です。", "不正解", "本"]),
            ("Right", "table cell", "これは 空欄 です。", None, None),
            ("Down", "table cell", "東京（とうきょう） 空欄", None,
             ["2", "東京（とうきょう） 空欄", "不正解", "x"]),
            ("Tab", "chart", "この問題集の初回正答率 (過去 30 日)",
             f"{today.month}月{today.day}日 50%", None),
            ("Tab", "push button", "間違えた問題をもう一度", None, None),
            ("Tab", "push button", "閉じる", None, None),
        )
        for name, role, heard_name, description, row in steps:
            before = len(focused)
            key(name)
            yield from until(lambda: len(focused) > before and focused[-1][1] == heard_name, 5)
            print(f"{said} {name}: {heard(before)}")
            if not expect(len(focused) > before, f"{said} {name} moves the focus"):
                continue
            got_role, got_name, got_description, got_row = focused[-1]
            expect((got_role, got_name) == (role, heard_name),
                   f"{said} {name} says {heard_name!r} ({role}), not {got_name!r} ({got_role})")
            if description is not None:
                expect(got_description == description,
                       f"{said} {name} says {description!r}, not {got_description!r}")
            if row is not None:
                expect(got_row is not None and got_row[:4] == row and got_row[4].endswith(" 秒"),
                       f"{said} {name} reads the row {row}: {got_row}")
            if name == "Right" and shots:
                with open(os.path.join(shots, f"results-{locale}.xwd"), "wb") as out:
                    out.write(subprocess.run(["xwd", "-root", "-silent"], capture_output=True,
                                             check=True).stdout)
            if name == "Right":
                # Return on the table presses no button: the window stays, the focus too.
                key("Return")
                yield 700
                expect(results_dialog() is not None and len(focused) == before + 1,
                       f"{said} Return on the table leaves 結果 open and the focus where it is")
        key("Return")  # on 閉じる
        expect((yield from until(lambda: results_dialog() is None, 5)),
               f"{said} Return on 閉じる closes 結果")
        expect(app.poll() is None, f"{said} the program runs on")
    finally:
        app.terminate()
        app.wait(10)
        shutil.rmtree(folder)


def steps():
    yield from walk("C.UTF-8")
    if japanese:
        yield from walk("ja_JP.UTF-8")


japanese = generated("ja_JP.UTF-8")
run(steps(), 150)
if not failures and not japanese:
    skip("the locale ja_JP.UTF-8 is not generated (scripts/install-deps.sh does it)")
report()
