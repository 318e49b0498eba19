"""The page of tidepred serve in a real browser: headless Chromium (Debian's
chromium and chromium-driver) driven by Selenium. Search "Boston", choose it
by keyboard, see the day's table equal to the command line's, the week's
graph, the next day, the nearby stations and the map, at 1280 and at 360
pixels wide; screenshots are left in the build folder to be looked at."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

import served
import tidescript as ts

PROGRAM = None
CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support import expected_conditions as ready
    from selenium.webdriver.support.ui import WebDriverWait
    SELENIUM = True
except ImportError:
    SELENIUM = False
    # Debian's python3-selenium is Debian's Python's: run there when another
    # python3 came first on PATH.
    if __name__ == "__main__" and os.path.exists("/usr/bin/python3") and \
            os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", os.path.abspath(__file__), *sys.argv[1:]])


def start_browser(width, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", f"--user-data-dir={profile}", f"--window-size={width},900"):
        options.add_argument(flag)
    # A phone's width: a desktop window cannot be made that narrow.
    if width < 500:
        options.add_experimental_option(
            "mobileEmulation", {"deviceMetrics": {"width": width, "height": 800, "pixelRatio": 1}})
    # Chromium will not start as root with its sandbox; users are not root.
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service(DRIVER), options=options)


def text_rows(program, *args):
    """The rows of the command line's text table: (time, value, event)."""
    done = subprocess.run([program, "events", *args, "--quiet"], capture_output=True, text=True,
                          timeout=60, check=True)
    rows = []
    for line in done.stdout.splitlines():
        match = re.match(r"^(\d{4}-\d\d-\d\d \d\d:\d\d \S+)\s+(-?\d+\.\d\d)?  (.+)$", line)
        if match:
            rows.append(tuple(part or "" for part in match.groups()))
    return rows


@unittest.skipUnless(SELENIUM and os.path.exists(CHROMIUM) and os.path.exists(DRIVER),
                     "needs python3-selenium, chromium and chromium-driver")
class Page(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = served.Server(PROGRAM)
        cls.shots = os.path.join(os.environ.get("TIDE_BUILD_DIR", tempfile.gettempdir()),
                                 "page-screenshots")
        os.makedirs(cls.shots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.server.__exit__(None, None, None)

    def setUp(self):
        self.profile = tempfile.mkdtemp(prefix="tide-chromium-")

    def tearDown(self):
        shutil.rmtree(self.profile, ignore_errors=True)

    def browse(self, width):
        # A profile of its own: one browser at a time may use a profile.
        browser = start_browser(width, tempfile.mkdtemp(dir=self.profile))
        self.addCleanup(browser.quit)
        return browser, WebDriverWait(browser, 30)

    def table_rows(self, browser):
        rows = []
        for row in browser.find_elements(By.CSS_SELECTOR, "table.tides tbody tr"):
            rows.append(tuple(cell.text for cell in row.find_elements(By.TAG_NAME, "td")))
        return rows

    def check_station_day(self, browser, wait, date, width):
        wait.until(ready.presence_of_element_located((By.CSS_SELECTOR, "table.tides")))
        self.assertEqual(self.table_rows(browser),
                         text_rows(PROGRAM, "noaa/8443970", date, "--with", "sun,moon"))
        graph = browser.find_element(By.CSS_SELECTOR, ".graph img")
        wait.until(lambda b: b.execute_script(
            "return arguments[0].complete && arguments[0].naturalWidth > 0", graph))
        # The nearby stations and their map come from the script.
        wait.until(ready.presence_of_element_located((By.CSS_SELECTOR, "#nearby li a")))
        wait.until(ready.presence_of_element_located((By.CSS_SELECTOR, "#map svg path.land")))
        self.assertGreater(len(browser.find_elements(By.CSS_SELECTOR, "#map circle")), 1)
        # Nothing wider than the window: usable on a phone.
        self.assertEqual(browser.execute_script("return window.innerWidth"), width)
        overflow = browser.execute_script(
            "return document.documentElement.scrollWidth - window.innerWidth")
        self.assertLessEqual(overflow, 0, f"the page is wider than {width} pixels")

    def test_search_choose_by_keyboard_and_move_through_the_days(self):
        for width in (1280, 360):
            with self.subTest(width=width):
                browser, wait = self.browse(width)
                browser.get(self.server.url("/"))
                browser.find_element(By.ID, "q").click()
                box = browser.find_element(By.ID, "q")
                box.send_keys("Boston")
                wait.until(ready.visibility_of_element_located((By.CSS_SELECTOR, "#suggestions li")))
                names = [li.text for li in browser.find_elements(By.CSS_SELECTOR, "#suggestions li")]
                self.assertTrue(any("noaa/8443970" in name for name in names), names)
                # Down to Boston's suggestion, then Enter.
                for k, name in enumerate(names):
                    box.send_keys(Keys.ARROW_DOWN)
                    if "noaa/8443970" in name:
                        break
                box.send_keys(Keys.ENTER)
                wait.until(lambda b: "/station/noaa/8443970" in b.current_url)
                today = browser.find_element(By.ID, "station").get_attribute("data-date")
                self.check_station_day(browser, wait, today, width)
                browser.save_screenshot(os.path.join(self.shots, f"station-{width}.png"))

                browser.find_element(By.CSS_SELECTOR, "nav.days a[rel=next]").click()
                wait.until(lambda b: "date=" in b.current_url)
                after = browser.find_element(By.ID, "station").get_attribute("data-date")
                self.assertGreater(after, today)
                self.check_station_day(browser, wait, after, width)

    def test_a_shared_link_shows_its_day_and_the_table_reads_without_script(self):
        browser, wait = self.browse(1280)
        browser.get(self.server.url("/station/noaa/8443970?date=2027-01-05"))
        self.check_station_day(browser, wait, "2027-01-05", 1280)
        browser.save_screenshot(os.path.join(self.shots, "station-2027-01-05.png"))
        # The same page as sent, before any script: the table is in it.
        status, _, body = self.server.get("/station/noaa/8443970?date=2027-01-05")
        self.assertEqual(status, 200)
        self.assertIn(b'<table class="tides">', body)
        for time, value, event in text_rows(PROGRAM, "noaa/8443970", "2027-01-05", "--with",
                                            "sun,moon"):
            self.assertIn(f'<td>{time}</td><td class="value">{value}</td><td>{event}</td>'.encode(),
                          body)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
