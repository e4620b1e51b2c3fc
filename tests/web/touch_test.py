#!/usr/bin/python3
"""The web page on a phone and with a game controller, in headless Chromium.

touch_test.py SITE_DIR [--screenshots DIR]

Serves a copy of SITE_DIR (the page as `make web` leaves it) on localhost, then:
- on a desktop window (no touch) requires the touch controls hidden and the
  key hint shown, as before the touch controls came;
- emulates a phone (390 x 844 CSS pixels, touch events) and requires each
  on-screen control to be a button named for its key, at least 44 pixels
  square, below the picture in portrait and beside it in landscape, with the
  picture and every control on the screen and nothing to scroll;
- plays SCENARIO with a fixed seed three times, holding the game before each
  of its frames until the press is made: with the key script the scenario
  stands for, with real touches on the controls and the picture (a tap down
  and up before one frame), and with a scripted navigator.getGamepads; the
  touch and controller runs must show the key script's pictures, frame for
  frame, and the key run must show what the scenario did (the counts changed,
  the chase paused, the title after Esc, the setup screen after a tap).
With --screenshots, saves the page in portrait and landscape during the chase
as phone-portrait.png and phone-landscape.png in DIR. Exits 77 (skipped) with
the reason when Chromium, its WebDriver, Selenium or the web build is missing.
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'webpage'))
from page_driver import (LOAD_LIMIT_S, PLAY_LIMIT_S, SEED, exit_status, served_copy, skip,  # noqa: E402
                         wait_for)

PHONE = (390, 844)
PHONE_PIXEL_RATIO = 2
MIN_CONTROL_PX = 44
CONTROLS = {'Enter': 'enter', 'Escape': 'escape', 'Up': 'up', 'Down': 'down', 'Left': 'left', 'Right': 'right',
            'Pause': 'p', 'Speed': 'f'}
PICTURE = 'picture'
# Frame, control, press: a tap is down and up before the same frame. The
# picture stands for Enter on the title and pause during the chase.
SCENARIO = [
    (10, 'Enter', 'tap'),                        # title -> setup
    (20, 'Right', 'down'), (60, 'Right', 'up'),  # officers 3 -> 6, held past the repeat delay
    (70, 'Down', 'tap'),                         # the thieves' line
    (80, 'Left', 'down'), (120, 'Left', 'up'),   # thieves 20 -> 17
    (130, 'Up', 'tap'), (140, 'Up', 'tap'),      # round to 決定
    (150, 'Enter', 'tap'),                       # the chase
    (200, PICTURE, 'tap'),                       # paused
    (230, 'Pause', 'tap'),                       # going on
    (260, 'Speed', 'tap'), (280, 'Speed', 'tap'),  # x2, then x4
    (330, 'Escape', 'tap'),                      # back to the title
    (350, PICTURE, 'tap'),                       # the setup screen
]
PICTURE_KEYS = {200: 'p', 350: 'enter'}
STOP = 380
# What the key run must show: the setup screen in the same blink phase and
# row before and after the counts changed, the paused chase, the title.
SETUP_BEFORE, SETUP_AFTER = 15, 135
PAUSED = range(203, 232)
TITLE_BEFORE, TITLE_AFTER, SETUP_AGAIN = 5, 340, 370
SCREENSHOT_FRAME = 320
# A controller holds a button for frames, not less than one.
PAD_TAP_FRAMES = 4
PAD_BUTTONS = {'Enter': 0, 'Escape': 1, 'Up': 12, 'Down': 13, 'Pause': 3, 'Speed': 5, 'Start': 9}
PAD_STICK = {'Left': -1.0, 'Right': 1.0}
PAD_KEYS = {**CONTROLS, 'Start': 'enter'}
FAKE_PAD = '''
  window.murvelloTestPad = {id: 'Murvello test pad', index: 0, connected: true, mapping: 'standard',
    timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0}))};
  Object.defineProperty(Navigator.prototype, 'getGamepads',
    {configurable: true, value: () => [window.murvelloTestPad, null, null, null]});
'''


def key_script(events):
    return ''.join(f'{frame} {key} {way}\n' for frame, key, way in events)


def emulate(browser, width, height, touch):
    if touch:
        browser.execute_cdp_cmd('Emulation.setDeviceMetricsOverride', {
            'width': width, 'height': height, 'deviceScaleFactor': PHONE_PIXEL_RATIO, 'mobile': True,
            'screenOrientation': {'type': 'portraitPrimary' if height > width else 'landscapePrimary',
                                  'angle': 0 if height > width else 90}})
    else:
        browser.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})
    browser.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': touch, 'maxTouchPoints': 5})


def layout(browser):
    return browser.execute_script('''
      const box = (e) => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right,
        bottom: r.bottom, width: r.width, height: r.height, shown: e.getClientRects().length > 0}; };
      return {canvas: box(document.getElementById('screen')), keys: box(document.getElementById('keys')),
        touchKeys: box(document.getElementById('touch-keys')),
        controls: [...document.querySelectorAll('.control')].map((b) => ({tag: b.tagName,
          label: b.getAttribute('aria-label'), ...box(b)})),
        width: innerWidth, height: innerHeight,
        scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight]};''')


def check_desktop(browser, base):
    emulate(browser, 0, 0, False)
    browser.get(f'{base}/index.html')
    wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)
    found = layout(browser)
    failures = [f'the control {c["label"]} shows on a desktop' for c in found['controls'] if c['shown']]
    if found['touchKeys']['shown'] or not found['keys']['shown']:
        failures.append('a desktop shows the touch hint instead of the keys')
    if not failures:
        print('desktop: no touch controls, the key hint as before')
    return failures


def check_phone_layout(browser, orientation):
    found = layout(browser)
    failures = []
    labels = sorted(c['label'] for c in found['controls'])
    if labels != sorted(CONTROLS) or any(c['tag'] != 'BUTTON' for c in found['controls']):
        failures.append(f'{orientation}: the controls are {labels}, not buttons for {sorted(CONTROLS)}')
    picture = found['canvas']
    for c in found['controls']:
        where = f'{orientation}: the control {c["label"]}'
        if not c['shown'] or min(c['width'], c['height']) < MIN_CONTROL_PX:
            failures.append(f'{where} is {c["width"]:.0f} x {c["height"]:.0f} px, under {MIN_CONTROL_PX}')
        if c['left'] < 0 or c['top'] < 0 or c['right'] > found['width'] or c['bottom'] > found['height']:
            failures.append(f'{where} lies off the screen')
        beside = c['left'] >= picture['right'] or c['right'] <= picture['left']
        below = c['top'] >= picture['bottom']
        if not (below if orientation == 'portrait' else beside):
            failures.append(f'{where} is not {"below" if orientation == "portrait" else "beside"} the picture')
    if picture['left'] < 0 or picture['top'] < 0 or picture['right'] > found['width'] or \
            picture['bottom'] > found['height']:
        failures.append(f'{orientation}: the picture lies off the screen')
    if found['scroll'][0] > found['width'] or found['scroll'][1] > found['height']:
        failures.append(f'{orientation}: the page scrolls ({found["scroll"]} in {found["width"]} x {found["height"]})')
    if not found['touchKeys']['shown'] or found['keys']['shown']:
        failures.append(f'{orientation}: the hint does not show the touch controls')
    print(f'{orientation}: picture {picture["width"]:.0f} x {picture["height"]:.0f} px in '
          f'{found["width"]} x {found["height"]}, {len(found["controls"])} controls')
    return failures


def centre(browser, control):
    selector = '#screen' if control == PICTURE else f'.control[aria-label="{control}"]'
    return browser.execute_script(f'''const r = document.querySelector('{selector}').getBoundingClientRect();
      return [r.left + r.width / 2, r.top + r.height / 2];''')


def touch(browser, control, way):
    x, y = centre(browser, control)
    if way in ('down', 'tap'):
        browser.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
    if way in ('up', 'tap'):
        browser.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})


def pad(browser, control, down):
    if control in PAD_STICK:
        browser.execute_script(f'murvelloTestPad.axes[0] = {PAD_STICK[control] if down else 0};')
    else:
        browser.execute_script(f'''const b = murvelloTestPad.buttons[{PAD_BUTTONS[control]}];
          b.pressed = b.touched = {str(down).lower()}; b.value = {1 if down else 0};''')


def pad_events():
    """The scenario as a controller plays it: the picture is pause or Start, a tap lasts frames."""
    events = []
    for frame, control, way in SCENARIO:
        if control == PICTURE:
            control = 'Pause' if PICTURE_KEYS[frame] == 'p' else 'Start'
        if way in ('down', 'tap'):
            events.append((frame, control, True))
        if way in ('up', 'tap'):
            events.append((frame + (PAD_TAP_FRAMES if way == 'tap' else 0), control, False))
    return sorted(events, key=lambda e: e[0])


def key_name(control, frame):
    return PICTURE_KEYS[frame] if control == PICTURE else CONTROLS[control]


def play(browser, base, name, holds, press, script=None, screenshots=None):
    """Frame hashes of one run of the scenario; press(frame) makes the presses before a held frame."""
    url = f'{base}/index.html?seed={SEED}&stop={STOP}&hashes=1&hold={",".join(map(str, holds))}'
    if script:
        url += f'&script={script}'
    browser.get(url)
    wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)
    for frame in holds:
        wait_for(browser, f'murvelloStats.heldAt === {frame}', PLAY_LIMIT_S)
        press(frame)
        if screenshots and frame == SCREENSHOT_FRAME:
            take_screenshots(browser, screenshots)
        browser.execute_script(f'murvelloRelease({frame});')
    wait_for(browser, 'murvelloStats.done', PLAY_LIMIT_S)
    hashes = browser.execute_script('return murvelloStats.hashes;')
    print(f'{name}: {len(hashes)} frames')
    return hashes


def take_screenshots(browser, directory):
    for orientation, (width, height) in (('landscape', PHONE[::-1]), ('portrait', PHONE)):
        emulate(browser, width, height, True)
        wait_for(browser, f'innerWidth === {width}', LOAD_LIMIT_S)
        path = os.path.join(directory, f'phone-{orientation}.png')
        browser.save_screenshot(path)
        print(f'saved {path}')


def same_frames(name, got, expected):
    if got == expected:
        print(f'{name}: every frame equals the key script\'s')
        return []
    differing = [i for i, (a, b) in enumerate(zip(got, expected)) if a != b]
    return [f'{name}: {len(differing)} frames differ from the key script\'s, the first {differing[:5]} '
            f'({len(got)} frames against {len(expected)})']


def check_key_run(hashes):
    failures = []
    if len(hashes) != STOP + 1:
        return [f'the key run showed {len(hashes)} frames, not {STOP + 1}']
    if hashes[SETUP_BEFORE] == hashes[SETUP_AFTER]:
        failures.append('the counts on the setup screen did not change')
    if len({hashes[f] for f in PAUSED}) != 1:
        failures.append(f'the chase did not stay still while paused (frames {PAUSED.start} to {PAUSED.stop - 1})')
    if hashes[TITLE_AFTER] != hashes[TITLE_BEFORE]:
        failures.append('Esc did not bring back the title')
    if hashes[SETUP_AGAIN] == hashes[TITLE_BEFORE]:
        failures.append('the tap on the title did not open the setup screen')
    return failures


def main():
    args = sys.argv[1:]
    screenshots = None
    if '--screenshots' in args:
        screenshots = os.path.abspath(args[args.index('--screenshots') + 1])
    web_dir = os.path.abspath(args[0])
    if not os.path.exists(os.path.join(web_dir, 'murvello.wasm')):
        skip(f'{web_dir} holds no web build (make web needs emscripten)')
    failures = []
    with served_copy(web_dir) as (browser, base, served, _, _):
        touch_script = key_script((f, key_name(c, f), w) for f, c, way in SCENARIO
                                  for w in (('down', 'up') if way == 'tap' else (way,)))
        pad_script = key_script((f, PAD_KEYS[c], 'down' if down else 'up') for f, c, down in pad_events())
        for name, text in (('touch.keys', touch_script), ('pad.keys', pad_script)):
            with open(os.path.join(served, name), 'w') as out:
                out.write(text)
        failures += check_desktop(browser, base)
        emulate(browser, *PHONE, True)
        browser.get(f'{base}/index.html')
        wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)
        failures += check_phone_layout(browser, 'portrait')
        emulate(browser, *PHONE[::-1], True)
        failures += check_phone_layout(browser, 'landscape')
        emulate(browser, *PHONE, True)
        scenario_frames = sorted({f for f, _, _ in SCENARIO})
        keys = play(browser, base, 'keys', [], None, 'touch.keys')
        failures += check_key_run(keys)
        by_frame = {}
        for frame, control, way in SCENARIO:
            by_frame.setdefault(frame, []).append((control, way))
        touches = play(browser, base, 'touches', sorted(scenario_frames + [SCREENSHOT_FRAME]),
                       lambda f: [touch(browser, c, w) for c, w in by_frame.get(f, [])], screenshots=screenshots)
        failures += same_frames('touches', touches, keys)
        browser.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': FAKE_PAD})
        pad_frames = sorted({f for f, _, _ in pad_events()})
        pad_keys = play(browser, base, 'keys as the controller presses', [], None, 'pad.keys')
        presses = pad_events()
        controller = play(browser, base, 'controller', pad_frames,
                          lambda f: [pad(browser, c, d) for g, c, d in presses if g == f])
        failures += same_frames('controller', controller, pad_keys)
    return exit_status(failures)


if __name__ == '__main__':
    sys.exit(main())
