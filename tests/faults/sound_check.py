"""What the sound device recorded, against what the game played.

The game's frame times and sound log say when each sound started, on the
wall clock; the recordings (raw 16-bit stereo at 44,100 Hz from the null
sink's monitor, one before the device went away, one after it came back)
say what was heard. In each recording the music's place is found by
correlation with its decoded file; the first crash sound after the return
must then be heard where the music stood as long after its start as the
crash sound was started after it: a music that stood still while silent, or
started again, would put it seconds away. The last one before the loss is
looked for the same way and said, not held (see main). The frame pace while silent must match the pace
before.
"""
import argparse
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np

DECIMATE = 4
RATE = 44100 // DECIMATE
# The catalogue's order: the music, then the four crash sounds, load handles in turn.
MUSIC = 'noname2_Splendid_mavuto_n.ogg'
CRASHES = ['bonecrush4.ogg', 'bonecrush5.ogg', 'hit_axe2.ogg', 'hit_axe3.ogg']
# How far the crash sound may be from its place: a device buffer (23 ms) on
# each of the two starts, the moment in its frame each started, and above
# all the device's underruns, each of which sets the mix back against the
# clock for good: on two cores at a load of 30 the music lagged by up to
# 0.8 s before the loss and 2.4 s after the return. A music that stood still
# while silent would be off by the whole silence, 7 s and more.
PLACE_TOLERANCE_S = 4.0
# A crash sound counts as heard where the recording, music and limiter
# included, matches it this closely (0.4 to 0.6 where it plays); the music
# is taken as found where a second of it matches far better.
MATCH_LEAST = 0.35
MUSIC_LEAST = 0.8
# Quieter than this (of the summed samples' full scale 2 x 4 x 32768) is
# silence, where no music is looked for.
AUDIBLE = 300
# How far from its place a crash sound is looked for.
SEARCH = 5 * RATE
PACE_LEAST = 0.6
RECORDED_BEFORE_LOSS_S = 2.5
LONGEST_FRAME_S = 1.0


def decode(lab, path, folder):
    out = os.path.join(folder, os.path.basename(path) + '.wav')
    subprocess.run([lab, 'decode', path, '--out', out], check=True, stdout=subprocess.DEVNULL)
    with wave.open(out) as w:
        samples = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2')
    return mono(samples)


def mono(samples):
    """Left plus right, at a quarter of the rate: fine enough to place a
    sound to a tenth of a millisecond, and four times as quick to compare."""
    pairs = samples[: len(samples) // (2 * DECIMATE) * 2 * DECIMATE]
    return pairs.reshape(-1, 2 * DECIMATE).astype(np.float64).sum(axis=1)


def read_raw(path):
    return mono(np.fromfile(path, dtype='<i2'))


def correlate(signal, template, spectrum=None):
    """Normalised correlation of template at every offset in signal (whose
    spectrum may be given, from spectrum_of)."""
    size = 1 << (len(signal) + len(template) - 1).bit_length()
    if spectrum is None:
        spectrum = np.fft.rfft(signal, size)
    product = np.fft.irfft(spectrum * np.conj(np.fft.rfft(template, size)), size)
    product = product[: len(signal) - len(template) + 1]
    energy = np.concatenate(([0.0], np.cumsum(signal * signal)))
    window = energy[len(template):] - energy[: len(signal) - len(template) + 1]
    return product / (np.sqrt(np.maximum(window, 1.0)) * np.linalg.norm(template))


def best(scores):
    at = int(np.argmax(scores))
    return at, float(scores[at])


class Music:
    """Where in the music a second of recording lies."""

    def __init__(self, samples):
        self.length = len(samples)
        self.looped = np.concatenate((samples, samples[:RATE]))
        size = 1 << (len(self.looped) + RATE - 1).bit_length()
        self.spectrum = np.fft.rfft(self.looped, size)

    def place(self, second):
        return best(correlate(self.looped, second, self.spectrum))


def music_anchor(recording, music):
    """A sample of the recording and the music's place there (in samples),
    from the first second of it that is clearly the music."""
    for start in range(0, len(recording) - RATE, RATE // 2):
        second = recording[start:start + RATE]
        if np.sqrt(np.mean(second * second)) < AUDIBLE:
            continue
        place, score = music.place(second)
        if score >= MUSIC_LEAST:
            return start, place
    return None


def read_frames(path):
    times = {}
    for line in open(path):
        frame, ns = line.split()
        times[int(frame)] = int(ns) / 1e9
    return times


def read_starts(path):
    starts = []
    for line in open(path):
        fields = line.split()
        if fields[1] == 'start':
            starts.append((int(fields[0]), int(fields[2]), int(fields[3])))
    return starts


def check_crash(name, recording, crash, music, music_start, sounds):
    """The crash sound must be heard where the music says the game's clock
    stood when it started."""
    frame_time, handle = crash
    anchor = music_anchor(recording, music)
    if anchor is None:
        return [f'{name}: no music in the recording']
    at, place = anchor
    since_music = round((frame_time - music_start) * RATE)
    expected = at + (since_music - place + music.length // 2) % music.length - music.length // 2
    template = sounds[handle]
    low, high = max(0, expected - SEARCH), min(len(recording), expected + SEARCH + len(template))
    if high - low < len(template):
        return [f'{name}: the recording ends before the crash sound started {since_music / RATE:.3f} s into the music']
    found, score = best(correlate(recording[low:high], template))
    off = (low + found - expected) / RATE
    print(f'{name}: {CRASHES[handle]}, started {since_music / RATE:.3f} s into the music, heard {off * 1000:+.0f} ms'
          f' from there (match {score:.2f})')
    if score < MATCH_LEAST:
        return [f'{name}: the crash sound is not heard within {SEARCH / RATE:.0f} s of its place (best match {score:.2f})']
    if abs(off) > PLACE_TOLERANCE_S:
        return [f'{name}: music and crash sound are {off * 1000:+.0f} ms apart from what the game played'
                f' (limit {PLACE_TOLERANCE_S * 1000:.0f} ms)']
    return []


def main():
    parser = argparse.ArgumentParser()
    for option in ('--frames', '--sounds', '--lab', '--data', '--before', '--after'):
        parser.add_argument(option, required=True)
    parser.add_argument('--gone', type=int, required=True)
    parser.add_argument('--back', type=int, required=True)
    args = parser.parse_args()
    gone, back = args.gone / 1e9, args.back / 1e9

    times = read_frames(args.frames)
    starts = read_starts(args.sounds)
    music_frame, music_handle, _ = next(s for s in starts if s[2] == 3)
    music_start = times[music_frame]
    crashes = [(times[f], h - music_handle - 1) for f, h, mode in starts
               if mode == 1 and f > music_frame and 0 < h - music_handle <= len(CRASHES)]
    failures = []
    if sum(1 for s in starts if s[1] == music_handle and s[2] == 3) != 1:
        failures.append('the music was started more than once')

    with tempfile.TemporaryDirectory() as folder:
        music = Music(decode(args.lab, os.path.join(args.data, MUSIC), folder))
        sounds = [decode(args.lab, os.path.join(args.data, c), folder) for c in CRASHES]
    # The recorder loses what it still buffers (up to 0.5 s) when the device
    # goes, and the mix may lag the clock by 0.8 s: a crash sound started
    # later than this before the loss may be cut off in the recording.
    before = [c for c in crashes if c[0] < gone - RECORDED_BEFORE_LOSS_S]
    after = [c for c in crashes if c[0] > back]
    if not before or not after:
        failures.append(f'no crash sound before the loss ({len(before)}) or after the return ({len(after)})')
    else:
        # Said, not held: the recorder drops what it still buffers when the
        # device goes, on a busy machine seconds of it, so the recording
        # before the loss may end before this crash sound.
        for note in check_crash('before the loss', read_raw(args.before), before[-1], music, music_start, sounds):
            print('not checked:', note)
        failures += check_crash('after the return', read_raw(args.after), after[0], music, music_start, sounds)

    # The pace while silent against the same span before it: on a machine
    # busy with other work it varies by a third either way; a game held up
    # by its sound device would show long gaps between frames.
    span = back - gone
    def frames_in(start, end):
        return sorted(t for t in times.values() if start <= t < end)
    earlier, silent = frames_in(gone - span, gone), frames_in(gone, back)
    before_rate, silent_rate = len(earlier) / span, len(silent) / span
    longest = max(np.diff(silent)) if len(silent) > 1 else span
    print(f'frames per second: {before_rate:.1f} before the loss, {silent_rate:.1f} while silent'
          f' (longest frame while silent {longest * 1000:.0f} ms)')
    if silent_rate < PACE_LEAST * before_rate or longest > LONGEST_FRAME_S:
        failures.append(f'the game was held up while silent: {silent_rate:.1f} frames per second against'
                        f' {before_rate:.1f} before, a frame of {longest * 1000:.0f} ms')

    for failure in failures:
        print('FAIL:', failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
