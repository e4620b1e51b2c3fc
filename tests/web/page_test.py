#!/usr/bin/python3
"""The game's web page in headless Chromium against the desktop's headless run.

page_test.py SITE_DIR LAB TRACE_TABLE MADE_SOUNDS DECODE_TABLE

Requires SITE_DIR (the page as `make web` leaves it) to hold the page's files
and nothing else, each named in the README. Serves a copy on localhost, then:
- plays the key script chase.keys with a fixed seed in the page and in
  `murvello-lab play`, and requires the page's canvas to equal the lab's frame
  pixel for pixel on the title, the setup screen and in a 50 x 50 chase, and
  the page's sound starts to equal the lab's, frame for frame;
- loads the page without a script and taps keys as automation tools do
  (down and up at once, shorter than a frame): Esc on the title leaves the
  game running on the title, the keypad's Enter and the main Enter open the
  setup screen, Esc there brings back the title;
- loads a copy without data/title.png (a 404): the canvas names that file,
  and the other files load (Enter shows the setup screen with its texts);
- has the page's module run the trace table and a whole 50 x 50 chase, and
  requires the table to equal TRACE_TABLE (made on Linux x86-64) and every
  capture to equal `murvello-lab chase`;
- has the page's module decode its data files and the sounds in MADE_SOUNDS
  (served beside them in a copy of the page) and requires the decode table to
  equal DECODE_TABLE, as on Linux and Windows, but that a sound may lie
  within SOUND_BOUND of Linux's decode of it.
Prints the page's load time and frame periods. Exits 77 (skipped) with the
reason when Chromium, its WebDriver, Selenium or the web build is missing.
"""
import base64
import os
import shutil
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'webpage'))
from page_driver import (LOAD_LIMIT_S, PLAY_LIMIT_S, SCRIPT, SCRIPT_DIR, SEED, exit_status,  # noqa: E402
                         served_copy, skip, wait_for)

SITE_FILES = {'index.html', 'murvello-page.js', 'murvello.js', 'murvello.wasm', 'favicon.png', 'data',
              'offline.js', 'service-worker.js', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'}
MISSING_FILE = 'data/title.png'
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'README.md')
# The title, the setup screen with its texts, the countdown and the chase of chase.keys.
SHOTS = {'title': 10, 'setup': 38, 'countdown': 900, 'chase': 1100}
STOP = max(SHOTS.values())
WIDTH, HEIGHT = 640, 480
# The setup screen's heading, above the lines that the blinking cursor changes.
HEADING_ROWS = 140
# How far, in 16-bit steps, the page's sound samples may lie from Linux's and
# Windows's (docs/decoding.md): Debian's libvorbis is built with -ffast-math,
# whose reassociated sums Emscripten's compiler does not make, and libsoxr
# resamples with SSE on x86-64 and without in the page.
SOUND_BOUND = 1
# Frames the page must run on after Esc on the title.
FRAMES_AFTER_ESC = 30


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


def check_site(web_dir, readme):
    found = set(os.listdir(web_dir))
    failures = []
    if found != SITE_FILES:
        failures.append(f'{web_dir} holds {sorted(found)}, not the page alone: {sorted(SITE_FILES)}')
    text = open(readme, encoding='utf-8').read()
    unlisted = [name for name in sorted(SITE_FILES) if f'`{name}' not in text]
    if unlisted:
        failures.append(f'the README does not list {unlisted}')
    return failures


def canvas_now(browser):
    return canvas_rgb(browser.execute_script('return murvelloCanvasBase64();'))


def tap(browser, key):
    """Down and up at once: shorter than a frame, as remote desktops and tools send keys."""
    from selenium.webdriver.common.action_chains import ActionChains
    ActionChains(browser).key_down(key).key_up(key).perform()


def shows(browser, expected, rows=HEIGHT):
    """Whether the canvas comes to show EXPECTED in its top ROWS within the limit."""
    size = rows * WIDTH * 3
    deadline = time.monotonic() + LOAD_LIMIT_S
    while time.monotonic() < deadline:
        if canvas_now(browser)[:size] == expected[:size]:
            return True
        time.sleep(0.1)
    return False


def open_page(browser, url):
    browser.get(url)
    wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)


def check_real_keys(browser, base, frames):
    from selenium.webdriver.common.keys import Keys
    open_page(browser, f'{base}/index.html')
    failures = []
    if not shows(browser, frames['title']):
        failures.append('the page does not show the title screen')
    tap(browser, Keys.ESCAPE)
    after_esc = browser.execute_script('return murvelloStats.frames;') + FRAMES_AFTER_ESC
    wait_for(browser, f'murvelloStats.frames > {after_esc} || murvelloStats.done', LOAD_LIMIT_S)
    if browser.execute_script('return murvelloStats.done;'):
        failures.append('Esc on the title ended the game in the page')
        return failures
    if canvas_now(browser) != frames['title']:
        failures.append('the title went away after Esc on the title')
    # ENTER arrives as the keypad's Enter (code NumpadEnter), RETURN as the main block's.
    for name, key in (('the keypad Enter', Keys.ENTER), ('Enter', Keys.RETURN)):
        tap(browser, key)
        if not shows(browser, frames['setup'], HEADING_ROWS):
            failures.append(f'a tap of {name} did not open the setup screen')
            return failures
        print(f'a tap of {name} opened the setup screen')
        tap(browser, Keys.ESCAPE)
        if not shows(browser, frames['title']):
            failures.append('a tap of Esc on the setup screen did not bring back the title')
            return failures
    return failures


def check_missing_file(browser, base, frames):
    from selenium.webdriver.common.keys import Keys
    open_page(browser, f'{base}/missing/index.html')
    reported = browser.execute_script('return murvelloStats.failures;')
    failures = []
    if len(reported) != 1 or not reported[0].startswith(f'{MISSING_FILE}: HTTP 404'):
        failures.append(f'the page reports {reported}, not the one missing file {MISSING_FILE}')
    # The title is black without its picture: what shows is the report.
    if not any(canvas_now(browser)):
        failures.append(f'the canvas stays black without {MISSING_FILE}')
    tap(browser, Keys.RETURN)
    if not shows(browser, frames['setup'], HEADING_ROWS):
        failures.append(f'without {MISSING_FILE} the setup screen does not show its texts')
    else:
        print(f'without {MISSING_FILE} the canvas named it and the setup screen showed its texts')
    return failures


def check_chases(browser, base, lab, trace_table):
    browser.get(f'{base}/index.html?seed={SEED}&chases=1')
    wait_for(browser, 'window.murvelloStats && murvelloStats.done', PLAY_LIMIT_S)
    stats = browser.execute_script('return murvelloStats;')
    failures = []
    expected = open(trace_table).read().splitlines()
    table = stats['traceTable'].splitlines()
    differing = [f'page {got!r}, expected {want!r}' for got, want in zip(table, expected) if got != want]
    if len(table) != len(expected):
        differing.append(f'the page gave {len(table)} lines, expected {len(expected)}')
    print(f'trace table in the page: {len(table)} chases, {len(differing)} differ from {trace_table}')
    failures += [f'trace table: {line}' for line in differing]
    chase = subprocess.run([lab, 'chase', '--seed', str(SEED), '--officers', '50', '--thieves', '50'],
                           check=True, capture_output=True, text=True, cwd=os.path.dirname(lab)).stdout
    lab_captures = [line for line in chase.splitlines() if line.startswith(('capture ', 'allCaughtFrame '))]
    page_captures = stats['captures'].splitlines()
    if page_captures != lab_captures:
        failures.append(f'the whole 50 x 50 chase differs from the lab\'s:\npage:\n{stats["captures"]}'
                        f'desktop:\n' + '\n'.join(lab_captures))
    else:
        print(f'whole 50 x 50 chase (seed {SEED}): {len(page_captures) - 1} captures and the end, equal to the lab\'s')
    return failures


def check_decodes(browser, base, decode_table):
    """The page's decode table against Linux's: every line equal, but that a
    sound may lie within SOUND_BOUND of Linux's decode (its reference, decoded
    beside it in the page)."""
    browser.get(f'{base}/decodes/index.html?decodes=1')
    wait_for(browser, 'window.murvelloStats && murvelloStats.done', PLAY_LIMIT_S)
    lines = browser.execute_script('return murvelloStats.decodeTable;').splitlines()
    table = [line for line in lines if ' deviates' not in line]
    deviations = {line.split(' ')[0]: line for line in lines if ' deviates' in line}
    expected = open(decode_table).read().splitlines()
    failures, bounded = [], []
    for got, want in zip(table, expected):
        if got == want:
            continue
        name = want.split(' ')[0]
        deviation = deviations.get(name, '')
        most = deviation.split(' deviates by at most ')[-1].split(' ')[0]
        if got.split(' ')[:3] == want.split(' ')[:3] and want.split(' ')[1] == 'sound' and most.isdigit() \
                and int(most) <= SOUND_BOUND:
            bounded.append(deviation)
        else:
            failures.append(f'page {got!r}, expected {want!r} {deviation}'.strip())
    if len(table) != len(expected):
        failures.append(f'the page gave {len(table)} lines, expected {len(expected)}')
    print(f'decode table in the page: {len(table)} files, {len(table) - len(bounded) - len(failures)} identical to '
          f'{decode_table}, {len(bounded)} within {SOUND_BOUND} of Linux, {len(failures)} beyond')
    for line in bounded:
        print(f'  {line}')
    return [f'decode table: {line}' for line in failures]


def with_made_sounds(site, made_sounds, lab):
    """The page with the made sounds beside its data files and Linux's decode
    of each sound as NAME.reference, all listed for it to load."""
    data = os.path.join(site, 'data')
    names = sorted(name for name in os.listdir(made_sounds) if not name.startswith('.'))
    for name in names:
        shutil.copy(os.path.join(made_sounds, name), os.path.join(data, name))
    references = []
    for name in sorted(os.listdir(data)):
        if not name.endswith(('.png', '.txt', '.bin')):
            subprocess.run([lab, 'decode', os.path.join(data, name), '--out', os.path.join(data, f'{name}.reference')],
                           check=True, capture_output=True)
            references.append(f'{name}.reference')
    with open(os.path.join(data, 'files.txt'), 'a') as listing:
        listing.write(''.join(f'{name}\n' for name in names + references))


def main():
    web_dir, lab, trace_table, made_sounds, decode_table = (os.path.abspath(arg) for arg in sys.argv[1:6])
    if not os.path.exists(os.path.join(web_dir, 'murvello.wasm')):
        skip(f'{web_dir} holds no web build (make web needs emscripten)')
    failures = check_site(web_dir, README)
    with served_copy(web_dir) as (browser, base, served, work, _):
        os.makedirs(os.path.join(served, 'tests'))
        shutil.copy(os.path.join(SCRIPT_DIR, SCRIPT), os.path.join(served, 'tests', SCRIPT))
        missing = os.path.join(served, 'missing')
        shutil.copytree(web_dir, missing)
        os.remove(os.path.join(missing, MISSING_FILE))
        decodes = os.path.join(served, 'decodes')
        shutil.copytree(web_dir, decodes)
        with_made_sounds(decodes, made_sounds, lab)
        frames, lab_sounds = lab_frames(lab, os.path.join(SCRIPT_DIR, SCRIPT), work)
        failures += check_replay(browser, base, frames, lab_sounds)
        failures += check_real_keys(browser, base, frames)
        failures += check_missing_file(browser, base, frames)
        failures += check_chases(browser, base, lab, trace_table)
        failures += check_decodes(browser, base, decode_table)
    return exit_status(failures)


if __name__ == '__main__':
    sys.exit(main())
