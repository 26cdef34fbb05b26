#!/usr/bin/env python3
"""Measures sound the way a player hears it: lengths, levels, clipping and silent gaps.

    python3 tools/measure_sound.py clips [assets/Sound]     # every .ogg (decoded with oggdec)
    python3 tools/measure_sound.py capture FILE.raw          # what SDL's disk driver wrote

A capture is raw signed 16-bit stereo at 44100 Hz, what the game opens the device with:

    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=cap.raw xvfb-run -a build/barnstack --script S

Levels are dBFS: the peak, and the loudest 100 ms (RMS) as a stand-in for loudness. A capture
is listed as its sounding stretches, each with its start, length and loudness. Standard
library only, plus oggdec (Debian: vorbis-tools) for the clips.
"""
import array
import glob
import math
import os
import subprocess
import sys
import tempfile
import wave

WINDOW = 0.1  # seconds, for the loudness
QUIET_DB = -50.0  # a 10 ms block quieter than this is silence
CLIPPED = 32700


def db(value):
    return 20 * math.log10(value / 32768) if value > 0 else -120.0


def read_wav(path):
    with wave.open(path, "rb") as w:
        frames = array.array("h", w.readframes(w.getnframes()))
        return frames, w.getframerate(), w.getnchannels()


def mono(frames, channels):
    if channels == 1:
        return list(frames)
    return [max(frames[i:i + channels], key=abs) for i in range(0, len(frames), channels)]


def blocks(samples, rate, seconds):
    """RMS of consecutive blocks of `seconds`."""
    n = max(1, int(rate * seconds))
    out = []
    for i in range(0, len(samples), n):
        chunk = samples[i:i + n]
        out.append(math.sqrt(sum(s * s for s in chunk) / len(chunk)))
    return out


def measure(samples, rate):
    peak = max((abs(s) for s in samples), default=0)
    loud = max(blocks(samples, rate, WINDOW), default=0)
    tens = blocks(samples, rate, 0.01)
    sounding = [i for i, r in enumerate(tens) if db(r) > QUIET_DB]
    last = min(len(samples) / rate, (sounding[-1] + 1) * 0.01) if sounding else 0.0
    gap, run = 0.0, 0
    for r in tens[:len(sounding) and sounding[-1]]:
        run = run + 1 if db(r) <= QUIET_DB else 0
        gap = max(gap, run * 0.01)
    clipped = sum(1 for s in samples if abs(s) >= CLIPPED)
    return {"length": len(samples) / rate, "peak": db(peak), "loud": db(loud), "last": last,
            "gap": gap, "clipped": clipped}


def clips(folder):
    total = 0
    print(f"{'clip':<12} {'bytes':>8} {'length s':>9} {'sounds to':>9} {'longest gap':>11} "
          f"{'peak dB':>8} {'loudest dB':>10} {'clipped':>7}")
    with tempfile.TemporaryDirectory() as tmp:
        for ogg in sorted(glob.glob(os.path.join(folder, "*.ogg"))):
            wav = os.path.join(tmp, "clip.wav")
            subprocess.run(["oggdec", "-Q", "-o", wav, ogg], check=True)
            frames, rate, channels = read_wav(wav)
            m = measure(mono(frames, channels), rate)
            size = os.path.getsize(ogg)
            total += size
            name = os.path.basename(ogg)[:-4]
            print(f"{name:<12} {size:>8} {m['length']:>9.2f} {m['last']:>9.2f} {m['gap']:>11.2f} "
                  f"{m['peak']:>8.1f} {m['loud']:>10.1f} {m['clipped']:>7}")
    print(f"all sound: {total} bytes")


def capture(path, rate=44100, channels=2):
    with open(path, "rb") as f:
        frames = array.array("h", f.read())
    samples = mono(frames, channels)
    m = measure(samples, rate)
    print(f"capture: {m['length']:.2f} s, peak {m['peak']:.1f} dB, loudest {m['loud']:.1f} dB, "
          f"{m['clipped']} clipped samples")
    # Sounding stretches: 10 ms blocks above the quiet line, joined across gaps under 50 ms.
    tens = blocks(samples, rate, 0.01)
    start, quiet, loud = None, 0, 0.0
    for i, r in enumerate(tens + [0.0] * 6):
        if db(r) > QUIET_DB:
            if start is None:
                start, loud = i, 0.0
            quiet, loud = 0, max(loud, r)
        elif start is not None:
            quiet += 1
            if quiet >= 5:
                end = i - quiet + 1
                print(f"  {start * 0.01:7.2f} s  for {(end - start) * 0.01:5.2f} s  "
                      f"loudest {db(loud):6.1f} dB")
                start = None


def main(argv):
    if len(argv) >= 2 and argv[1] == "clips":
        here = os.path.dirname(os.path.abspath(__file__))
        clips(argv[2] if len(argv) > 2 else os.path.join(here, "..", "assets", "Sound"))
    elif len(argv) == 3 and argv[1] == "capture":
        capture(argv[2])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
