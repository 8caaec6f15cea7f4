#!/usr/bin/env python3
"""Synthesises the game's simple original sounds as WAV files under assets/sound/:

- se/wav/tap.wav, se/wav/decide.wav, se/wav/cancel.wav: short blips for the buttons;
- bgm/wav/other_title.wav: the bird game's music, a cheerful eight-bar loop.

A cue sheet names a cue's file in its "wav" field (relative to the sheet), and the window host
plays it; tests and headless runs stay silent. Pure Python (wave + struct). Run it again after
changing a sound: `python3 tools/make_sounds.py`.
"""
import math
import os
import struct
import wave

import make_art

ROOT = os.path.join(make_art.ROOT, "sound")
RATE = 22050


def write(rel, samples):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples))


def blip(start_hz, end_hz, seconds, volume=0.5):
    n = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (start_hz + (end_hz - start_hz) * t) / RATE
        out.append(volume * math.sin(phase) * (1 - t) ** 2)
    return out


# The melody and bass as (note, beats); None rests. Notes are semitones from A4.
BPM = 144
MELODY = [(3, 1), (7, 1), (10, 1), (7, 1), (8, 1), (12, 1), (10, 2),
          (5, 1), (8, 1), (12, 1), (8, 1), (10, 1), (7, 1), (3, 2),
          (3, 1), (7, 1), (10, 1), (15, 1), (14, 1), (12, 1), (10, 2),
          (8, 1), (7, 1), (5, 1), (2, 1), (3, 3), (None, 1)]
BASS = [(-21, 2), (-14, 2), (-16, 2), (-9, 2), (-19, 2), (-12, 2), (-14, 2), (-7, 2),
        (-21, 2), (-14, 2), (-16, 2), (-9, 2), (-19, 2), (-14, 2), (-21, 4)]


def hz(note):
    return 440.0 * 2 ** (note / 12.0)


def voice(notes, shape, volume):
    beat = 60.0 / BPM
    out = []
    for note, beats in notes:
        n = int(RATE * beat * beats)
        if note is None:
            out.extend([0.0] * n)
            continue
        f = hz(note)
        for i in range(n):
            p = (i * f / RATE) % 1.0
            # A short attack and release keep the note edges from clicking.
            env = min(1.0, i / (RATE * 0.005), (n - i) / (RATE * 0.02))
            out.append(volume * env * shape(p))
    return out


def soft_square(p):
    return math.tanh(6 * math.sin(2 * math.pi * p)) * 0.8


def triangle(p):
    return 4 * abs(p - 0.5) - 1


def music():
    lead = voice(MELODY, soft_square, 0.22)
    bass = voice(BASS, triangle, 0.35)
    n = max(len(lead), len(bass))
    lead += [0.0] * (n - len(lead))
    bass += [0.0] * (n - len(bass))
    return [a + b for a, b in zip(lead, bass)]


def main():
    write("se/wav/tap.wav", blip(1400, 900, 0.07))
    write("se/wav/decide.wav", blip(900, 1600, 0.12))
    write("se/wav/cancel.wav", blip(700, 350, 0.12))
    write("bgm/wav/other_title.wav", music())


if __name__ == "__main__":
    main()
