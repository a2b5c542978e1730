#!/usr/bin/python3
"""The editor's web page in a real browser: Debian's chromium, headless,
driven through chromium-driver. The page is served from its folder on a
free local port.

  page_test.py PAGE_DIR DOTORA_ICO WORK_DIR RESULTS_DIR SESSION_WINDOW LAYOUT

- the window at devicePixelRatio 1, 1.25, 1.5 and 2: the canvas has the
  display's pixels for 798 x 573 CSS pixels and the caption is the page's
  title; cell (5, 6) clicked and the pointer then on the bare window, the
  canvas is kept as RESULTS_DIR/window-DPI.png, for the comparison with
  the Linux editor's window (tests/e2e/same_window.sh);
- a session with each of the eight tools, at 100 % and 150 %: the canvas
  is the window the core draws after the same events (SESSION_WINDOW, the
  Linux editor's window outside its texts), pixel for pixel outside the
  texts;
- the Japanese labels are drawn (not boxes), on a system without a
  Japanese font too, in the face the page carries (WOFF2, renamed, with
  its licence);
- a pencil dot, and a finger's stroke drawn as the left button's, then
  Save through the page's own dialog: the downloaded icon is 766 bytes
  with the dot in it;
- Open (Ctrl+O) through the browser's file chooser opens a photo;
- where the browser has a file picker, Save writes to the picked file;
  one that cannot be written gets the icon downloaded instead, and a word;
- every picture of the batch table, dropped on the page and saved, gives
  the very icon dotora-ico makes of it;
- a hostile picture is refused in the editor's words, in the page's dialog;
- Ctrl+V pastes the clipboard's PNG (the browser's paste event), Ctrl+C
  puts the selection on the clipboard as a PNG, the toolbar's Paste reads
  the clipboard first;
- and the browser's console shows no error meanwhile.
"""
import base64
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from local_server import serve  # noqa: E402
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

PAGE, DOTORA_ICO, WORK, RESULTS, SESSION_WINDOW, LAYOUT = sys.argv[1:7]
HERE = os.path.dirname(os.path.abspath(__file__))
BATCH_TABLE = os.path.join(HERE, "..", "support", "batch_pictures.txt")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


# The tests answer the page's own save dialog: the browser's file picker
# (the File System Access API) is taken away, or stood in for by one that
# keeps what is written.
WITHOUT_PICKER = "window.showSaveFilePicker = undefined;"
FAILING_PICKER = """
window.showSaveFilePicker = async () => ({name: 'full.ico', createWritable: async () => {
  throw new DOMException('The disk is full.', 'QuotaExceededError'); }});"""
STAND_IN_PICKER = """
window.showSaveFilePicker = async (options) => {
  window.picker = {suggested: options.suggestedName, written: null, closed: false};
  return {name: 'picked.ico', createWritable: async () => ({
    write: async (bytes) => { window.picker.written = Array.from(bytes); },
    close: async () => { window.picker.closed = true; }})};
};"""


def browser(scale, downloads, picker=WITHOUT_PICKER, fonts=None):
    """A headless chromium; with `fonts`, a fontconfig file, it knows only
    the fonts that file names."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=900,760",
                     f"--force-device-scale-factor={scale}", "--lang=ja"):
        options.add_argument(argument)
    env = dict(os.environ, FONTCONFIG_FILE=fonts) if fonts else None
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver", env=env), options=options)
    driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": picker})
    return driver


def open_page(driver, address):
    driver.get(address)
    for _ in range(100):
        if driver.execute_script("return document.documentElement.dataset.ready === 'true'"):
            return
        time.sleep(0.05)
    raise RuntimeError("the page did not start")


def canvas_pixel(driver, x, y):
    """A pixel of the canvas, in its own pixels, as (r, g, b)."""
    return tuple(driver.execute_script(
        "const c = document.getElementById('editor');"
        "return Array.from(c.getContext('2d').getImageData(arguments[0], arguments[1], 1, 1).data).slice(0, 3);",
        x, y))


def click_css(driver, x, y, button="left"):
    """A click at CSS pixel (x, y) of the canvas."""
    canvas = driver.find_element(By.ID, "editor")
    width = canvas.size["width"]
    height = canvas.size["height"]
    actions = ActionChains(driver).move_to_element_with_offset(canvas, x - width / 2, y - height / 2)
    (actions.context_click() if button == "right" else actions.click()).perform()


def question(driver):
    box = driver.find_element(By.ID, "question")
    if box.get_attribute("hidden") is not None:
        return None
    return box.find_element(By.CSS_SELECTOR, ".text").text


def wait_until(condition, seconds=10):
    """Whether the condition came true within the time (it is polled)."""
    for _ in range(int(seconds * 20)):
        if condition():
            return True
        time.sleep(0.05)
    return False


def put_picture_on_clipboard(driver, colour, side):
    """A side x side PNG of one colour on the browser's clipboard."""
    return driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        const c = document.createElement('canvas'); c.width = c.height = arguments[1];
        const g = c.getContext('2d'); g.fillStyle = arguments[0]; g.fillRect(0, 0, c.width, c.height);
        c.toBlob((png) => navigator.clipboard.write([new ClipboardItem({'image/png': png})])
                              .then(() => done(true), (e) => done(String(e))), 'image/png');""", colour, side)


def wait_for_download(folder, name, seconds=10):
    path = os.path.join(folder, name)
    for _ in range(int(seconds * 20)):
        if os.path.exists(path) and not os.path.exists(path + ".crdownload"):
            with open(path, "rb") as f:
                return f.read()
        time.sleep(0.05)
    return None


def save_as(driver, name):
    driver.find_element(By.ID, "editor").send_keys(Keys.CONTROL, "s")
    field = driver.find_element(By.CSS_SELECTOR, "#question .name input")
    field.clear()
    field.send_keys(name)
    driver.find_element(By.XPATH, "//div[@id='question']//button[text()='保存']").click()


def drop_file(driver, path):
    """Drops a file on the bare window, as a desktop's file manager would."""
    with open(path, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    driver.execute_script("""
        const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
        const transfer = new DataTransfer();
        transfer.items.add(new File([bytes], arguments[1]));
        const canvas = document.getElementById('editor');
        const box = canvas.getBoundingClientRect();
        for (const type of ['dragover', 'drop']) {
          canvas.dispatchEvent(new DragEvent(type, {dataTransfer: transfer, bubbles: true, cancelable: true,
                                                    clientX: box.left + 760, clientY: box.top + 540}));
        }""", data, os.path.basename(path))
    time.sleep(0.3)


def layout_values():
    """The window's layout table as the end-to-end tests read it (NAME=value)."""
    values = {}
    with open(LAYOUT, encoding="utf-8") as f:
        for word in f.read().split():
            name, _, value = word.partition("=")
            if value.lstrip("-").isdigit():
                values[name] = int(value)
    return values


def tool_session(layout):
    """Presses, moves and releases (layout pixels, the left button) that use
    each tool once: a line, a rectangle, then in red a filled one, an
    ellipse, a filled one and a pencil stroke, a fill in green, and a
    marquee."""
    def centre(control, index):
        return (layout[f"{control}_{index}_LEFT"] + layout[f"{control}_{index}_WIDTH"] // 2,
                layout[f"{control}_{index}_TOP"] + layout[f"{control}_{index}_HEIGHT"] // 2)

    def cell(c, r):
        return (layout["VIEW_0_LEFT"] + layout["VIEW_BORDER"] + c * layout["CELL_PITCH"] + layout["CELL_CENTRE"],
                layout["VIEW_0_TOP"] + layout["VIEW_BORDER"] + r * layout["CELL_PITCH"] + layout["CELL_CENTRE"])

    events = []

    def click(point):
        events.extend([("press", *point, 1, 0), ("release", *point, 1, 0)])

    def drag(points):
        events.append(("press", *points[0], 1, 0))
        events.extend(("move", *p, 1, 0) for p in points[1:])
        events.append(("release", *points[-1], 1, 0))

    for tool, swatch, points in (
            (2, None, [cell(2, 2), cell(11, 6), cell(20, 10)]),
            (4, None, [cell(3, 12), cell(12, 20)]),
            (5, 12, [cell(14, 12), cell(22, 20)]),
            (6, None, [cell(2, 22), cell(12, 30)]),
            (7, None, [cell(14, 22), cell(24, 30)]),
            (0, None, [cell(26, 12), cell(27, 13), cell(28, 14), cell(30, 16)]),
            (3, 10, [cell(28, 3)]),
            (1, None, [cell(2, 2), cell(8, 8)])):
        click(centre("TOOL_BUTTON", tool))
        if swatch is not None:
            click(centre("SWATCH", swatch))
        drag(points)
    events.append(("move", layout["BACKGROUND_X"], layout["BACKGROUND_Y"], 0, 0))
    return events


def play(driver, events):
    """The session as the browser's pointer, in CSS pixels."""
    canvas = driver.find_element(By.ID, "editor")
    width, height = canvas.size["width"], canvas.size["height"]
    for kind, x, y, _, _ in events:
        actions = ActionChains(driver).move_to_element_with_offset(canvas, x - width // 2, y - height // 2)
        if kind == "press":
            actions.click_and_hold()
        elif kind == "release":
            actions.release()
        actions.perform()


def masked_canvas(driver, boxes_black):
    """The canvas's pixels with the pixels black in `boxes_black` (the
    core's picture, its text boxes black) blacked out too."""
    shown = driver.execute_script("return document.getElementById('editor').toDataURL('image/png')")
    from io import BytesIO
    from PIL import Image
    canvas = Image.open(BytesIO(base64.b64decode(shown.split(",", 1)[1]))).convert("RGB")
    expected = Image.open(boxes_black).convert("RGB")
    if canvas.size != expected.size:
        return canvas, expected
    mask = Image.eval(expected.convert("L"), lambda v: 255 if v else 0)
    return Image.composite(canvas, Image.new("RGB", canvas.size), mask), expected


def icon_cell(icon, column, row):
    """The palette index of a cell of a 766-byte 4-bit icon."""
    at = 22 + 40 + 64 + (31 - row) * 16 + column // 2
    return icon[at] >> 4 if column % 2 == 0 else icon[at] & 15


def check_carried_face():
    """The face the page carries is WOFF2, its names are not the original's
    (the IPA Font License asks that of a derived font), and the licence is
    beside it."""
    from fontTools.ttLib import TTFont
    face = os.path.join(PAGE, "dotora-gothic.woff2")
    with open(face, "rb") as f:
        check(f.read(4) == b"wOF2", "the carried face is WOFF2")
    names = [r.toUnicode() for r in TTFont(face)["name"].names if r.nameID in (1, 3, 4, 6, 16, 17)]
    check(names and not any("IPA" in n for n in names), f"the carried face has its own names: {sorted(set(names))}")
    with open(os.path.join(PAGE, "dotora-gothic-licence.txt"), encoding="utf-8") as f:
        check("IPA Font License Agreement v1.0" in f.read(), "the carried face's licence is beside it")


def main():
    check_carried_face()
    os.makedirs(WORK, exist_ok=True)
    os.makedirs(RESULTS, exist_ok=True)
    server = serve(PAGE)
    address = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    downloads = os.path.join(WORK, "downloads")
    os.makedirs(downloads, exist_ok=True)

    # The window at each scale: whole display pixels, crisp.
    for scale, width in ((1, 798), (1.25, 998), (1.5, 1197), (2, 1596)):
        driver = browser(scale, downloads)
        try:
            open_page(driver, address)
            size = driver.execute_script("const c = document.getElementById('editor'); return [c.width, c.height,"
                                         " c.getBoundingClientRect().width];")
            check(size[0] == width and abs(size[2] - 798) < 1, f"at {scale}: canvas {size[0]}x{size[1]} for 798 CSS px")
            check(driver.title == "無題 - ♪ドトラ[qumi soft♪アプリ]", f"at {scale}: the caption is the title")
            click_css(driver, 265 + 5 * 8 + 3, 233 + 6 * 8 + 3)  # the middle of cell (5, 6)
            canvas = driver.find_element(By.ID, "editor")
            ActionChains(driver).move_to_element_with_offset(canvas, 758 - 399, 533 - 286).perform()  # the bare window
            shown = driver.execute_script("return document.getElementById('editor').toDataURL('image/png')")
            with open(os.path.join(RESULTS, f"window-{round(96 * scale)}.png"), "wb") as f:
                f.write(base64.b64decode(shown.split(",", 1)[1]))
        finally:
            driver.quit()

    # A session with every tool: the window the core draws after it.
    session = tool_session(layout_values())
    session_file = os.path.join(WORK, "session.txt")
    with open(session_file, "w") as f:
        f.writelines(" ".join(str(v) for v in event) + "\n" for event in session)
    for scale in (1, 1.5):
        dpi = round(96 * scale)
        expected_file = os.path.join(WORK, f"session-{dpi}.ppm")
        subprocess.run([SESSION_WINDOW, str(dpi), session_file, expected_file], check=True)
        driver = browser(scale, downloads)
        try:
            open_page(driver, address)
            play(driver, session)
            shown, expected = masked_canvas(driver, expected_file)
            if shown.size == expected.size:
                from PIL import ImageChops
                box = ImageChops.difference(shown, expected).getbbox()
            else:
                box = f"size {shown.size} against {expected.size}"
            if box is not None:
                shown.save(os.path.join(WORK, f"session-page-{dpi}.png"))
            check(box is None, f"at {scale}: the page's window after a session with each tool is the core's"
                  + (f" (they differ in {box})" if box else ""))
        finally:
            driver.quit()

    driver = browser(1, downloads)
    try:
        open_page(driver, address)
        # The label 選択色 is drawn in black on the window's green.
        dark = driver.execute_script(
            "const d = document.getElementById('editor').getContext('2d').getImageData(252, 72, 36, 14).data;"
            "let n = 0; for (let i = 0; i < d.length; i += 4) if (d[i] + d[i + 1] + d[i + 2] < 200) ++n; return n;")
        check(dark > 20, f"the label 選択色 is drawn ({dark} dark pixels)")
        # The page around the window is the key colour the window shows
        # (in the desktop-coloured square).
        key = driver.execute_script(
            "const d = document.getElementById('editor').getContext('2d').getImageData(565, 190, 1, 1).data;"
            "return [`rgb(${d[0]}, ${d[1]}, ${d[2]})`, getComputedStyle(document.body).backgroundColor];")
        check(key[0] == key[1], f"the page's background {key[1]} is the window's key colour {key[0]}")

        # A pencil dot with the left button on cell (3, 4), then Save.
        view_left, view_top = 265, 233  # the view's drawing area in the layout
        click_css(driver, view_left + 3 * 8 + 3, view_top + 4 * 8 + 3)
        check(canvas_pixel(driver, view_left + 3 * 8 + 3, view_top + 4 * 8 + 3) == (0, 0, 0), "the dot is drawn black")
        # A finger draws as the left button: along cells (6, 4) to (8, 4).
        box = driver.execute_script("const b = document.getElementById('editor').getBoundingClientRect();"
                                    " return [b.left, b.top];")
        def touch(kind, c=None):
            points = [] if c is None else [{"x": box[0] + view_left + c * 8 + 3, "y": box[1] + view_top + 4 * 8 + 3}]
            driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        touch("touchStart", 6)
        touch("touchMove", 7)
        touch("touchMove", 8)
        touch("touchEnd")
        drawn = wait_until(lambda: all(canvas_pixel(driver, view_left + c * 8 + 3, view_top + 4 * 8 + 3) == (0, 0, 0)
                                       for c in (6, 7, 8)))
        check(drawn, "a finger draws with the left colour")
        save_as(driver, "dot")
        icon = wait_for_download(downloads, "dot.ico")
        check(icon is not None and len(icon) == 766, "Save downloads dot.ico, 766 bytes")
        if icon:
            check(icon_cell(icon, 3, 4) == 0 and icon_cell(icon, 4, 4) == 15, "the icon holds the dot")
        check(driver.title == "dot.ico - ♪ドトラ[qumi soft♪アプリ]", "the caption names the saved icon")

        # 開く (Ctrl+O): the browser's file chooser gives the photo.
        photo = os.path.join(WORK, "photo.jpg")
        subprocess.run(["convert", "-size", "640x480", "-seed", "4", "plasma:fractal", photo], check=True)
        driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": True})
        driver.find_element(By.ID, "editor").send_keys(Keys.CONTROL, "o")
        chooser = driver.execute_cdp_cmd("Runtime.evaluate", {"expression": "document.getElementById('open-file')"})
        driver.execute_cdp_cmd("DOM.setFileInputFiles", {"files": [photo], "objectId": chooser["result"]["objectId"]})
        for _ in range(40):
            if driver.title.startswith("photo.jpg"):
                break
            time.sleep(0.05)
        check(driver.title == "photo.jpg - ♪ドトラ[qumi soft♪アプリ]", "開く opens the photo the file chooser gives")
        driver.execute_cdp_cmd("Page.setInterceptFileChooserDialog", {"enabled": False})

        # Every picture of the batch table: the icon dotora-ico makes.
        pictures = os.path.join(WORK, "pictures")
        os.makedirs(pictures, exist_ok=True)
        with open(BATCH_TABLE, encoding="utf-8") as table:
            rows = [line.rstrip("\n").split("\t") for line in table if line.strip() and not line.startswith("#")]
        for name, arguments in rows:
            words = arguments.split(" ")
            last = words.pop()
            file = last.split(":")[-1]
            prefix = last[: len(last) - len(file)]
            subprocess.run(["convert", *words, prefix + os.path.join(pictures, file)], check=True)
            subprocess.run([DOTORA_ICO, "--force", "-o", WORK, os.path.join(pictures, file)], check=True,
                           stdout=subprocess.DEVNULL)
            with open(os.path.join(WORK, os.path.splitext(file)[0] + ".ico"), "rb") as f:
                expected = f.read()
            drop_file(driver, os.path.join(pictures, file))
            told = question(driver)
            check(told is None, f"{name}: dropped without a word" + (f" (told: {told})" if told else ""))
            target = "web-" + file.replace(".", "-")
            save_as(driver, target)
            saved = wait_for_download(downloads, target + ".ico")
            check(saved == expected, f"{name}: the page's icon is dotora-ico's, byte for byte")

        # Ctrl+V: a 4 x 4 red PNG from the clipboard floats at cell (1, 1);
        # Esc drops it.
        driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const c = document.createElement('canvas'); c.width = c.height = 4;
            const g = c.getContext('2d'); g.fillStyle = '#ff0000'; g.fillRect(0, 0, 4, 4);
            c.toBlob((png) => {
              const transfer = new DataTransfer();
              transfer.items.add(new File([png], 'red.png', {type: 'image/png'}));
              const canvas = document.getElementById('editor');
              canvas.focus();
              canvas.dispatchEvent(new ClipboardEvent('paste', {clipboardData: transfer, bubbles: true, cancelable: true}));
              done();
            }, 'image/png');""")
        floating = wait_until(lambda: canvas_pixel(driver, view_left + 2 * 8 + 3, view_top + 2 * 8 + 3) == (255, 0, 0))
        driver.find_element(By.ID, "editor").send_keys(Keys.ESCAPE)
        check(floating and canvas_pixel(driver, view_left + 2 * 8 + 3, view_top + 2 * 8 + 3) == (255, 0, 0),
              "Ctrl+V pastes the clipboard's PNG")
        # Ctrl+A, Ctrl+C: the whole picture on the clipboard, a 32 x 32 PNG.
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": address.rsplit("/", 1)[0], "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        editor = driver.find_element(By.ID, "editor")
        editor.send_keys(Keys.CONTROL, "a")
        editor.send_keys(Keys.CONTROL, "c")
        read_back = """
            const done = arguments[arguments.length - 1];
            (async () => {
              try {
                for (const item of await navigator.clipboard.read()) {
                  if (!item.types.includes('image/png')) continue;
                  const picture = await createImageBitmap(await item.getType('image/png'));
                  return done([picture.width, picture.height]);
                }
                done('no picture');
              } catch (e) { done(String(e)); }
            })();"""
        wait_until(lambda: driver.execute_async_script(read_back) == [32, 32])
        copied = driver.execute_async_script(read_back)
        check(copied == [32, 32], f"Ctrl+C puts the picture on the clipboard as a PNG ({copied})")
        editor.send_keys(Keys.ESCAPE)
        # The toolbar's Paste reads the clipboard too: a 6 x 6 blue PNG.
        put_picture_on_clipboard(driver, "#0000ff", 6)
        click_css(driver, 288 + 24, 16 + 24)
        floating = wait_until(lambda: canvas_pixel(driver, view_left + 6 * 8 + 3, view_top + 6 * 8 + 3) == (0, 0, 255))
        editor.send_keys(Keys.ESCAPE)
        check(floating, "the toolbar's Paste pastes the clipboard's picture")

        # A hostile picture: a PNG that claims 60000 x 60000 pixels.
        import struct
        import zlib
        hostile = os.path.join(pictures, "huge.png")
        header = struct.pack(">IIBBBBB", 60000, 60000, 8, 2, 0, 0, 0)
        with open(hostile, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + header +
                    struct.pack(">I", zlib.crc32(b"IHDR" + header)))
        drop_file(driver, hostile)
        wait_until(lambda: question(driver) is not None)
        told = question(driver) or ""
        check("huge.png を開けません。" in told and "画像が大きすぎます。" in told, f"a hostile picture is refused: {told!r}")
        driver.find_element(By.XPATH, "//div[@id='question']//button[text()='OK']").click()
        errors = [entry["message"] for entry in driver.get_log("browser") if entry["level"] == "SEVERE"]
        check(not errors, "the page reported no error" + (f": {errors}" if errors else ""))
    finally:
        driver.quit()

    # Where the browser has a file picker, Save writes the icon to the file
    # the user picked there, and downloads nothing.
    driver = browser(1, downloads, STAND_IN_PICKER)
    try:
        open_page(driver, address)
        before = set(os.listdir(downloads))
        driver.find_element(By.ID, "editor").send_keys(Keys.CONTROL, "s")
        for _ in range(40):
            if driver.execute_script("return window.picker && window.picker.closed"):
                break
            time.sleep(0.05)
        picked = driver.execute_script("return window.picker")
        check(picked is not None and picked["suggested"] == "無題.ico", "the picker proposes 無題.ico")
        check(picked is not None and picked["closed"] and len(picked["written"] or []) == 766,
              "Save writes the 766-byte icon to the picked file")
        check(set(os.listdir(downloads)) == before, "and downloads nothing")
        check(driver.title == "picked.ico - ♪ドトラ[qumi soft♪アプリ]", "the caption names the picked file")
    finally:
        driver.quit()

    # On a system without a Japanese font the labels are drawn in the face
    # the page carries: the label 選択色 is that face's drawing of it, not
    # the boxes the system's own fonts would draw.
    fonts = os.path.join(WORK, "fonts.conf")
    with open(fonts, "w") as f:
        f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n<fontconfig>'
                f'<dir>/usr/share/fonts/truetype/dejavu</dir><cachedir>{WORK}/font-cache</cachedir></fontconfig>\n')
    driver = browser(1, downloads, fonts=fonts)
    try:
        open_page(driver, address)
        drawn_in = driver.execute_script("""
            const label = document.getElementById('editor').getContext('2d').getImageData(252, 72, 48, 16);
            const drawn = (font) => {
              const c = document.createElement('canvas').getContext('2d');
              c.fillStyle = 'rgb(' + label.data.slice(0, 3).join(',') + ')';
              c.fillRect(0, 0, 48, 16);
              c.font = font;
              c.textBaseline = 'top';
              c.fillStyle = '#000';
              c.fillText('選択色', 0, 0);
              return c.getImageData(0, 0, 48, 16).data;
            };
            const same = (a) => a.every((v, i) => v === label.data[i]);
            return {carried: same(drawn('12px "Dotora Gothic"')), system: same(drawn('12px sans-serif'))};""")
        check(drawn_in["carried"] and not drawn_in["system"],
              f"without a Japanese font on the system, the labels are drawn in the page's face: {drawn_in}")
    finally:
        driver.quit()

    # A picked file that cannot be written: the icon is downloaded instead,
    # and the user is told.
    driver = browser(1, downloads, FAILING_PICKER)
    try:
        open_page(driver, address)
        driver.find_element(By.ID, "editor").send_keys(Keys.CONTROL, "s")
        saved = wait_for_download(downloads, "full.ico")
        wait_until(lambda: question(driver) is not None)
        check(saved is not None and len(saved) == 766, "an icon the picked file refused is downloaded")
        check("保存できなかった" in (question(driver) or ""), "and the user is told")
    finally:
        driver.quit()
        server.shutdown()
    print(f"{len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
