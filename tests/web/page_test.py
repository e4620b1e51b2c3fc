#!/usr/bin/python3
"""The game's web page in headless Chromium against the desktop's headless run.

page_test.py WEB_DIR LAB

Serves WEB_DIR (the output of `make web`) on localhost, then:
- plays the key script chase.keys with a fixed seed in the page and in
  `murvello-lab play`, and requires the page's canvas to equal the lab's frame
  pixel for pixel on the title, the setup screen and in a 50 x 50 chase, and
  the page's sound starts to equal the lab's, frame for frame;
- loads the page without a script, presses Enter as a user does and requires
  the setup screen's heading to appear.
Prints the page's load time and frame periods. Exits 77 (skipped) with the
reason when Chromium, its WebDriver, Selenium or the web build is missing.
"""
import base64
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'webpage'))
from page_driver import (LOAD_LIMIT_S, PLAY_LIMIT_S, SCRIPT, SCRIPT_DIR, SEED, serve, skip,  # noqa: E402
                         start_browser, wait_for)

# The title, the setup screen with its texts, the countdown and the chase of chase.keys.
SHOTS = {'title': 10, 'setup': 38, 'countdown': 900, 'chase': 1100}
STOP = max(SHOTS.values())
WIDTH, HEIGHT = 640, 480
# The setup screen's heading, above the lines that the blinking cursor changes.
HEADING_ROWS = 140
KEY_HOLD_S = 0.2


def read_png_rgb(path):
    """Pixels of an 8-bit RGB, non-interlaced PNG as bytes R, G, B per pixel."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n', path
    at, idat, header = 8, b'', None
    while at < len(data):
        length, kind = struct.unpack('>I4s', data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b'IHDR':
            header = struct.unpack('>IIBBBBB', body)
        elif kind == b'IDAT':
            idat += body
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert (depth, colour, interlace) == (8, 2, 0), f'{path}: not 8-bit RGB'
    raw = zlib.decompress(idat)
    stride = width * 3
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = row[x - 3] if x >= 3 else 0
            up = previous[x]
            upleft = previous[x - 3] if x >= 3 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 0xFF
            elif kind == 2:
                row[x] = (row[x] + up) & 0xFF
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - upleft
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - upleft)
                pred = left if pa <= pb and pa <= pc else (up if pb <= pc else upleft)
                row[x] = (row[x] + pred) & 0xFF
        out[y * stride:(y + 1) * stride] = row
        previous = row
    return bytes(out)


def write_png_rgb(path, rgb):
    def chunk(kind, body):
        return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
    stride = WIDTH * 3
    raw = b''.join(b'\0' + rgb[y * stride:(y + 1) * stride] for y in range(HEIGHT))
    header = struct.pack('>IIBBBBB', WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header) + chunk(b'IDAT', zlib.compress(raw))
                  + chunk(b'IEND', b''))


def canvas_rgb(rgba_base64):
    rgba = base64.b64decode(rgba_base64)
    rgb = bytearray(len(rgba) // 4 * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = rgba[0::4], rgba[1::4], rgba[2::4]
    return bytes(rgb)


def differing_pixels(a, b):
    return sum(1 for i in range(0, len(a), 3) if a[i:i + 3] != b[i:i + 3])


def lab_frames(lab, script, work):
    frames = {}
    sounds = os.path.join(work, 'sounds.txt')
    for name, frame in SHOTS.items():
        out = os.path.join(work, f'{name}.png')
        command = [lab, 'play', '--seed', str(SEED), '--script', script, '--frame', str(frame), '--out', out]
        if frame == STOP:
            command += ['--sounds', sounds]
        subprocess.run(command, check=True, cwd=os.path.dirname(lab))
        frames[name] = read_png_rgb(out)
    return frames, open(sounds).read()


def check_replay(browser, base, frames, lab_sounds):
    shots = ','.join(str(f) for f in SHOTS.values())
    browser.get(f'{base}/index.html?seed={SEED}&script=tests/{SCRIPT}&stop={STOP}&shots={shots}')
    wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)
    wait_for(browser, 'murvelloStats.done', PLAY_LIMIT_S)
    stats = browser.execute_script('return murvelloStats;')
    failures = []
    for name, frame in SHOTS.items():
        if str(frame) not in stats['shots']:
            failures.append(f'the page never showed frame {frame}')
            continue
        page = canvas_rgb(stats['shots'][str(frame)])
        differing = differing_pixels(page, frames[name])
        print(f'{name} (frame {frame}): {differing} of {WIDTH * HEIGHT} pixels differ')
        if differing:
            # Both pictures stay in the working directory for a look.
            write_png_rgb(f'page-{name}.png', page)
            write_png_rgb(f'desktop-{name}.png', frames[name])
            failures.append(f'{name} frame {frame} differs from the desktop in {differing} pixels '
                            f'(see page-{name}.png and desktop-{name}.png in {os.getcwd()})')
    if stats['soundLog'] != lab_sounds:
        failures.append(f'sound log differs:\npage:\n{stats["soundLog"]}\ndesktop:\n{lab_sounds}')
    else:
        print(f'sound log: {len(lab_sounds.splitlines())} events, equal')
    periods = sorted(stats['periods'][SHOTS['setup'] + 800:])
    if periods:
        p99 = periods[int(len(periods) * 0.99) - 1]
        print(f'first frame {stats["firstFrameMs"]:.0f} ms after navigation; chase frame period '
              f'median {periods[len(periods) // 2]:.2f} ms, p99 {p99:.2f} ms over {len(periods)} frames')
    return failures


def check_real_keys(browser, base, frames):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    browser.get(f'{base}/index.html')
    wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)
    title = canvas_rgb(browser.execute_script('return murvelloCanvasBase64();'))
    failures = []
    if title != frames['title']:
        failures.append('the page does not show the title screen')
    # RETURN is the main block's Enter; ENTER arrives as the keypad's, which the game does not take.
    ActionChains(browser).key_down(Keys.RETURN).pause(KEY_HOLD_S).key_up(Keys.RETURN).perform()
    heading_bytes = HEADING_ROWS * WIDTH * 3
    expected = frames['setup'][:heading_bytes]
    deadline = time.monotonic() + LOAD_LIMIT_S
    while time.monotonic() < deadline:
        page = canvas_rgb(browser.execute_script('return murvelloCanvasBase64();'))
        if page[:heading_bytes] == expected:
            print('Enter from the keyboard opened the setup screen')
            return failures
        time.sleep(0.1)
    return failures + ['Enter from the keyboard did not open the setup screen']


def main():
    web_dir, lab = (os.path.abspath(arg) for arg in sys.argv[1:3])
    if not os.path.exists(os.path.join(web_dir, 'murvello.wasm')):
        skip(f'{web_dir} holds no web build (make web needs emscripten)')
    browser = start_browser()
    with tempfile.TemporaryDirectory() as work:
        served = os.path.join(work, 'site')
        shutil.copytree(web_dir, served, ignore=shutil.ignore_patterns('CMakeFiles', '*.ninja*', '*.cmake'))
        os.makedirs(os.path.join(served, 'tests'))
        shutil.copy(os.path.join(SCRIPT_DIR, SCRIPT), os.path.join(served, 'tests', SCRIPT))
        frames, lab_sounds = lab_frames(lab, os.path.join(SCRIPT_DIR, SCRIPT), work)
        server = serve(served)
        base = f'http://127.0.0.1:{server.server_address[1]}'
        try:
            failures = check_replay(browser, base, frames, lab_sounds)
            failures += check_real_keys(browser, base, frames)
        finally:
            browser.quit()
            server.shutdown()
    for failure in failures:
        print(f'FAILED: {failure}')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
