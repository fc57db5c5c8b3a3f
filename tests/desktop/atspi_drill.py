"""A two-question drill played with keys while an AT-SPI listener hears the program, as a
screen reader does: the program keeps running, the question text's insertions carry the
filled choices (a wrong one with 不正解), its caret moves by spoken offsets, the focus goes
to each question, whose line reads its blank as 空欄, and each step is said once: the
verdicts right and wrong, the number and choices of each question, not its text again.
Exits 77 where the listener's tools are missing."""
import os
import shutil
import subprocess
import sys
import tempfile

from listener import (application, expect, find, key, need_tool, program_window, pyatspi, report,
                      run)

need_tool("xdotool", "xdotool")

program = sys.argv[1]
folder = tempfile.mkdtemp()
# これは __ です。 / ペン 本, then 東京《とうきょう》 __ / x y, in file order.
set_file = os.path.join(folder, "s.txt")
with open(set_file, "wb") as out:
    out.write("<<## Top ##>>\nT\nset\nこれは __ です。\n#$ペン#本\n1\n"
              "東京《とうきょう》 __\n#$x#y\n2\n".encode("cp932"))

heard = []  # (kind, role, name, detail1, data)


def on_event(event):
    try:
        source = event.source
        data = event.any_data if isinstance(event.any_data, (str, int)) else ""
        heard.append((event.type, source.getRoleName(), source.name, event.detail1, data))
    except Exception as error:  # an object gone by the time it is read
        heard.append((event.type, "", "", 0, str(error)))


for kind in ("object:text-changed", "object:text-caret-moved", "focus:",
             "object:state-changed:focused", "object:state-changed:showing"):
    pyatspi.Registry.registerEventListener(on_event, kind)

env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy",
           XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder)
app = subprocess.Popen([program, set_file], env=env)


def steps():
    yield from program_window()
    question = find(application(), pyatspi.ROLE_TEXT, "問題文")
    expect(question is not None, "the question text is in the tree")
    for role, name in ((pyatspi.ROLE_TEXT, "問題文"), (pyatspi.ROLE_TEXT, "得点"),
                       (pyatspi.ROLE_LABEL, "T")):
        control = find(application(), role, name)
        expect(control is not None, f"{name} is in the tree")
        if control is None:
            continue
        text = control.queryText()
        attributes = text.getAttributeRun(0, False)[0]
        expect("language:ja" in attributes, f"{name} is read as Japanese: {attributes}")
        for offset in range(text.characterCount):
            x, y, width, height = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
            character = text.getText(offset, offset + 1)
            if character not in "（）\n":
                expect(width > 0 and height > 0, f"{name}[{offset}] has an extent")
                at = text.getOffsetAtPoint(x + width // 2, y + height // 2, pyatspi.DESKTOP_COORDS)
                expect(at == offset, f"{name}[{offset}] is found where it is drawn, not at {at}")
    # Each key, and the line that the question text then reads at its caret, as a screen
    # reader reads it when the focus comes to it: the question with its blank as 空欄.
    lines = []
    for name in ("Right", "Right", "2", "Return", "1", "Return", "1", "Return", "2", "Return"):
        key(name)
        yield 700
        expect(app.poll() is None, f"the program runs on after {name}")
        if name == "Return" and find(application(), pyatspi.ROLE_LABEL, "祝完了！") is None:
            text = question.queryText()
            line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)
            lines.append(line[0])
    second, first = "東京（とうきょう） 空欄\n", "これは 空欄 です。\n"
    expect(lines == [second, first, second],
           f"each question reads its line with the blank as 空欄: {lines}")
    box = find(application(), pyatspi.ROLE_LABEL, "祝完了！")
    expect(box is not None, "the completion box stands")
    key("Return")
    yield 700
    expect(app.poll() is None, "the program runs on after the completion box")


run(steps(), 60)

for kind, role, name, detail, data in heard:
    print(f"{kind}\t{role}\t{name}\t{detail}\t{data}")

question_events = [h for h in heard if h[1] == "text" and h[2] == "問題文"]
inserted = [h[4] for h in question_events if h[0] == "object:text-changed:insert"]
for choice in ("本（不正解）", "x（不正解）", "ペン", "y"):
    expect(choice in inserted, f"an insertion carries {choice!r}: {inserted}")
carets = [h[3] for h in question_events if h[0] == "object:text-caret-moved"]
expect(carets[:2] == [1, 2], f"the caret moves by spoken offsets: {carets}")
focused = [h for h in question_events if h[0] == "object:state-changed:focused" and h[3] == 1]
expect(len(focused) >= 1, "the question text takes the focus")
said = [h[2] for h in heard if h[0] == "object:state-changed:showing" and h[1] == "notification"]
for phrase in ("[1] 選択肢 1 ペン、2 本", "本 不正解", "[2] 選択肢 1 x、2 y", "x 不正解",
               "ペン 正解", "y 正解", "2/2 正解"):
    expect(phrase in said, f"said: {phrase!r} in {said}")
# The question text says itself as the focus comes to it: no announcement says it again.
for text in ("これは", "東京"):
    expect(not any(text in phrase for phrase in said), f"{text} said again in {said}")

app.terminate()
app.wait(10)
shutil.rmtree(folder)
report()
