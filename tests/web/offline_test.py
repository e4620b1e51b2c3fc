#!/usr/bin/python3
"""The page plays offline after one visit, in headless Chromium.

offline_test.py SITE_DIR LAB

Serves a copy of SITE_DIR (the page as `make web` leaves it) on localhost,
loads the page and waits until its service worker is active with every file
of the site in its cache, stops the server, reloads: the title must show (as
`murvello-lab play` draws it) and Enter must open the setup screen. Exits 77
(skipped) with the reason when Chromium, its WebDriver, Selenium or the web
build is missing.
"""
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'tools', 'webpage'))
from page_driver import (LOAD_LIMIT_S, SCRIPT, SCRIPT_DIR, SEED, exit_status, served_copy, skip,  # noqa: E402
                         wait_for)
from page_test import HEADING_ROWS, SHOTS, open_page, read_png_rgb, shows, tap  # noqa: E402

# Resolves once the page's worker is active, with the number of files its cache holds.
WORKER_READY = '''
const done = arguments[arguments.length - 1];
navigator.serviceWorker.ready
  .then((registration) => caches.keys())
  .then((names) => Promise.all(names.map((name) => caches.open(name).then((cache) => cache.keys()))))
  .then((lists) => done(lists.reduce((count, list) => count + list.length, 0)))
  .catch((error) => done(`error: ${error}`));
'''


def lab_frame(lab, name, work):
    out = os.path.join(work, f'{name}.png')
    subprocess.run([lab, 'play', '--seed', str(SEED), '--script', os.path.join(SCRIPT_DIR, SCRIPT),
                    '--frame', str(SHOTS[name]), '--out', out], check=True, cwd=os.path.dirname(lab))
    return read_png_rgb(out)


def site_files(site):
    return sum(len(files) for _, _, files in os.walk(site))


def plays_offline(browser, title, setup):
    """The page, reloaded with the server gone: its title, then Enter to the setup screen."""
    from selenium.webdriver.common.keys import Keys
    browser.refresh()
    try:
        wait_for(browser, 'window.murvelloStats && murvelloStats.frames > 0', LOAD_LIMIT_S)
    except AssertionError:
        return [f'offline, the page showed no frame within {LOAD_LIMIT_S} s']
    reported = browser.execute_script('return murvelloStats.failures;')
    if reported:
        return [f'offline, files failed to load: {reported}']
    if not shows(browser, title):
        return ['offline, the page does not show the title screen']
    tap(browser, Keys.RETURN)
    if not shows(browser, setup, HEADING_ROWS):
        return ['offline, Enter does not open the setup screen']
    print('offline: the title showed and Enter opened the setup screen')
    return []


def main():
    site, lab = (os.path.abspath(arg) for arg in sys.argv[1:3])
    if not os.path.exists(os.path.join(site, 'service-worker.js')):
        skip(f'{site} holds no web build (make web needs emscripten)')
    failures = []
    with served_copy(site) as (browser, base, served, work, server):
        title, setup = lab_frame(lab, 'title', work), lab_frame(lab, 'setup', work)
        open_page(browser, f'{base}/index.html')
        browser.set_script_timeout(LOAD_LIMIT_S)
        cached = browser.execute_async_script(WORKER_READY)
        # Every file but the worker itself, and the folder's own address.
        expected = site_files(served)
        print(f'service worker active with {cached} cached addresses; the site has {expected} files')
        if cached != expected:
            failures.append(f'the cache holds {cached} addresses, not the {expected} of the site')
        server.shutdown()
        server.server_close()
        failures += plays_offline(browser, title, setup)
    return exit_status(failures)


if __name__ == '__main__':
    sys.exit(main())
