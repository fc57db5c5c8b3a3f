"""The keys that answer a question of a set as the screen reader announced it: the set's
question given by its number, its answer line read as the loader reads it, and each
choice's key taken from the announcement ("選択肢 1 りんご、2 みかん…"), since the
program may show the choices shuffled. Prints the keys for the blanks in order, right;
with "wrong" first, one key of a wrong choice for the first blank instead."""
import re
import sys

arguments = sys.argv[1:]
wrong = arguments[0] == "wrong"
set_file, number, announcement = arguments[wrong:]

with open(set_file, "rb") as source:
    lines = source.read().decode("cp932").splitlines()
questions = []  # (choices line, answer line)
rest = iter(lines[3:])
for line in rest:
    if line == "<<## End ##>>":
        break
    if line.startswith("#"):
        questions.append((line, next(rest)))
choices_line, answer_line = questions[int(number) - 1]
body = choices_line[1:]
mode = body[:1]
pieces = (body[1:] if mode in "$#" and mode else body).split("#")
if mode == "#" and len(pieces[-1]) == 10:
    pieces.pop()  # a listening question's grid
# A caption shows and says the bases alone.
said = [re.sub("《.*?》", "", piece) for piece in pieces]
answers = [int(re.match(r"\s*\d*", field).group() or 0) for field in answer_line.split(",")]

listed = announcement.split("選択肢 ", 1)[1].split("。", 1)[0].rstrip(".")
key_of = {}
for item in listed.split("、"):
    key, caption = item.split(" ", 1)
    key_of[caption] = key
if wrong:
    print(next(key_of[c] for c in said if c != said[answers[0] - 1]))
else:
    print(" ".join(key_of[said[a - 1]] for a in answers))
