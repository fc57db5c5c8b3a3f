"""Which of the sound files given the program is playing, as an ear tells it: waits until
the audio written by SDL's disk driver (the file given first, which each sound started
anew replaces) holds every sample of one of them (of the one numbered by the third
argument, when it is not 0), and prints its number among them, counted from 1. A .wav is compared as SDL reads it, its samples as stored; any other file
as the program decodes it, with libsndfile into 32-bit floats. Exits 1 when none is heard
within the seconds given."""
import ctypes
import ctypes.util
import sys
import time
import wave

played, seconds, wanted, files = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]


class Info(ctypes.Structure):
    _fields_ = [("frames", ctypes.c_int64), ("samplerate", ctypes.c_int),
                ("channels", ctypes.c_int), ("format", ctypes.c_int),
                ("sections", ctypes.c_int), ("seekable", ctypes.c_int)]


def decoded(name):
    if name.endswith(".wav"):
        with wave.open(name) as sound:
            return sound.readframes(sound.getnframes())
    library = ctypes.CDLL(ctypes.util.find_library("sndfile") or "libsndfile.so.1")
    library.sf_open.restype = ctypes.c_void_p
    library.sf_open.argtypes = [ctypes.c_char_p, ctypes.c_int, ctypes.POINTER(Info)]
    library.sf_readf_float.restype = ctypes.c_int64
    library.sf_readf_float.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int64]
    library.sf_close.argtypes = [ctypes.c_void_p]
    info = Info()
    sound = library.sf_open(name.encode(), 0x10, ctypes.byref(info))  # SFM_READ
    if not sound:
        sys.exit(f"cannot decode {name}")
    samples = (ctypes.c_float * (info.frames * info.channels))()
    got = library.sf_readf_float(sound, samples, info.frames)
    library.sf_close(sound)
    return bytes(samples)[:got * info.channels * 4]


sounds = [decoded(name) for name in files]
deadline = time.monotonic() + seconds
while time.monotonic() < deadline:
    try:
        with open(played, "rb") as out:
            audio = out.read()
    except FileNotFoundError:
        audio = b""
    heard = [n for n, sound in enumerate(sounds, 1) if sound and sound in audio]
    if len(heard) == 1 and wanted in (0, heard[0]):
        print(heard[0])
        sys.exit(0)
    time.sleep(0.2)
sys.exit(1)
