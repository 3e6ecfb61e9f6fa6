#!/usr/bin/env python3
"""The game's own sound effects and music, made from oscillators, noise and plucked strings.

Writes 16-bit mono WAV files at 48 kHz into a work folder and, with --ogg, encodes them with
oggenc into the assets folder. Everything is seeded, so a run gives the same sounds every time.
Only the Python standard library is used.
"""
import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 48000
TAU = 2.0 * math.pi


# ---------------------------------------------------------------- building blocks

def buf(seconds):
    return [0.0] * int(round(seconds * RATE))


def midi_hz(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def env_adsr(n, a, d, s, r, hold=None):
    """Attack/decay/sustain/release envelope over n samples; `hold` = seconds before release."""
    a_n, d_n, r_n = int(a * RATE), int(d * RATE), int(r * RATE)
    hold_n = n - r_n if hold is None else int(hold * RATE)
    out = [0.0] * n
    for i in range(n):
        if i < a_n:
            v = i / max(1, a_n)
        elif i < a_n + d_n:
            v = 1.0 - (1.0 - s) * (i - a_n) / max(1, d_n)
        else:
            v = s
        if i >= hold_n:
            v *= max(0.0, 1.0 - (i - hold_n) / max(1, r_n))
        out[i] = v
    return out


def env_exp(n, decay, attack=0.002):
    a_n = max(1, int(attack * RATE))
    k = math.exp(-1.0 / (decay * RATE))
    out, v = [0.0] * n, 1.0
    for i in range(n):
        out[i] = (i / a_n if i < a_n else 1.0) * v
        v *= k
    return out


def osc(kind, freq, n, phase=0.0, vibrato=0.0, vib_rate=5.5, sweep_to=None, harmonics=8):
    """Band-limited-ish oscillators by a few harmonics; frequency may glide to `sweep_to`."""
    out = [0.0] * n
    ph = phase
    for i in range(n):
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** (i / max(1, n - 1))
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * i / RATE)
        ph += f / RATE
        x = ph % 1.0
        if kind == "sine":
            v = math.sin(TAU * x)
        elif kind == "tri":
            v = 4.0 * abs(x - 0.5) - 1.0
        elif kind == "square":
            v = sum(math.sin(TAU * k * x) / k for k in range(1, harmonics * 2, 2)) * (4 / math.pi) * 0.8
        elif kind == "saw":
            v = sum(math.sin(TAU * k * x) / k for k in range(1, harmonics + 1)) * (2 / math.pi) * 0.8
        else:
            raise ValueError(kind)
        out[i] = v
    return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def lowpass(x, cutoff):
    a = 1.0 - math.exp(-TAU * cutoff / RATE)
    y, out = 0.0, [0.0] * len(x)
    for i, v in enumerate(x):
        y += a * (v - y)
        out[i] = y
    return out


def highpass(x, cutoff):
    lp = lowpass(x, cutoff)
    return [v - l for v, l in zip(x, lp)]


def mul(x, e):
    return [a * b for a, b in zip(x, e)]


def add_into(dst, src, at_seconds=0.0, gain=1.0, wrap=False):
    start = int(round(at_seconds * RATE))
    n = len(dst)
    for i, v in enumerate(src):
        j = start + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += v * gain


def pluck(freq, seconds, rng, brightness=0.5, decay=0.996):
    """Karplus-Strong string."""
    period = max(2, int(RATE / freq))
    ring = [rng.uniform(-1, 1) for _ in range(period)]
    ring = lowpass(ring, 2000 + 8000 * brightness)
    n = int(seconds * RATE)
    out = [0.0] * n
    idx = 0
    for i in range(n):
        a = ring[idx]
        b = ring[(idx + 1) % period]
        ring[idx] = decay * 0.5 * (a + b)
        out[i] = a
        idx = (idx + 1) % period
    return out


def bell(freq, seconds, decay=0.35, partials=((1, 1.0), (2.76, 0.5), (5.4, 0.25), (8.93, 0.12))):
    n = int(seconds * RATE)
    out = [0.0] * n
    for ratio, amp in partials:
        f = freq * ratio
        if f > RATE / 2.2:
            continue
        e = env_exp(n, decay / ratio ** 0.5, attack=0.001)
        for i in range(n):
            out[i] += amp * e[i] * math.sin(TAU * f * i / RATE)
    return out


def tone(kind, note, seconds, a=0.01, d=0.08, s=0.7, r=0.08, **kw):
    n = int(seconds * RATE)
    return mul(osc(kind, midi_hz(note), n, **kw), env_adsr(n, a, d, s, r))


# ---------------------------------------------------------------- drums

def kick(rng=None):
    n = int(0.35 * RATE)
    out, ph = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        f = 45 + 110 * math.exp(-t * 30)
        ph += f / RATE
        out[i] = math.sin(TAU * ph) * math.exp(-t * 9)
    return out


def snare(rng):
    n = int(0.22 * RATE)
    body = mul(osc("sine", 185, n), env_exp(n, 0.05))
    hiss = mul(highpass(noise(n, rng), 1500), env_exp(n, 0.07))
    return [0.5 * b + 0.6 * h for b, h in zip(body, hiss)]


def hat(rng, length=0.05):
    n = int(length * RATE)
    return mul(highpass(noise(n, rng), 7000), env_exp(n, length / 3))


def clap(rng):
    n = int(0.2 * RATE)
    src = highpass(lowpass(noise(n, rng), 5000), 800)
    e = [0.0] * n
    for burst in (0.0, 0.011, 0.022):
        b0 = int(burst * RATE)
        for i in range(b0, n):
            e[i] = max(e[i], math.exp(-(i - b0) / (0.008 * RATE)) if burst < 0.02 else math.exp(-(i - b0) / (0.05 * RATE)))
    return mul(src, e)


# ---------------------------------------------------------------- output

def normalise(x, peak):
    m = max(1e-9, max(abs(v) for v in x))
    return [v * peak / m for v in x]


def fade_edges(x, fade_in=0.002, fade_out=0.01):
    n = len(x)
    fi, fo = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(fi, n)):
        x[i] *= i / fi
    for i in range(min(fo, n)):
        x[n - 1 - i] *= i / fo
    return x


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767)) for v in x))


# ---------------------------------------------------------------- sound effects

def sfx_farting(rng):
    n = int(0.7 * RATE)
    out, ph = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        f = 95 - 35 * t + 12 * math.sin(TAU * 7 * t) + rng.uniform(-6, 6)
        ph += f / RATE
        x = ph % 1.0
        out[i] = (2 * x - 1) * 0.7 + rng.uniform(-0.3, 0.3)
    out = lowpass(out, 600)
    return mul(out, env_adsr(n, 0.03, 0.1, 0.8, 0.2))


def sfx_spaghetti(rng):
    """A bundle of dry pasta snapping: a few sharp cracks with splinters after them."""
    n = int(0.45 * RATE)
    out = [0.0] * n
    t = 0.0
    for k in range(rng.randint(3, 5)):
        m = int(rng.uniform(0.015, 0.04) * RATE)
        crack = mul(highpass(noise(m, rng), rng.uniform(1500, 3500)), env_exp(m, rng.uniform(0.004, 0.01), 0.0005))
        ping = mul(osc("sine", rng.uniform(1800, 3200), m), env_exp(m, 0.006, 0.0005))
        add_into(out, [c + 0.4 * p for c, p in zip(crack, ping)], t, 1.0 if k == 0 else rng.uniform(0.4, 0.8))
        t += rng.uniform(0.03, 0.09)
    for _ in range(rng.randint(4, 8)):  # splinters
        m = int(0.008 * RATE)
        add_into(out, mul(highpass(noise(m, rng), 4000), env_exp(m, 0.002, 0.0003)), rng.uniform(0.05, 0.4), rng.uniform(0.1, 0.3))
    return out


def sfx_pump_up(rng):
    n = int(0.4 * RATE)
    air = mul(lowpass(highpass(noise(n, rng), 600), 4000), env_adsr(n, 0.05, 0.1, 0.6, 0.15))
    rise = mul(osc("tri", 220, n, sweep_to=660), env_adsr(n, 0.02, 0.1, 0.5, 0.15))
    return [0.5 * a + 0.5 * r for a, r in zip(air, rise)]


def strum(notes, rng, spacing=0.018, seconds=1.2, brightness=0.6, detune=0.0):
    out = buf(seconds + spacing * len(notes))
    for k, note in enumerate(notes):
        f = midi_hz(note) * (1.0 + detune * rng.uniform(-1, 1))
        add_into(out, pluck(f, seconds, rng, brightness), k * spacing, 0.6)
    return out


def sfx_guitar(rng):
    return strum([52, 59, 64, 68, 71, 76], rng)  # E major, down-strum


def sfx_guitar_fail(rng):
    out = strum([52, 58, 63, 67, 70, 77], rng, spacing=0.03, seconds=0.9, detune=0.03)
    bend = buf(0.9)
    n = len(bend)
    ph = 0.0
    for i in range(n):
        f = 196 * (1 - 0.25 * i / n)
        ph += f / RATE
        bend[i] = math.sin(TAU * ph) * math.exp(-3 * i / RATE) * 0.3
    add_into(out, bend, 0.1)
    return out


def sfx_counter_add(rng):
    out = bell(midi_hz(96), 0.16, decay=0.05)
    add_into(out, bell(midi_hz(103), 0.12, decay=0.04), 0.035, 0.6)
    return out


def sfx_like_add(rng):
    n = int(0.12 * RATE)
    return mul(osc("sine", 500, n, sweep_to=1100), env_exp(n, 0.035, 0.003))


def sfx_click(rng):
    n = int(0.04 * RATE)
    tick = mul(osc("sine", 1400, n), env_exp(n, 0.006, 0.0005))
    snap = mul(highpass(noise(n, rng), 3000), env_exp(n, 0.002, 0.0003))
    return [t + 0.5 * s for t, s in zip(tick, snap)]


def brass(note, seconds, vibrato=0.006):
    n = int(seconds * RATE)
    x = osc("saw", midi_hz(note), n, vibrato=vibrato, vib_rate=5.0)
    return mul(lowpass(x, 2500), env_adsr(n, 0.03, 0.1, 0.75, 0.08))


def sfx_victory(rng):
    out = buf(1.7)
    seq = [(60, 0.0, 0.14), (64, 0.15, 0.14), (67, 0.30, 0.14), (72, 0.45, 1.1)]
    for note, at, dur in seq:
        add_into(out, brass(note, dur), at, 0.5)
    for note in (64, 67):  # the final chord
        add_into(out, brass(note, 1.1), 0.45, 0.35)
    add_into(out, bell(midi_hz(84), 1.0, decay=0.3), 0.45, 0.25)
    return out


def sfx_dance_fail(rng):
    out = buf(1.3)
    for k, note in enumerate((55, 54, 53)):
        add_into(out, brass(note, 0.3, vibrato=0.0), 0.32 * k, 0.5)
    add_into(out, brass(52, 0.45, vibrato=0.03), 0.96, 0.55)
    return lowpass(out, 1500)


def sfx_dance_success(rng):
    out = buf(0.9)
    for k, note in enumerate((67, 71, 74, 79, 83)):
        add_into(out, tone("square", note, 0.16, harmonics=4), 0.07 * k, 0.25)
    add_into(out, bell(midi_hz(91), 0.5, decay=0.2), 0.35, 0.3)
    return out


def sfx_buy(rng):
    n = int(0.08 * RATE)
    out = buf(0.7)
    add_into(out, mul(highpass(noise(n, rng), 2000), env_exp(n, 0.015)), 0.0, 0.5)  # drawer
    add_into(out, bell(midi_hz(88), 0.6, decay=0.25), 0.06, 0.5)
    add_into(out, bell(midi_hz(93), 0.55, decay=0.25), 0.13, 0.5)
    return out


def sfx_no_money(rng):
    out = buf(0.45)
    for at in (0.0, 0.22):
        n = int(0.18 * RATE)
        x = osc("square", 110, n, harmonics=12)
        y = osc("square", 116, n, harmonics=12)
        add_into(out, mul([a + b for a, b in zip(x, y)], env_adsr(n, 0.005, 0.02, 0.9, 0.02)), at, 0.3)
    return lowpass(out, 3000)


def sfx_booster_give(rng):
    out = buf(1.0)
    for k, note in enumerate((72, 76, 79, 84, 88, 91)):
        add_into(out, bell(midi_hz(note), 0.5, decay=0.18), 0.06 * k, 0.3)
    n = int(0.6 * RATE)
    add_into(out, mul(highpass(noise(n, rng), 6000), env_adsr(n, 0.2, 0.1, 0.5, 0.25)), 0.0, 0.12)
    return out


def sfx_booster_apply(rng):
    n = int(0.55 * RATE)
    x = osc("square", 180, n, sweep_to=900, harmonics=6)
    wob = [1.0 - 0.4 * (0.5 + 0.5 * math.sin(TAU * 18 * i / RATE)) for i in range(n)]
    return mul(mul(x, wob), env_adsr(n, 0.01, 0.05, 0.8, 0.12))


def sfx_message(rng):
    out = buf(0.35)
    add_into(out, bell(midi_hz(84), 0.2, decay=0.07, partials=((1, 1.0), (2, 0.2))), 0.0, 0.5)
    add_into(out, bell(midi_hz(91), 0.25, decay=0.09, partials=((1, 1.0), (2, 0.2))), 0.08, 0.5)
    return out


def sfx_claim(rng):
    out = buf(0.8)
    for k, note in enumerate((76, 79, 84)):
        add_into(out, bell(midi_hz(note), 0.5, decay=0.2), 0.05 * k, 0.35)
    add_into(out, sfx_counter_add(rng), 0.2, 0.5)
    return out


def sfx_level_up(rng):
    out = buf(1.5)
    for k, note in enumerate((72, 76, 79, 84, 88)):
        add_into(out, bell(midi_hz(note), 0.9, decay=0.35), 0.11 * k, 0.3)
    add_into(out, tone("tri", 84, 0.9, a=0.05, s=0.6, r=0.4), 0.44, 0.2)
    return out


def sfx_fishing_success(rng):
    out = buf(1.2)
    n = int(0.5 * RATE)
    splash = mul(lowpass(noise(n, rng), 2500), env_adsr(n, 0.005, 0.1, 0.3, 0.3))
    add_into(out, splash, 0.0, 0.6)
    for _ in range(10):  # droplets
        m = int(0.05 * RATE)
        add_into(out, mul(osc("sine", rng.uniform(900, 1800), m, sweep_to=rng.uniform(2000, 3000)), env_exp(m, 0.012)),
                 rng.uniform(0.05, 0.45), 0.15)
    for k, note in enumerate((67, 72, 76, 79)):
        add_into(out, pluck(midi_hz(note), 0.6, rng, 0.7), 0.4 + 0.09 * k, 0.35)
    return out


SOUNDS = [
    ("farting", sfx_farting), ("pump_up", sfx_pump_up), ("guitar", sfx_guitar),
    ("guitar_fail", sfx_guitar_fail), ("counter_add", sfx_counter_add), ("like_add", sfx_like_add),
    ("click", sfx_click), ("victory", sfx_victory), ("dance_fail", sfx_dance_fail),
    ("dance_success", sfx_dance_success), ("buy", sfx_buy), ("no_money", sfx_no_money),
    ("booster_give", sfx_booster_give), ("booster_apply", sfx_booster_apply), ("message", sfx_message),
    ("claim", sfx_claim), ("level_up", sfx_level_up), ("fishing_success", sfx_fishing_success),
]
SPAGHETTI_VARIANTS = 4


# ---------------------------------------------------------------- music

class Song:
    """A loop of whole bars; notes ringing past the end wrap round to the start, so it loops seamlessly."""

    def __init__(self, bpm, bars, beats_per_bar=4):
        self.beat = 60.0 / bpm
        self.length = self.beat * beats_per_bar * bars
        self.out = buf(self.length)

    def at(self, beat):
        return beat * self.beat

    def put(self, sound, beat, gain):
        add_into(self.out, sound, self.at(beat), gain, wrap=True)


def chord_notes(root, kind):
    return [root + i for i in {"maj": (0, 4, 7), "min": (0, 3, 7), "7": (0, 4, 7, 10)}[kind]]


def pad(notes, seconds, kind="saw", cutoff=1200):
    n = int(seconds * RATE)
    out = [0.0] * n
    for k, note in enumerate(notes):
        x = osc(kind, midi_hz(note), n, phase=0.13 * k, vibrato=0.003, vib_rate=4 + k, harmonics=5)
        for i in range(n):
            out[i] += x[i]
    return mul(lowpass(out, cutoff), env_adsr(n, 0.3, 0.2, 0.8, 0.4))


def music_loading(rng):
    s = Song(bpm=96, bars=4)
    prog = [(57, "min"), (53, "maj"), (48, "maj"), (55, "maj")]  # Am F C G
    for bar, (root, kind) in enumerate(prog):
        s.put(pad(chord_notes(root, kind), s.beat * 4), bar * 4, 0.12)
        arp = chord_notes(root + 12, kind) + [root + 24]
        for k in range(8):
            s.put(bell(midi_hz(arp[k % len(arp)]), 0.7, decay=0.25), bar * 4 + k * 0.5, 0.16)
        s.put(tone("sine", root - 12, s.beat * 3.8, a=0.02, s=0.8, r=0.3), bar * 4, 0.3)
    return s.out


def music_spaghetti(rng):
    # A quick, jolly tune over an oom-pah bass, with an accordion-like reed voice.
    s = Song(bpm=144, bars=8, beats_per_bar=3)
    prog = [(57, "min"), (57, "min"), (52, "7"), (57, "min"), (62, "min"), (57, "min"), (52, "7"), (57, "min")]
    melody = [76, 74, 72, 71, 72, 74, 76, 77, 76, 74, 72, 71, 69, 71, 72, 74, 72, 71, 69, 68, 69, 71, 69, 68]
    for bar, (root, kind) in enumerate(prog):
        base = bar * 3
        s.put(tone("tri", root - 12, s.beat * 0.9, s=0.5, r=0.05), base, 0.45)
        for b in (1, 2):
            for note in chord_notes(root, kind)[:3]:
                s.put(tone("square", note, s.beat * 0.45, s=0.4, r=0.04, harmonics=3), base + b, 0.05)
        for k in range(3):
            note = melody[(bar * 3 + k) % len(melody)]
            s.put(lowpass(tone("saw", note, s.beat * 0.95, a=0.02, s=0.8, r=0.06, vibrato=0.004, vib_rate=6.5), 3000),
                  base + k, 0.16)
        s.put(hat(rng, 0.03), base + 1, 0.1)
        s.put(hat(rng, 0.03), base + 2, 0.1)
    return s.out


def music_guitar(rng):
    s = Song(bpm=120, bars=8)
    prog = [40, 40, 43, 45, 40, 40, 47, 45]  # power chords: E E G A E E B A
    for bar, root in enumerate(prog):
        for k in range(8):
            chord = [root, root + 7, root + 12]
            gain = 0.35 if k % 2 == 0 else 0.22
            s.put(lowpass(strum(chord, rng, spacing=0.006, seconds=s.beat * 0.55, brightness=0.8), 3500), bar * 4 + k * 0.5, gain)
        for b in range(4):
            s.put(kick(), bar * 4 + b, 0.5 if b % 2 == 0 else 0.0)
            if b % 2 == 1:
                s.put(snare(rng), bar * 4 + b, 0.35)
            s.put(hat(rng), bar * 4 + b + 0.5, 0.12)
    lick = [64, 67, 69, 71, 69, 67, 64, 62]
    for k, note in enumerate(lick):
        s.put(pluck(midi_hz(note), 0.5, rng, 0.9), 28 + k * 0.5, 0.3)
    return s.out


def music_pump(rng):
    s = Song(bpm=128, bars=8)
    bassline = [36, 36, 48, 36, 39, 36, 46, 36]
    prog = [36, 36, 41, 43, 36, 36, 44, 43]
    for bar, root in enumerate(prog):
        for b in range(4):
            s.put(kick(), bar * 4 + b, 0.55)
            s.put(hat(rng, 0.04), bar * 4 + b + 0.5, 0.14)
            if b in (1, 3):
                s.put(clap(rng), bar * 4 + b, 0.3)
        for k in range(8):
            note = root + (bassline[k] - 36)
            s.put(lowpass(tone("saw", note, s.beat * 0.45, a=0.005, s=0.6, r=0.03), 900), bar * 4 + k * 0.5, 0.3)
        if bar % 2 == 1:
            for k, note in enumerate((72, 75, 79, 82)):
                s.put(tone("square", note, s.beat * 0.4, s=0.5, r=0.05, harmonics=4), bar * 4 + 2 + k * 0.5, 0.07)
    return s.out


def music_dance(rng):
    s = Song(bpm=120, bars=8)
    prog = [(50, "min"), (50, "min"), (55, "maj"), (57, "7"), (50, "min"), (50, "min"), (53, "maj"), (57, "7")]
    for bar, (root, kind) in enumerate(prog):
        for b in range(4):
            s.put(kick(), bar * 4 + b, 0.5)
            s.put(hat(rng, 0.06), bar * 4 + b + 0.5, 0.16)
            s.put(hat(rng, 0.02), bar * 4 + b + 0.25, 0.06)
            if b in (1, 3):
                s.put(snare(rng), bar * 4 + b, 0.3)
        for off in (0.5, 1.5, 2.75, 3.5):  # chord stabs
            for note in chord_notes(root + 12, kind):
                s.put(tone("saw", note, s.beat * 0.25, a=0.003, s=0.5, r=0.04, harmonics=6), bar * 4 + off, 0.05)
        for k, step in enumerate((0, 12, 0, 10, 0, 12, 7, 10)):  # octave bass
            s.put(lowpass(tone("square", root - 12 + step, s.beat * 0.4, s=0.7, r=0.03, harmonics=5), 1200),
                  bar * 4 + k * 0.5, 0.2)
    return s.out


def music_fishing(rng):
    s = Song(bpm=80, bars=4)
    prog = [(55, "maj"), (52, "min"), (48, "maj"), (50, "maj")]  # G Em C D
    tune = [74, 71, 67, 69, 71, 74, 76, 74, 71, 67, 64, 67, 72, 71, 69, 67]
    for bar, (root, kind) in enumerate(prog):
        s.put(pad(chord_notes(root, kind), s.beat * 4, kind="tri", cutoff=900), bar * 4, 0.12)
        for k, note in enumerate(chord_notes(root, kind) + [root + 12]):
            s.put(pluck(midi_hz(note), 1.2, rng, 0.4), bar * 4 + k * 0.5, 0.22)
            s.put(pluck(midi_hz(note), 1.2, rng, 0.4), bar * 4 + 2 + k * 0.5, 0.18)
        for k in range(4):
            s.put(tone("sine", tune[bar * 4 + k], s.beat * 0.95, a=0.04, s=0.7, r=0.2, vibrato=0.004), bar * 4 + k, 0.16)
    n = len(s.out)  # lapping water under it all
    raw = noise(n, rng)
    water = lowpass(raw + raw, 400)[n:]  # filtered round the loop, so its end meets its start
    swell = [0.5 + 0.5 * math.sin(TAU * i / n * 4) for i in range(n)]
    add_into(s.out, mul(water, swell), 0.0, 0.15)
    return s.out


MUSIC = [
    ("loading", music_loading), ("spaghetti", music_spaghetti), ("guitar", music_guitar),
    ("pump", music_pump), ("dance", music_dance), ("fishing", music_fishing),
]


# ---------------------------------------------------------------- main

def build_all(work):
    files = []  # (wav path, relative output path, quality)
    os.makedirs(os.path.join(work, "sfx"), exist_ok=True)
    os.makedirs(os.path.join(work, "music"), exist_ok=True)
    for seed, (name, fn) in enumerate(SOUNDS):
        x = fade_edges(normalise(fn(random.Random(1000 + seed)), 0.8))
        files.append((os.path.join(work, "sfx", name + ".wav"), "sfx/" + name, 2))
        write_wav(files[-1][0], x)
    for v in range(1, SPAGHETTI_VARIANTS + 1):
        x = fade_edges(normalise(sfx_spaghetti(random.Random(2000 + v)), 0.8))
        files.append((os.path.join(work, "sfx", "spaghetti_%d.wav" % v), "sfx/spaghetti_%d" % v, 2))
        write_wav(files[-1][0], x)
    for seed, (name, fn) in enumerate(MUSIC):
        print("music:", name, file=sys.stderr)
        x = normalise(fn(random.Random(3000 + seed)), 0.7)
        files.append((os.path.join(work, "music", name + ".wav"), "music/" + name, 1))
        write_wav(files[-1][0], x)
    return files


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--work", default=None, help="folder for the WAV files (default: a new temporary folder)")
    p.add_argument("--out", default=os.path.join(here, "..", "..", "assets", "audio"), help="assets/audio folder")
    p.add_argument("--ogg", action="store_true", help="encode to Ogg Vorbis into --out (needs oggenc)")
    args = p.parse_args()
    args.work = args.work or tempfile.mkdtemp(prefix="blogger-sounds-")
    files = build_all(args.work)
    if not args.ogg:
        print("wrote %d WAV files to %s" % (len(files), args.work))
        return
    if not shutil.which("oggenc"):
        sys.exit("oggenc not found: apt-get install vorbis-tools")
    for wav, rel, quality in files:
        dst = os.path.join(args.out, rel + ".ogg")
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-o", dst, wav], check=True)
    print("encoded %d clips into %s" % (len(files), os.path.abspath(args.out)))


if __name__ == "__main__":
    main()
