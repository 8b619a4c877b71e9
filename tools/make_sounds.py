#!/usr/bin/env python3
"""Writes the short sounds that ship in data/: the start-up chooser's practice
whistle (pract.WAV) and its shot (shoot.WAV), the button click (click.WAV),
the practice table's clear sound (FlexClear.WAV) and the tutorial box's
opening chime (TutOpen.WAV). Each is synthesised here: 16-bit mono PCM at
22050 Hz. Run from the repository root; the output is committed, so the build
does not need to run it. A fixed seed keeps the files the same on every run."""
import math
import os
import random
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "data")


def envelope(t, attack, length):
    """Rises over `attack` seconds, then falls smoothly to silence at `length`."""
    if t < attack:
        return t / attack
    rest = (length - t) / max(length - attack, 1e-9)
    return max(rest, 0.0) ** 2


def whistle(length=1.1):
    """A referee's whistle: a high tone whose pitch trills with the pea inside."""
    samples = []
    phase = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        trill = 1.0 + 0.035 * math.sin(2 * math.pi * 27 * t)
        frequency = 2900 * trill
        phase += 2 * math.pi * frequency / RATE
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase)
        breath = random.uniform(-1, 1) * 0.08
        samples.append((tone + breath) * 0.45 * envelope(t, 0.04, length))
    return samples


def shot(length=0.55):
    """A slap shot: the crack of the stick, then the puck ringing the boards."""
    samples = []
    low = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        crack = random.uniform(-1, 1) * math.exp(-t * 60)
        low += 0.08 * (random.uniform(-1, 1) - low)
        thump = math.sin(2 * math.pi * 95 * t) * math.exp(-t * 12)
        boards = low * 3.0 * math.exp(-max(t - 0.18, 0) * 14) if t > 0.18 else 0.0
        samples.append((0.8 * crack + 0.6 * thump + 0.5 * boards) * 0.7)
    return samples


def click(length=0.04):
    """A short dry click."""
    samples = []
    for i in range(int(RATE * length)):
        t = i / RATE
        samples.append(math.sin(2 * math.pi * 1800 * t) * math.exp(-t * 180) * 0.6)
    return samples


def swoosh(length=0.45):
    """A sweep of filtered noise, as an eraser across a board."""
    samples = []
    smooth = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        cut = 0.03 + 0.5 * (t / length)
        smooth += cut * (random.uniform(-1, 1) - smooth)
        samples.append(smooth * 1.4 * math.sin(math.pi * t / length))
    return samples


def chime(length=0.6):
    """Three rising notes that ring into each other."""
    samples = []
    notes = [(0.0, 784.0), (0.09, 988.0), (0.18, 1319.0)]
    for i in range(int(RATE * length)):
        t = i / RATE
        value = 0.0
        for start, frequency in notes:
            if t >= start:
                u = t - start
                value += math.sin(2 * math.pi * frequency * u) * math.exp(-u * 7)
        samples.append(value * 0.28)
    return samples


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
        out.writeframes(frames)


def main():
    random.seed(20260417)
    write("pract.WAV", whistle())
    write("shoot.WAV", shot())
    write("click.WAV", click())
    write("FlexClear.WAV", swoosh())
    write("TutOpen.WAV", chime())


if __name__ == "__main__":
    main()
