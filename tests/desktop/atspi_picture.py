"""A picture, a sound and a picture grid met by keys alone while an AT-SPI listener hears
the program, as a screen reader does, in the locale given: the picture is an image named
絵 with its description, reached by Tab after the question text; the sound is said in the
announcement and played by F7 with 再生中 said; the grid's cells are the image's children,
named "n / 4", walked by the arrow keys, Home and End, and Enter answers with one. Exits
77 where the listener's tools or the locale are missing."""
import os
import shutil
import subprocess
import sys
import tempfile

from listener import (application, expect, find, generated, key, need_tool, program_window,
                      pyatspi, report, run, skip)

need_tool("xdotool", "xdotool")

program, samples, locale = sys.argv[1], sys.argv[2], sys.argv[3]
if not generated(locale):
    skip(f"the locale {locale} is not generated (scripts/install-deps.sh does it)")

# The sample set's mountain with its description, a question with a sound, and the
# sample's grid of four kana with their sounds.
folder = tempfile.mkdtemp()
media = os.path.join(samples, "media")
for source, target in (("lesson1_04.bmp", "set_01.bmp"), ("lesson1_04.txt", "set_01.txt"),
                       ("lesson1_01.wav", "set_02.wav"), ("lesson1_05.bmp", "set_03.bmp"),
                       ("lesson1_05.txt", "set_03.txt")) + tuple(
                           (f"lesson1_05-0{n}.wav", f"set_03-0{n}.wav") for n in range(1, 5)):
    shutil.copy(os.path.join(media, source), os.path.join(folder, target))
description = {n: open(os.path.join(folder, f"set_0{n}.txt"), "rb").read().decode("cp932").strip()
               for n in (1, 3)}
set_file = os.path.join(folder, "s.txt")
with open(set_file, "wb") as out:
    out.write("<<## Top ##>>\nT\nset\nあれは __?\n#$やま#うみ#そら\n1\n"
              "おとは __ です。\n#$りんご#みかん\n1\n"
              "きこえた ひらがなは __ です。\n##あ#い#う#え#0404060060\n1\n".encode("cp932"))

heard = []  # (kind, role, name, description, detail1)


def on_event(event):
    try:
        source = event.source
        heard.append((event.type, source.getRoleName(), source.name, source.description,
                      event.detail1))
    except Exception as error:  # an object gone by the time it is read
        heard.append((event.type, "", "", str(error), 0))


# As a screen reader does, the listener hears names and descriptions change, which keeps
# what it has read of them up to date.
for kind in ("object:state-changed:focused", "object:state-changed:showing",
             "object:property-change:accessible-name",
             "object:property-change:accessible-description"):
    pyatspi.Registry.registerEventListener(on_event, kind)

env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=folder,
           XDG_DATA_HOME=folder, LANG=locale, LC_ALL=locale, LANGUAGE="")
env.pop("LC_CTYPE", None)  # Python's own coercion of the C locale
app = subprocess.Popen([program, set_file], env=env)


def said():
    return [h[2] for h in heard if h[0] == "object:state-changed:showing" and
            h[1] == "notification" and h[4] == 1]


def focused():
    """Role, name and description of what took the focus last."""
    taken = [h for h in heard if h[0] == "object:state-changed:focused" and h[4] == 1]
    return taken[-1][1:4] if taken else None


def steps():
    yield from program_window()

    # The picture question: said with its description, then reached by Tab.
    picture = f"絵があります。{description[1]}"
    expect(any(picture in s for s in said()), f"question 1 says {picture!r}: {said()}")
    image = find(application(), pyatspi.ROLE_IMAGE, "絵")
    if expect(image is not None, "the picture is an image in the tree"):
        expect(image.description == description[1], f"its description: {image.description!r}")
    key("Tab")
    yield 700
    expect(focused() == ("image", "絵", description[1]),
           f"Tab from the question text reaches the picture: {focused()}")
    for name in ("1", "Return"):
        key(name)
        yield 700

    # The question with a sound: said, played from the keyboard, and said as playing.
    sound = "音声があります、F7 キーで再生"
    expect(any(sound in s for s in said()), f"question 2 says {sound!r}: {said()}")
    play = find(application(), pyatspi.ROLE_PUSH_BUTTON, "音声再生")
    if expect(play is not None, "the play button is in the tree"):
        expect(play.description == "F7 キーで再生", f"its description: {play.description!r}")
    key("F7")
    yield 700
    expect(said()[-1:] == ["再生中"], f"F7 is said as playing: {said()[-1:]}")
    expect(app.poll() is None, "the program runs on after F7")
    for name in ("1", "Return"):
        key(name)
        yield 700

    # The grid: its cells heard one by one by keys alone, and one chosen with Enter.
    grid = (f"絵があります。{description[3]}"
            "ます目が 4 つあります、矢印キーで移動、スペースで再生、Enter で選択")
    expect(any(grid in s for s in said()), f"question 3 says {grid!r}: {said()}")
    image = find(application(), pyatspi.ROLE_IMAGE, "絵")
    if expect(image is not None and image.childCount == 4, "the grid's image has four cells"):
        expect(image.description == description[3], f"its description: {image.description!r}")
        names = [image.getChildAtIndex(i).name for i in range(4)]
        expect(names == [f"{n} / 4" for n in range(1, 5)], f"the cells' names: {names}")
    for name, cell in (("Tab", 1), ("Right", 2), ("Right", 3), ("Down", 3), ("End", 4),
                       ("Home", 1), ("Left", 1), ("Right", 2)):
        key(name)
        yield 700
        taken = focused()
        expect(taken is not None and taken[:2] == ("image", f"{cell} / 4"),
               f"{name} reaches the cell {cell} / 4: {taken}")
        expect(app.poll() is None, f"the program runs on after {name}")
    key("space")
    yield 500
    answered = len(said())
    key("Return")
    yield 700
    verdict = said()[answered:]
    expect(len(verdict) == 1 and verdict[0].startswith("い"),
           f"Enter on cell 2 answers い: {verdict}")


run(steps(), 90)

print(f"[{locale}] heard:")
for kind, role, name, described, detail in heard:
    if detail == 1:
        print(f"{kind}\t{role}\t{name}\t{described}")

app.terminate()
app.wait(10)
shutil.rmtree(folder)
report()
