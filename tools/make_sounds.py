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
    loop = len(chords) * 4 * beat
    song = layers(chords, melody, beat, roots=(0, 2, 0, 2), bass_volume=0.16, chord_volume=0.05,
                  melody_volume=0.2)
    # The tail of the last notes wraps round to the start, so the loop is seamless.
    n = int(loop * RATE)
    out = song[:n]
    for i, s in enumerate(song[n:]):
        out[i % n] += s
    return out


def farm_suite():
    """Close to three minutes of music: the farm tune between two more pieces on its
    instruments (a gentler one in C and a livelier one in D); the last leads back into the
    tune at the top of the loop."""
    farm, meadow, market = farm_tune(), meadow_piece(), market_piece()
    return seq(farm, meadow, farm, market, meadow, market)


def layers(chords, melody, beat, roots, bass_volume, chord_volume, melody_volume, shape="soft"):
    """Chords one a bar (four beats) with a bass on the chord notes ROOTS names beat by beat,
    the chord plucked on beats two and four, and a melody of one note a beat ("-" rests)."""
    tracks, offsets = [], []
    for bar, chord in enumerate(chords):
        for beat_in_bar in range(4):
            t = (bar * 4 + beat_in_bar) * beat
            root = chord[roots[beat_in_bar]]
            tracks.append(note(hz(root) / 2, beat * 1.6, volume=bass_volume, decay=0.35, shape="soft"))
            offsets.append(t)
            if beat_in_bar in (1, 3):
                for n_ in chord:
                    tracks.append(note(hz(n_), beat * 0.9, volume=chord_volume, decay=0.18))
                    offsets.append(t)
    for i, name in enumerate(melody):
        if name == "-":
            continue
        tracks.append(note(hz(name), beat * 1.8, volume=melody_volume, decay=0.4, shape=shape,
                           vibrato=0.003))
        offsets.append(i * beat)
    return mix(*tracks, at=offsets)


def piece(chords, melody, beat, bass_volume=0.15, melody_volume=0.19, shape="soft"):
    """Chords with a walking bass and a melody, cut to its bars."""
    length = int(len(chords) * 4 * beat * RATE)
    return layers(chords, melody, beat, roots=(0, 2, 1, 2), bass_volume=bass_volume,
                  chord_volume=0.045, melody_volume=melody_volume, shape=shape)[:length]


def meadow_piece():
    """A slower, gentler piece in C major."""
    chords = [["C3", "E3", "G3"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]] * 4
    melody = ["E5", "-", "G5", "E5", "C5", "-", "D5", "E5", "F5", "-", "A5", "F5", "D5", "-", "B4", "-",
              "C5", "E5", "G5", "-", "A5", "G5", "E5", "C5", "A4", "C5", "F5", "-", "G5", "-", "-", "-"] * 2
    return piece(chords, melody, beat=0.6, melody_volume=0.17)


def market_piece():
    """A livelier piece in D major, with a plucked melody."""
    chords = [["D3", "F#3", "A3"], ["G3", "B3", "D4"], ["A3", "C#4", "E4"], ["D3", "F#3", "A3"],
              ["B3", "D4", "F#4"], ["G3", "B3", "D4"], ["E3", "G3", "B3"], ["A3", "C#4", "E4"]] * 2
    melody = ["F#5", "A5", "D5", "A4", "B4", "D5", "G5", "D5", "E5", "C#5", "A4", "C#5", "D5", "-", "A4", "-",
              "B4", "D5", "F#5", "D5", "G5", "F#5", "E5", "D5", "E5", "G5", "B4", "E5", "A5", "-", "C#5", "-"] * 2
    return piece(chords, melody, beat=0.45, melody_volume=0.18, shape="sine")


def success_chime():
    """Two bright notes going up a fourth: it worked. Unlike the refusal's low buzz."""
    return mix(note(hz("G5"), 0.22, 0.26, decay=0.08, shape="soft"),
               note(hz("C6"), 0.45, 0.26, decay=0.18, shape="soft"),
               note(hz("E6"), 0.45, 0.08, decay=0.15), at=[0, 0.09, 0.09])


def notice_chime():
    """One soft bell: something to know, neither won nor refused."""
    return note(hz("A5"), 0.5, 0.2, decay=0.18, shape="soft")


def collect_chime():
    """A quick rising run to a held chord: a mission's reward collected."""
    run = [note(hz(n), 0.16, 0.2, decay=0.05, shape="soft") for n in ("E5", "G5", "B5")]
    chord = [note(hz(n), 0.6, 0.14, decay=0.22, shape="soft") for n in ("E5", "G5", "B5", "E6")]
    return mix(*run, *chord, at=[0, 0.05, 0.1, 0.16, 0.16, 0.16, 0.16])


def coins_cascade():
    """Coin pings falling over a second: coins flying to the counter."""
    rng = random.Random(5)
    pings, at = [], []
    for i in range(12):
        pings.append(note(rng.choice((1975, 2349, 2637, 2960)), 0.18, 0.16 - 0.006 * i, decay=0.05))
        at.append(0.085 * i + rng.uniform(0, 0.02))
    return mix(*pings, at=at)


def payout_tick():
    """A very soft, short wooden tick: a floor paying out, many times a minute."""
    return mix(note(880, 0.08, 0.12, decay=0.02, shape="soft"), noise(0.02, 0.04, 0.004, seed=3))


def spin_ratchet(seconds=3.0):
    """Ratchet clicks for the whole turn of the wheel, slowing as it eases to a stop."""
    clicks, at, t, gap = [], [], 0.0, 0.045
    while t < seconds - 0.04:
        # About as loud as the tap and the other cues.
        clicks.append(noise(0.03, 0.8, 0.005, seed=len(clicks)))
        at.append(t)
        # The wheel slows down towards the end of its turn (the ease-out of its tween).
        t += gap
        gap = 0.045 + 0.20 * (t / seconds) ** 3
    return mix(*clicks, at=at)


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
    "coins": coins_cascade,
    "collect": collect_chime,
    "payout": payout_tick,
    "success": success_chime,
    "notice": notice_chime,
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
    "spin": spin_ratchet,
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
    write_ogg("bgm", farm_suite(), 1)
    for name, make in EFFECTS.items():
        write_ogg(name, make(), 3)
    return 0


if __name__ == "__main__":
    sys.exit(main())
