#!/usr/bin/python3
"""The web page beside a bare page that paints a 798 x 573 canvas, in
headless chromium with its cache off: the time from navigation to the
first painted frame (the page marks it once its first frame is drawn),
medians over RUNS navigations each, alternating; the page's transfer size
(every file it loads, gzip-compressed as a web server sends them); and the
time to open a 6000 x 4000 JPEG and PNG dropped on it.

  bench/web/startup.py build-web/page [runs]
"""
import base64
import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from local_server import serve  # noqa: E402
from selenium import webdriver
from selenium.webdriver.chrome.service import Service

PAGE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 20
HERE = os.path.dirname(os.path.abspath(__file__))


def ready_ms(driver, address):
    driver.get("about:blank")
    driver.get(address)
    for _ in range(400):
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            # From the navigation's start to the first frame drawn, as the
            # page marked it (not when this poll saw it).
            return driver.execute_script("return performance.getEntriesByName('first-frame')[0].startTime")
        time.sleep(0.005)
    raise RuntimeError("the page did not start: " + address)


def main():
    with tempfile.TemporaryDirectory() as work:
        # The bare page served beside the editor's, from one folder.
        os.symlink(os.path.abspath(PAGE), os.path.join(work, "page"))
        os.symlink(os.path.join(HERE, "bare.html"), os.path.join(work, "bare.html"))
        server = serve(work)
        base = f"http://127.0.0.1:{server.server_address[1]}"
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=900,760"):
            options.add_argument(argument)
        driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        try:
            bare, page = [], []
            ready_ms(driver, base + "/bare.html")  # the browser warmed once
            for _ in range(RUNS):
                bare.append(ready_ms(driver, base + "/bare.html"))
                page.append(ready_ms(driver, base + "/page/index.html"))
            b, p = statistics.median(bare), statistics.median(page)
            print(f"first painted frame: bare canvas page {b:.0f} ms, dotora {p:.0f} ms, ratio {p / b:.2f}"
                  f" (medians of {RUNS}, cache off)")
            sizes = {}
            for name in ("index.html", "dotora-page.js", "dotora-page.css", "dotora.js", "dotora.wasm", "dotora-gothic.woff2"):
                with open(os.path.join(PAGE, name), "rb") as f:
                    sizes[name] = len(gzip.compress(f.read(), 9))
            print("transfer size, gzip: " + ", ".join(f"{n} {s / 1024:.0f} KiB" for n, s in sizes.items()) +
                  f"; in all {sum(sizes.values()) / 1024 / 1024:.2f} MiB")
            subprocess.run([os.path.join(HERE, "..", "make_import_files.sh"), work], check=True,
                           stdout=subprocess.DEVNULL)
            for name in ("photo.jpg", "photo.png"):
                with open(os.path.join(work, name), "rb") as f:
                    data = base64.b64encode(f.read()).decode()
                times = []
                for _ in range(3):
                    ready_ms(driver, base + "/page/index.html")
                    times.append(driver.execute_async_script("""
                        const done = arguments[arguments.length - 1];
                        const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
                        const transfer = new DataTransfer();
                        transfer.items.add(new File([bytes], arguments[1]));
                        const canvas = document.getElementById('editor');
                        const box = canvas.getBoundingClientRect();
                        const start = performance.now();
                        for (const type of ['dragover', 'drop'])
                          canvas.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true,
                              cancelable: true, clientX: box.left + 760, clientY: box.top + 540}));
                        const wait = () => document.title.startsWith(arguments[1]) ?
                            done(performance.now() - start) : setTimeout(wait, 1);
                        wait();""", data, name))
                print(f"{name} (6000 x 4000) opened in {statistics.median(times):.0f} ms (median of 3)")
        finally:
            driver.quit()
            server.shutdown()


if __name__ == "__main__":
    main()
