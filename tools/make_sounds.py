#!/usr/bin/env python3
"""Synthesises the game's music and effects and encodes them to OGG Vorbis in assets/Sound/.

A developer tool: the OGG files are committed, so builds and CI never run it. Needs only
Python's standard library and oggenc (Debian: vorbis-tools).

    python3 tools/make_sounds.py            # writes assets/Sound/*.ogg
"""
import array
import math
import os
import random
import subprocess
import sys
import tempfile
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Sound")


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def note(freq, seconds, volume=0.5, attack=0.005, decay=None, shape="sine", vibrato=0.0):
    """One note with an attack and an exponential decay (a plucked or struck sound)."""
    n = int(seconds * RATE)
    decay = decay if decay is not None else seconds / 4
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1.0 + vibrato * math.sin(2 * math.pi * 5 * t))
        phase += 2 * math.pi * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "soft":  # a sine with a little octave and fifth: a mallet
            s = math.sin(phase) + 0.3 * math.sin(2 * phase) + 0.12 * math.sin(3 * phase)
            s /= 1.42
        elif shape == "square":
            s = 0.6 if math.sin(phase) >= 0 else -0.6
        else:
            raise ValueError(shape)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        # A short fade at the very end so no clip clicks.
        env *= min(1.0, (n - i) / (0.004 * RATE))
        out.append(volume * env * s)
    return out


def sweep(f0, f1, seconds, volume=0.5, decay=None):
    n = int(seconds * RATE)
    decay = decay if decay is not None else seconds / 3
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (t / seconds)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / 0.005) * math.exp(-t / decay) * min(1.0, (n - i) / (0.004 * RATE))
        out.append(volume * env * math.sin(phase))
    return out


def noise(seconds, volume=0.3, decay=0.02, seed=1):
    rng = random.Random(seed)
    n = int(seconds * RATE)
    out, last = [], 0.0
    for i in range(n):
        t = i / RATE
        last = 0.6 * last + 0.4 * rng.uniform(-1, 1)  # a little low-passed
        out.append(volume * math.exp(-t / decay) * last)
    return out


def mix(*tracks, at=None):
    """Sums tracks, each starting at its offset in seconds."""
    at = at or [0.0] * len(tracks)
    length = max(int(o * RATE) + len(t) for t, o in zip(tracks, at))
    out = [0.0] * length
    for track, offset in zip(tracks, at):
        start = int(offset * RATE)
        for i, s in enumerate(track):
            out[start + i] += s
    return out


def seq(*parts):
    out = []
    for p in parts:
        out += p
    return out


def hz(name):
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) + 12 * (int(name[-1]) - 4)
    return 440.0 * 2 ** (semis / 12)


def farm_tune():
    """A calm 16-bar loop in G major: a mallet melody over soft plucked chords."""
    beat = 0.5  # 120 bpm, two beats a second
    chords = [["G3", "B3", "D4"], ["C3", "E3", "G3"], ["D3", "F#3", "A3"], ["G3", "B3", "D4"],
              ["E3", "G3", "B3"], ["C3", "E3", "G3"], ["A3", "C4", "E4"], ["D3", "F#3", "A3"]]
    melody = ["B4", "D5", "G4", "-", "E4", "G4", "C5", "B4", "A4", "F#4", "D4", "A4",
              "G4", "-", "B4", "D5", "E5", "D5", "B4", "G4", "C5", "E5", "G4", "E4",
              "A4", "C5", "E5", "C5", "D5", "A4", "F#4", "-"]
    tracks, offsets = [], []
    for bar, chord in enumerate(chords):
        for beat_in_bar in range(4):
            t = (bar * 4 + beat_in_bar) * beat
            root = chord[0] if beat_in_bar % 2 == 0 else chord[2]
            tracks.append(note(hz(root) / 2, beat * 1.6, volume=0.16, decay=0.35, shape="soft"))
            offsets.append(t)
            if beat_in_bar in (1, 3):
                for n_ in chord:
                    tracks.append(note(hz(n_), beat * 0.9, volume=0.05, decay=0.18))
                    offsets.append(t)
    for i, name in enumerate(melody):
        if name == "-":
            continue
        tracks.append(note(hz(name), beat * 1.8, volume=0.2, decay=0.4, shape="soft",
                           vibrato=0.003))
        offsets.append(i * beat)
    loop = len(chords) * 4 * beat
    song = mix(*tracks, at=offsets)
    # The tail of the last notes wraps round to the start, so the loop is seamless.
    n = int(loop * RATE)
    out = song[:n]
    for i, s in enumerate(song[n:]):
        out[i % n] += s
    return out


def achievement_fanfare():
    """A bright rising fifth and a held chord over a shimmer: an achievement earned."""
    chord = [note(hz(n), 0.8, 0.16, decay=0.3, shape="soft") for n in ("C5", "E5", "G5", "C6")]
    return mix(note(hz("G4"), 0.16, 0.26, decay=0.06, shape="soft"),
               note(hz("D5"), 0.16, 0.26, decay=0.06, shape="soft"),
               *chord, noise(0.5, 0.05, 0.2, seed=7),
               at=[0, 0.1, 0.22, 0.22, 0.22, 0.22, 0.22])


EFFECTS = {
    # A short, soft tick for every button.
    "tap": lambda: mix(note(1200, 0.06, 0.35, decay=0.015), noise(0.03, 0.15, 0.006)),
    # Two bright metallic pings: a coin on the counter.
    "coin": lambda: mix(note(1975, 0.25, 0.28, decay=0.07), note(2637, 0.3, 0.28, decay=0.09),
                        at=[0, 0.06]),
    # A rising three-note arpeggio.
    "upgrade": lambda: mix(*(note(hz(n), 0.22, 0.3, decay=0.08, shape="soft")
                             for n in ("C5", "E5", "G5")), at=[0, 0.06, 0.12]),
    # A swoosh up into a chord: two animals becoming one.
    "merge": lambda: mix(sweep(300, 1200, 0.35, 0.25, decay=0.2),
                         *(note(hz(n), 0.5, 0.18, decay=0.2, shape="soft")
                           for n in ("G4", "B4", "D5")), at=[0, 0.3, 0.3, 0.3]),
    # A little fanfare for the new animal.
    "reveal": lambda: mix(*(note(hz(n), 0.5 if i == 3 else 0.18, 0.28, decay=0.25 if i == 3 else 0.07,
                                 shape="soft") for i, n in enumerate(("G4", "C5", "E5", "G5"))),
                          at=[0, 0.12, 0.24, 0.36]),
    # A longer rising run and a bell: a floor rank up.
    "prestige": lambda: mix(*(note(hz(n), 0.2, 0.22, decay=0.07, shape="soft")
                              for n in ("C5", "D5", "E5", "G5", "A5", "C6")),
                            note(hz("C6"), 0.9, 0.25, decay=0.35),
                            at=[0, 0.07, 0.14, 0.21, 0.28, 0.35, 0.45]),
    # Ratchet clicks slowing down: the wheel turning.
    "spin": lambda: mix(*(noise(0.03, 0.3, 0.005, seed=i) for i in range(14)),
                        at=[0.05 * i + 0.004 * i * i for i in range(14)]),
    # A clack and a bell: the wheel stopping on a prize.
    "spin_stop": lambda: mix(noise(0.05, 0.4, 0.01), note(hz("E5"), 0.6, 0.25, decay=0.2, shape="soft"),
                             note(hz("B5"), 0.6, 0.15, decay=0.2), at=[0, 0.03, 0.03]),
    # A sparkly run: a reward paid.
    "reward": lambda: mix(*(note(hz(n), 0.3, 0.2, decay=0.1) for n in ("E5", "G5", "B5", "E6")),
                          at=[0, 0.05, 0.1, 0.15]),
    "achievement": achievement_fanfare,
    # A low two-note buzz: not now.
    "refuse": lambda: mix(note(220, 0.12, 0.25, decay=0.06, shape="square"),
                          note(185, 0.16, 0.25, decay=0.08, shape="square"), at=[0, 0.1]),
}


def write_ogg(name, samples, quality):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.9 / peak if peak > 0.9 else 1.0
    pcm = array.array("h", (int(max(-1.0, min(1.0, s * scale)) * 32767) for s in samples))
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(pcm.tobytes())
        target = os.path.join(OUT, name + ".ogg")
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", target, wav], check=True)
    print(f"{name}.ogg  {os.path.getsize(target)} bytes  {len(samples) / RATE:.2f} s")


def main():
    os.makedirs(OUT, exist_ok=True)
    write_ogg("bgm", farm_tune(), 1)
    for name, make in EFFECTS.items():
        write_ogg(name, make(), 3)
    return 0


if __name__ == "__main__":
    sys.exit(main())
