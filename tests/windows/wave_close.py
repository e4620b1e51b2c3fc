"""wave_close.py A.wav B.wav TOLERANCE: the two 16-bit WAVE files have the
same format and length, and no sample differs by more than TOLERANCE."""
import array
import sys
import wave


def samples(path):
    with wave.open(path) as w:
        if w.getsampwidth() != 2:
            sys.exit(f"{path}: not 16-bit")
        data = array.array("h", w.readframes(w.getnframes()))
        return (w.getnchannels(), w.getframerate()), data


def main():
    a_path, b_path, tolerance = sys.argv[1], sys.argv[2], int(sys.argv[3])
    a_format, a = samples(a_path)
    b_format, b = samples(b_path)
    if a_format != b_format or len(a) != len(b):
        sys.exit(f"{a_format} {len(a)} samples against {b_format} {len(b)}")
    worst = max((abs(x - y) for x, y in zip(a, b)), default=0)
    print(f"{len(a)} samples, largest difference {worst}")
    if worst > tolerance:
        sys.exit(f"a sample differs by {worst}, more than {tolerance}")


main()
