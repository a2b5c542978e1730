// The editor as a web page: the canvas's raw events go to the editor's
// front door (compiled to WebAssembly), the window is drawn from the steps
// it lists (the texts in the browser's Japanese font), and what it tells
// or asks is shown in the page's own dialogs, whose answers go back to it.
// Nothing leaves the browser but the icons the user saves.
"use strict";

(() => {
  const canvas = document.getElementById("editor");
  const context = canvas.getContext("2d");
  const questionBox = document.getElementById("question");
  const openInput = document.getElementById("open-file");
  const measurer = document.createElement("canvas").getContext("2d");

  let dotora = null;
  let dpi = 96;
  // The window's font: the faces the desktop editors ask for (the core's
  // list), then the face the page carries (the Linux editor's, cut to the
  // editor's texts), then the Japanese faces of the systems a browser runs
  // on, for any other character.
  let faces = "sans-serif";
  const carriedFace = '"Dotora Gothic"';
  const laterFaces = [carriedFace, '"Hiragino Kaku Gothic ProN"', '"Noto Sans CJK JP"', '"Yu Gothic"', "sans-serif"];
  // A canvas draws with a face only once it is loaded: the window's first
  // look waits for it (loaded beside the editor's code); without it, the
  // other faces draw.
  const carriedFaceLoaded = document.fonts.load("12px " + carriedFace, "選択色").catch(() => []);
  const fontOf = (pixels, bold) => (bold ? "bold " : "") + pixels + "px " + faces;
  const cssColour = (rgb) => "#" + rgb.toString(16).padStart(6, "0");  // 0xRRGGBB

  // What the core's platform asks of the page.
  const page = {
    textWidth(text, pixels, bold) {
      measurer.font = fontOf(pixels, bold);
      return Math.ceil(measurer.measureText(text).width);
    },
    openAddress(address) {
      // A new tab, which cannot reach back into this page.
      window.open(address, "_blank", "noopener");
      return true;
    },
  };

  // --- strings and bytes across the boundary ---
  function withString(text, use) {
    const size = dotora.lengthBytesUTF8(text) + 1;
    const at = dotora._malloc(size);
    dotora.stringToUTF8(text, at, size);
    try {
      return use(at);
    } finally {
      dotora._free(at);
    }
  }
  function withBytes(bytes, use) {
    const at = dotora._malloc(Math.max(1, bytes.length));
    if (at === 0) throw new Error("ブラウザーのメモリーが足りません。");
    dotora.HEAPU8.set(bytes, at);
    try {
      return use(at);
    } finally {
      dotora._free(at);
    }
  }
  const text = (at) => dotora.UTF8ToString(at);

  // The most bytes of a file the page takes: it holds a file whole in its
  // memory (capped at 512 MB) while the picture is read.
  const kMostFileBytes = 256 * 1024 * 1024;
  class Refusal extends Error {}

  // A file the user gave the page (opened or dropped), put in the page's
  // memory: its path there, or a Refusal in the editor's words.
  async function readUserFile(file) {
    const refuse = (why) => new Refusal(file.name + " を開けません。\n" + why);
    if (file.size > kMostFileBytes) throw refuse("ファイルが大きすぎます。ブラウザーで開けるのは 256 MB までです。");
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      throw refuse("ファイルを読み込めませんでした。");
    }
    const path = withString(file.name, (n) => text(dotora._dotora_new_file(n, bytes.length)));
    if (!path) throw refuse("ブラウザーのメモリーに入りきりません。");
    const at = withString(path, (p) => dotora._dotora_file_bytes(p));
    dotora.HEAPU8.set(bytes, at);  // a view taken now: the calls may have grown the memory
    return path;
  }
  // The page lets go of a picture once it is read.
  const forgetFile = (path) => withString(path, (p) => dotora._dotora_forget_file(p));
  // What the user is told of a file the page could not take.
  const cannotTake = (file, error) =>
    error instanceof Refusal ? error.message : file.name + " を開けません。\n" + error.message;

  // --- drawing ---
  // What changed since the last paint is painted and put on the canvas,
  // with the texts in that part drawn over it, clipped to it; the rest of
  // the canvas stays as it was.
  function paint() {
    const width = dotora._dotora_width();
    const height = dotora._dotora_height();
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    const at = dotora._dotora_paint();
    // Views taken after the call, which may have grown the editor's memory.
    const [left, top, right, bottom] = new Int32Array(dotora.HEAPU8.buffer, dotora._dotora_painted_box(), 4);
    if (right > left && bottom > top) {
      // Put straight from the editor's memory.
      const pixels = new Uint8ClampedArray(dotora.HEAPU8.buffer, at, width * height * 4);
      context.putImageData(new ImageData(pixels, width, height), 0, 0, left, top, right - left, bottom - top);
      context.save();
      context.beginPath();
      context.rect(left, top, right - left, bottom - top);
      context.clip();
      for (const step of JSON.parse(text(dotora._dotora_texts()))) drawText(step);
      context.restore();
    }
    document.title = text(dotora._dotora_caption());
  }

  function drawText(step) {
    context.save();
    context.beginPath();
    context.rect(step.left, step.top, step.right - step.left, step.bottom - step.top);
    context.clip();
    context.font = fontOf(step.pixels, step.bold);
    context.textBaseline = "top";
    context.textAlign = step.align;
    context.fillStyle = cssColour(step.colour);
    const x = step.align === "center" ? (step.left + step.right) / 2 : step.align === "right" ? step.right : step.left;
    context.fillText(step.text, x, step.top);
    context.restore();
  }

  // After every event: the icons saved are written out, a copied picture
  // goes to the clipboard, the window is drawn again, and what the editor
  // tells or asks is shown. A pointer's moves draw once a frame.
  let paintPending = false;
  function afterEvent(paintNow = true) {
    downloadWritten();
    copyToClipboard();
    if (paintNow) {
      paint();
    } else if (!paintPending) {
      paintPending = true;
      requestAnimationFrame(() => {
        paintPending = false;
        paint();
      });
    }
    showQuestion();
  }

  // --- files out: the file the user picked, or a download ---
  // Where the browser lets a page write a file the user picks (the File
  // System Access API), a saved icon goes there; elsewhere it is downloaded.
  const pickedFiles = new Map();  // the page's path of an icon: the file picked for it

  function downloadWritten() {
    for (const path of JSON.parse(text(dotora._dotora_take_written()))) {
      const bytes = withString(path, (p) => {
        const size = dotora._dotora_file_size(p);
        const at = dotora._dotora_file_bytes(p);
        return dotora.HEAPU8.slice(at, at + size);  // a view taken after both calls
      });
      const name = path.substring(path.lastIndexOf("/") + 1);
      const picked = pickedFiles.get(path);
      pickedFiles.delete(path);
      if (picked) writePicked(picked, name, bytes);
      else download(name, bytes);
    }
  }

  function download(name, bytes) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "image/vnd.microsoft.icon" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // An icon whose picked file could not be written is downloaded instead:
  // the editor took it as saved, and it is not lost.
  async function writePicked(file, name, bytes) {
    try {
      const writing = await file.createWritable();
      await writing.write(bytes);
      await writing.close();
    } catch (error) {
      download(name, bytes);
      tell("アイコンを選んだファイルに保存できなかったので、ダウンロードしました。\n" + file.name + "\n" + error.message);
    }
  }

  // --- the clipboard ---
  function copyToClipboard() {
    const width = dotora._dotora_copied_width();
    if (width === 0) return;
    const height = dotora._dotora_copied_height();
    const at = dotora._dotora_copied_pixels();
    const pixels = new Uint8ClampedArray(dotora.HEAPU8.slice(at, at + width * height * 4).buffer);
    const picture = document.createElement("canvas");
    picture.width = width;
    picture.height = height;
    picture.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0);
    picture.toBlob((png) => {
      if (!navigator.clipboard || !window.ClipboardItem) {
        tell("このブラウザーでは、クリップボードに絵をコピーできません。");
        return;
      }
      navigator.clipboard.write([new ClipboardItem({ "image/png": png })]).catch(() => {
        tell("クリップボードに絵をコピーできませんでした。\nブラウザーがクリップボードへの書き込みを許していません。");
      });
    }, "image/png");
  }

  // The clipboard's picture as the paste will read it: the first picture
  // type the clipboard holds, PNG first.
  async function pictureOf(items) {
    for (const wanted of ["image/png", "image/bmp", "image/jpeg", "image/gif", "image/x-icon", "image/vnd.microsoft.icon"]) {
      for (const item of items) {
        if (item.type === wanted) return new Uint8Array(await item.getAsFile().arrayBuffer());
      }
    }
    for (const item of items) {
      if (item.type.startsWith("image/")) return new Uint8Array(await item.getAsFile().arrayBuffer());
    }
    return null;
  }
  function useClipboardBytes(bytes, unreadable) {
    withString(unreadable, (u) => withBytes(bytes || new Uint8Array(0), (b) =>
      dotora._dotora_clipboard_bytes(b, bytes ? bytes.length : 0, u)));
  }

  // --- questions, in the page's own dialogs ---
  let asking = false;
  const kOk = 0, kYes = 1, kNo = 2, kCancel = 3;

  function showQuestion() {
    if (asking) return;
    const json = text(dotora._dotora_asking());
    if (!json) return;
    const question = JSON.parse(json);
    asking = true;
    if (question.kind === "message") {
      showMessage(question);
    } else if (question.purpose === "open") {
      chooseFileToOpen(question.filter);
    } else {
      chooseNameToSave(question.proposed);
    }
  }

  function answered(answer) {
    asking = false;
    questionBox.hidden = true;
    answer();
    afterEvent();
    canvas.focus();
    tellNext();
  }

  function dialog(title, message, buttons, nameField) {
    questionBox.querySelector(".caption").textContent = title;
    questionBox.querySelector(".text").textContent = message.replace(/\r\n/g, "\n");
    const name = questionBox.querySelector(".name");
    name.hidden = nameField === undefined;
    const input = name.querySelector("input");
    if (nameField !== undefined) input.value = nameField;
    const row = questionBox.querySelector(".buttons");
    row.replaceChildren();
    for (const [label, act] of buttons) {
      const button = document.createElement("button");
      button.textContent = label;
      button.addEventListener("click", () => act(input.value));
      row.appendChild(button);
    }
    questionBox.hidden = false;
    (nameField !== undefined ? input : row.firstChild).focus();
    return input;
  }

  function showMessage(question) {
    const reply = (button) => () => answered(() => dotora._dotora_answer_button(button));
    const buttons = {
      ok: [["OK", reply(kOk)]],
      yesno: [["はい(Y)", reply(kYes)], ["いいえ(N)", reply(kNo)]],
      yesnocancel: [["はい(Y)", reply(kYes)], ["いいえ(N)", reply(kNo)], ["キャンセル", reply(kCancel)]],
    }[question.buttons];
    dialog(question.title, question.text, buttons);
  }

  // Messages the page itself tells (a file it cannot take, a clipboard the
  // browser refused), one at a time, each once what is shown is answered.
  const toTell = [];
  function tell(message) {
    toTell.push(message);
    tellNext();
  }
  function tellNext() {
    if (asking || toTell.length === 0) return;
    asking = true;
    dialog(document.title, toTell.shift(), [["OK", () => {
      asking = false;
      questionBox.hidden = true;
      canvas.focus();
      showQuestion();
      tellNext();
    }]]);
  }

  function answerFile(path, name) {
    answered(() => {
      if (path === null) {
        dotora._dotora_answer_file(0, 0);
      } else {
        withString(path, (p) => withString(name, (n) => dotora._dotora_answer_file(p, n)));
      }
    });
  }

  // The browser's file chooser; its answer (a file, or none when it is
  // closed) is handed back once, whichever comes first.
  // `filter`: the editor's "description|*.ico;*.bmp;..." as the chooser's
  // accepted endings.
  function chooseFileToOpen(filter) {
    openInput.accept = filter.substring(filter.indexOf("|") + 1).split(";").map((p) => p.replace(/^\*/, "")).join(",");
    let pending = true;
    const answer = (path, name) => {
      if (!pending) return;
      pending = false;
      answerFile(path, name);
    };
    openInput.value = "";
    openInput.onchange = async () => {
      const file = openInput.files[0];
      if (!file) return answer(null);
      try {
        const path = await readUserFile(file);
        answer(path, path.substring(1));
        forgetFile(path);
      } catch (error) {
        answer(null);
        tell(cannotTake(file, error));
      }
    };
    openInput.oncancel = () => answer(null);
    openInput.click();
  }

  function chooseNameToSave(proposed) {
    const leaf = proposed.substring(proposed.lastIndexOf("/") + 1) || "無題";
    if (!window.showSaveFilePicker) {
      askNameToSave(leaf);
      return;
    }
    // The browser's own save dialog, which asks before replacing a file:
    // the page's copy of one saved before under that name is let go.
    window
      .showSaveFilePicker({
        suggestedName: /\.ico$/i.test(leaf) ? leaf : leaf + ".ico",
        types: [{ description: "アイコンファイル", accept: { "image/vnd.microsoft.icon": [".ico"] } }],
      })
      .then((file) => {
        const path = "/" + file.name;
        withString(path, (p) => dotora._dotora_forget_file(p));
        pickedFiles.set(path, file);
        answerFile(path, file.name);
      })
      .catch((error) => (error.name === "AbortError" ? answerFile(null) : askNameToSave(leaf)));
  }

  // The page's own save dialog: a name, the icon then downloaded.
  function askNameToSave(leaf) {
    const save = (typed) => {
      let name = typed.trim().replace(/[\\/]/g, "_");
      if (!name) return;
      if (!/\.ico$/i.test(name)) name += ".ico";
      answerFile("/" + name, name);
    };
    const input = dialog("名前を付けて保存", "アイコンの名前 (ダウンロードされます):",
                         [["保存", save], ["キャンセル", () => answerFile(null)]], leaf);
    input.onkeydown = (e) => {
      if (e.key === "Enter") save(input.value);
      if (e.key === "Escape") answerFile(null);
    };
  }

  // --- events ---
  function pointOf(e) {
    const box = canvas.getBoundingClientRect();
    return [((e.clientX - box.left) * canvas.width) / box.width, ((e.clientY - box.top) * canvas.height) / box.height];
  }
  const shiftOf = (e) => (e.shiftKey ? 1 : 0) + (e.ctrlKey ? 2 : 0) + (e.altKey ? 4 : 0);
  // The desktop's button values: left 1, right 2, middle 4; touch and pen
  // draw as the left button.
  const buttonOf = (e) => ({ 0: 1, 1: 4, 2: 2 })[e.button] || 0;
  let held = 0;

  // Only the first finger or pen draws; another touching meanwhile is not a
  // second press.
  canvas.addEventListener("pointerdown", (e) => {
    if (asking || !e.isPrimary) return;
    e.preventDefault();
    canvas.focus();
    canvas.setPointerCapture(e.pointerId);
    const [x, y] = pointOf(e);
    held = e.buttons;
    dotora._dotora_pointer_pressed(x, y, buttonOf(e), shiftOf(e));
    afterEvent();
  });
  canvas.addEventListener("pointermove", (e) => {
    if (asking || !e.isPrimary) return;
    const [x, y] = pointOf(e);
    if (e.button >= 0 && e.buttons !== held) {
      // A second button pressed or released while another is held.
      const button = buttonOf(e);
      const pressed = (e.buttons & button) !== 0;
      held = e.buttons;
      if (pressed) dotora._dotora_pointer_pressed(x, y, button, shiftOf(e));
      else dotora._dotora_pointer_released(x, y, button, e.buttons, shiftOf(e));
    } else {
      dotora._dotora_pointer_moved(x, y, e.buttons, shiftOf(e));
    }
    afterEvent(/* paintNow= */ false);
  });
  canvas.addEventListener("pointerup", (e) => {
    if (asking || !e.isPrimary) return;
    const [x, y] = pointOf(e);
    held = e.buttons;
    const release = () => dotora._dotora_pointer_released(x, y, buttonOf(e), e.buttons, shiftOf(e));
    // A click on the toolbar's Paste: the clipboard is read first.
    if (buttonOf(e) === 1 && e.buttons === 0 && dotora._dotora_pastes_at(x, y) !== 0) {
      pasteFromClipboardThen(release);
      return;
    }
    release();
    afterEvent();
  });
  canvas.addEventListener("pointercancel", (e) => {
    held = 0;
    dotora._dotora_pointer_lost(shiftOf(e));
    afterEvent();
  });
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());

  // A key as the desktop's key code: Esc, Delete and the letters as the
  // keyboard's layout gives them (the key's place where it gives none, as
  // while an input method composes).
  function keyCodeOf(e) {
    if (e.key === "Escape") return 27;
    if (e.key === "Delete") return 46;
    if (/^[a-zA-Z]$/.test(e.key)) return e.key.toUpperCase().charCodeAt(0);
    if (/^Key[A-Z]$/.test(e.code)) return e.code.charCodeAt(3);
    return 0;
  }
  // The editor's keys go to the editor; every other stays the browser's.
  document.addEventListener("keydown", (e) => {
    if (asking || e.target !== canvas) return;
    const code = keyCodeOf(e);
    if (code === 0 || dotora._dotora_is_editor_key(code) === 0) return;
    const shift = shiftOf(e);
    // Ctrl+V: the browser's paste event brings the clipboard's picture,
    // and hands on the key then.
    if (code === 86 && shift === 2) return;
    e.preventDefault();
    if (code === 86) {
      pasteFromClipboardThen(() => dotora._dotora_key_pressed(code, shift));
      return;
    }
    dotora._dotora_key_pressed(code, shift);
    afterEvent();
  });
  document.addEventListener("paste", async (e) => {
    if (asking || e.target !== canvas) return;
    e.preventDefault();
    const bytes = await pictureOf(Array.from(e.clipboardData.items).map((item) => ({
      type: item.type,
      getAsFile: () => item.getAsFile(),
    })));
    useClipboardBytes(bytes, "");
    dotora._dotora_key_pressed(86, 2);
    afterEvent();
  });
  // A paste without the browser's paste event (V alone): the clipboard is
  // read first, with the browser's leave.
  async function pasteFromClipboardThen(paste) {
    try {
      const items = [];
      for (const item of await navigator.clipboard.read()) {
        for (const type of item.types) items.push({ type, getAsFile: () => ({ arrayBuffer: async () => (await item.getType(type)).arrayBuffer() }) });
      }
      useClipboardBytes(await pictureOf(items), "");
    } catch (error) {
      useClipboardBytes(null, "ブラウザーがクリップボードを読むことを許していません。");
    }
    paste();
    afterEvent();
  }

  // Files dropped where the window takes them.
  canvas.addEventListener("dragover", (e) => {
    const [x, y] = pointOf(e);
    const takes = !asking && dotora._dotora_takes_files_at(x, y) !== 0;
    e.preventDefault();
    e.dataTransfer.dropEffect = takes ? "copy" : "none";
  });
  canvas.addEventListener("drop", async (e) => {
    e.preventDefault();
    if (asking || e.dataTransfer.files.length === 0) return;
    const [x, y] = pointOf(e);
    const file = e.dataTransfer.files[0];
    try {
      const path = await readUserFile(file);
      withString(path, (p) => dotora._dotora_files_dropped(x, y, p));
      forgetFile(path);
    } catch (error) {
      tell(cannotTake(file, error));
    }
    afterEvent();
  });

  // A browser may drop the canvas's pixels (its graphics process restarted):
  // the window is painted whole again.
  canvas.addEventListener("contextrestored", () => {
    if (!dotora) return;
    dotora._dotora_repaint_whole();
    paint();
  });

  // The page at the display's scale: crisp at every devicePixelRatio, the
  // view's cells whole pixels; drawn again when the page is zoomed or moved
  // to a screen of another scale.
  const scaleNow = () => Math.round(96 * (window.devicePixelRatio || 1));
  function watchScale() {
    matchMedia("(resolution: " + window.devicePixelRatio + "dppx)").addEventListener("change", () => {
      dpi = scaleNow();
      dotora._dotora_use_scale(dpi);
      paint();
      watchScale();
    }, { once: true });
  }

  // The program's icon, drawn by the core, on the page's tab.
  function showProgramIcon() {
    const at = dotora._dotora_program_icon();
    const icon = dotora.HEAPU8.slice(at, at + dotora._dotora_program_icon_size());
    document.querySelector("link[rel=icon]").href =
      URL.createObjectURL(new Blob([icon], { type: "image/vnd.microsoft.icon" }));
  }

  Promise.all([createDotora({ dotoraPage: page }), carriedFaceLoaded]).then(([module]) => {
    dotora = module;
    faces = [...JSON.parse(text(dotora._dotora_font_faces())).map((face) => JSON.stringify(face)), ...laterFaces]
      .join(", ");
    dpi = scaleNow();
    dotora._dotora_start(dpi);
    document.body.style.backgroundColor = cssColour(dotora._dotora_key_colour());
    watchScale();
    canvas.focus();
    afterEvent();
    // Marked at the start of the first frame after the window is drawn (for
    // the tests and the start-up benchmark, which reads the moment from the
    // mark).
    requestAnimationFrame(() => {
      performance.mark("first-frame");
      document.documentElement.dataset.ready = "true";
      // The tab's icon once the window is there: it is drawn at four sizes.
      setTimeout(showProgramIcon, 0);
    });
  });
})();
