"""The program on the sample set as a desktop shows it, in the C locale and in a Japanese
school's: the first picture read back from the screen pixel for pixel, its four corners
the file's, its image for a screen reader just over it and no control over it, no scroll
bar at the normal size and every control inside the window, Next included once the
question is answered. Exits 77 where the tools to look
are missing."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time

from listener import application, expect, failures, generated, need_tool, pyatspi, report, skip

need_tool("xwd", "x11-apps")

program, sample_set = sys.argv[1], sys.argv[2]
picture_file = os.path.join(os.path.dirname(sample_set), "media", "lesson1_01.bmp")
shots = os.environ.get("RENDO_SCREENSHOTS")  # where to keep the screens looked at


def bmp_rows(path):
    """The rows of a 24-bit bottom-up BMP, top row first, as RGB bytes."""
    data = open(path, "rb").read()
    offset, = struct.unpack_from("<I", data, 10)
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    assert bits == 24 and height > 0, "the sample's first picture is a 24-bit BMP"
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for row in range(height - 1, -1, -1):
        bgr = data[offset + row * stride:offset + row * stride + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return rows


def screen_rows():
    """The root window as rows of RGB bytes, read from xwd's dump of a screen of 8-bit red,
    green and blue: 4 bytes a pixel, or 3 where windows of several visuals are shown."""
    dump = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, check=True).stdout
    fields = struct.unpack_from(">25I", dump)
    header_size, width, height, byte_order = fields[0], fields[4], fields[5], fields[7]
    size, bytes_per_line, masks, colours = fields[11] // 8, fields[12], fields[14:17], fields[19]
    assert size in (3, 4) and all(m.bit_length() % 8 == 0 and m >> (m.bit_length() - 8) == 0xFF
                             for m in masks), f"a screen of 8-bit colours: {fields}"
    start = header_size + colours * 12
    # Red, green and blue's byte in each pixel, by the dump's byte order.
    shifts = [(m.bit_length() - 8) // 8 for m in masks]
    lanes = shifts if byte_order == 0 else [size - 1 - s for s in shifts]
    rows = []
    for y in range(height):
        line = dump[start + y * bytes_per_line:start + y * bytes_per_line + width * size]
        rgb = bytearray(width * 3)
        for colour, lane in enumerate(lanes):
            rgb[colour::3] = line[lane::size]
        rows.append(bytes(rgb))
    return rows, dump


def find_picture(screen, picture):
    """The top-left of the picture's one place on the screen where all its rows stand, or
    None."""
    for y in range(len(screen) - len(picture) + 1):
        at = screen[y].find(picture[0])
        while at >= 0:
            if at % 3 == 0 and all(
                    screen[y + r][at:at + len(picture[r])] == picture[r] for r in range(len(picture))):
                return at // 3, y
            at = screen[y].find(picture[0], at + 1)
    return None


def pixel(rows, x, y):
    return rows[y][x * 3:x * 3 + 3]


def descendants(accessible):
    for child in accessible:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def extents(accessible):
    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def inside(inner, outer):
    return (inner[0] >= outer[0] and inner[1] >= outer[1] and
            inner[0] + inner[2] <= outer[0] + outer[2] and inner[1] + inner[3] <= outer[1] + outer[3])


def overlap(a, b):
    return (a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3])


def wait_for(find, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = find()
        except Exception:  # an object gone while it is read
            found = None
        if found is not None:
            return found
        time.sleep(0.2)
    return None


def controls(frame):
    """The controls the window shows: every showing text, and every other showing object
    without children of its own."""
    found = []
    for accessible in descendants(frame):
        role = accessible.getRole()
        if (role == pyatspi.ROLE_TEXT or accessible.childCount == 0) and showing(accessible) and (
                role not in (pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SEPARATOR)):
            found.append((accessible.getRoleName(), accessible.name, extents(accessible)))
    return found


def look(locale, picture):
    said = f"[{locale}]"
    folder = tempfile.mkdtemp()
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=folder,
               XDG_DATA_HOME=folder, LANG=locale, LC_ALL=locale, LANGUAGE="")
    env.pop("LC_CTYPE", None)  # Python's own coercion of the C locale
    app = subprocess.Popen([program, sample_set], env=env)
    try:
        frame = wait_for(lambda: next(
            (f for f in application() if f.getRole() == pyatspi.ROLE_FRAME and showing(f)), None))
        if not expect(frame is not None, f"{said} the window is shown"):
            return
        play = wait_for(lambda: next((a for a in descendants(frame) if a.getRole() ==
                                      pyatspi.ROLE_PUSH_BUTTON and a.name == "音声再生" and
                                      showing(a)), None))
        expect(play is not None, f"{said} the first question's Play button is shown")
        # The picture is painted after the question is laid out: on a busy machine, later.
        def painted():
            rows, raw = screen_rows()
            return (rows, raw) if find_picture(rows, picture) is not None else None
        screen, dump = wait_for(painted) or screen_rows()
        window = extents(frame)
        print(f"{said} window {window}")
        expect(inside(window, (0, 0, 1280, 1024)), f"{said} the window {window} fits the screen")
        bars = [a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_SCROLL_BAR and
                showing(a)]
        expect(not bars, f"{said} no scroll bar at the normal size: {[extents(b) for b in bars]}")

        if shots:
            with open(os.path.join(shots, f"form-{locale}.xwd"), "wb") as out:
                out.write(dump)
        at = find_picture(screen, picture)
        if expect(at is not None, f"{said} the whole picture is on the screen, pixel for pixel"):
            width, height = len(picture[0]) // 3, len(picture)
            print(f"{said} picture at {at[0] - window[0]},{at[1] - window[1]} in the window, "
                  f"{width}x{height}")
            for cx, cy in ((0, 0), (width - 1, 0), (0, height - 1), (width - 1, height - 1)):
                expect(pixel(screen, at[0] + cx, at[1] + cy) == pixel(picture, cx, cy),
                       f"{said} the picture's corner {cx},{cy} is the file's")
            drawn = (at[0], at[1], width, height)
            expect(inside(drawn, window), f"{said} the picture {drawn} lies in the window")

        # Answered, the question shows Next beside Play.
        right = next((a for a in descendants(frame) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON
                      and a.name == "りんご"), None)
        if expect(right is not None, f"{said} the right choice is a button"):
            right.queryAction().doAction(0)
        expect(wait_for(lambda: next((a for a in descendants(frame) if a.getRole() ==
                                      pyatspi.ROLE_PUSH_BUTTON and a.name == "次問" and
                                      showing(a)), None)) is not None, f"{said} Next is shown")
        shown = controls(frame)
        for role, name, box in shown:
            print(f"{said} {role} {name!r} {box}")
            expect(inside(box, window), f"{said} {role} {name!r} at {box} lies in the window")
            if at is None:
                continue
            if role == "image" and name == "絵":  # the picture itself, for a screen reader
                expect(box == drawn, f"{said} the image at {box} is the picture at {drawn}")
            else:
                expect(not overlap(box, drawn), f"{said} {role} {name!r} at {box} covers the picture")
        for name in ("音声再生", "次問", "問題文", "絵"):
            expect(any(n == name for _, n, _ in shown), f"{said} {name} is among the controls")
    finally:
        app.terminate()
        app.wait(10)
        shutil.rmtree(folder)


picture = bmp_rows(picture_file)
look("C.UTF-8", picture)
japanese = generated("ja_JP.UTF-8")
if japanese:
    look("ja_JP.UTF-8", picture)
if not failures and not japanese:
    skip("the locale ja_JP.UTF-8 is not generated (scripts/install-deps.sh does it)")
report()
