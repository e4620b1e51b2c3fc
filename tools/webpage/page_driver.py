"""Driving the game's web page in headless Chromium: serving a built page on
localhost, starting the browser, waiting for the page. Shared by the page's
test (tests/web/page_test.py) and its figures (scripts/measure-web).
"""
import collections
import contextlib
import functools
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time

SKIP = 77
SEED = 5
# A 50 x 50 chase played with keys, beside this file.
SCRIPT = 'chase.keys'
SCRIPT_DIR = os.path.dirname(os.path.abspath(__file__))
# Generous limits, counted from the event each waits for.
LOAD_LIMIT_S = 60
PLAY_LIMIT_S = 240


def skip(reason):
    print(f'SKIPPED: {reason}')
    sys.exit(SKIP)


def exit_status(failures):
    """Prints each failure; the test's exit status."""
    for failure in failures:
        print(f'FAILED: {failure}')
    return 1 if failures else 0


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = QuietServer(('127.0.0.1', 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# The browser, the copy's address and folder, the temporary folder around it, its server.
ServedPage = collections.namedtuple('ServedPage', 'browser base folder work server')


@contextlib.contextmanager
def served_copy(site):
    """Headless Chromium and a copy of SITE (a built page) in a temporary
    folder, served on localhost, as a ServedPage; all closed at the end."""
    browser = start_browser()
    try:
        with tempfile.TemporaryDirectory() as work:
            folder = os.path.join(work, 'site')
            shutil.copytree(site, folder)
            server = serve(folder)
            try:
                yield ServedPage(browser, f'http://127.0.0.1:{server.server_address[1]}', folder, work, server)
            finally:
                server.shutdown()
    finally:
        browser.quit()


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        # A navigation drops the page's fetches under way: the browser hangs
        # up in the middle of an answer, which is no fault of the page.
        if isinstance(sys.exc_info()[1], ConnectionError):
            return
        super().handle_error(request, client_address)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, '.wasm': 'application/wasm'}

    def log_message(self, *args):
        pass


def start_browser():
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        skip('Selenium for Python (python3-selenium) is not installed')
    chromium = shutil.which('chromium')
    driver = shutil.which('chromedriver') or '/usr/bin/chromedriver'
    if chromium is None or not os.path.exists(driver):
        skip('Chromium and its WebDriver (chromium, chromium-driver) are not installed')
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ('--headless=new', '--no-sandbox', '--disable-gpu', '--window-size=1000,720',
                 '--autoplay-policy=no-user-gesture-required'):
        options.add_argument(flag)
    return webdriver.Chrome(service=Service(driver), options=options)


def wait_for(browser, expression, limit_s):
    deadline = time.monotonic() + limit_s
    while time.monotonic() < deadline:
        value = browser.execute_script(f'return {expression};')
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f'timed out after {limit_s} s waiting for {expression}')
