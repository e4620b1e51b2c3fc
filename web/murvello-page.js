// The page around the game: canvas and scaling, keys and the touch controls,
// focus, sound output, the data files and what failed to load, the replay
// settings that tests pass in the address, and the game's own script.
'use strict';

(function () {
  const Width = 640;
  const Height = 480;
  const AudioRate = 44100;
  const AudioBlock = 1024;
  // DirectInput codes of the keys the game knows, by KeyboardEvent.code.
  const KeyCodes = {
    Enter: 0x1C, NumpadEnter: 0x9C, Escape: 0x01,
    ArrowUp: 0xC8, ArrowDown: 0xD0, ArrowLeft: 0xCB, ArrowRight: 0xCD,
    KeyP: 0x19, Space: 0x39, KeyF: 0x21, Tab: 0x0F,
  };
  const NoValue = -1;

  const params = new URLSearchParams(location.search);
  const numberParam = (name) => (params.has(name) ? Number(params.get(name)) : NoValue);
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d', { alpha: false });
  const status = document.getElementById('status');
  const root = document.documentElement;

  // What tests read: time to the first frame, frame periods, the sound log,
  // the files that failed to load. shots= names frames whose canvas pixels
  // are kept, as base64 RGBA; hashes= keeps a hash of every frame's; with
  // chases= the trace table and the captures of one whole chase instead, and
  // the time that chase took;
  // with decodes= the decode table of data/.
  // hold= names frames that the game waits before until murvelloRelease(frame).
  const frameList = (name) => new Set((params.get(name) || '').split(',').filter(Boolean).map(Number));
  const shotFrames = frameList('shots');
  const heldFrames = frameList('hold');
  const stats = (window.murvelloStats = {
    firstFrameMs: null, frames: 0, periods: [], shots: {}, soundLog: null, done: false, failures: [],
    traceTable: null, captures: null, chaseMs: null, decodeTable: null, hashes: params.has('hashes') ? [] : null, heldAt: null,
  });
  let lastFrameAt = null;

  let audio = null;
  let audioWanted = false;
  let fullscreenWanted = false;

  function fitCanvas() {
    const box = stage.getBoundingClientRect();
    const fit = Math.min(box.width / Width, box.height / Height);
    // Whole multiples keep every game pixel the same size; below 1 it shrinks.
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    canvas.style.width = `${Width * scale}px`;
    canvas.style.height = `${Height * scale}px`;
  }

  // FNV-1a over the frame's pixels, four bytes at a time.
  function frameHash(rgba) {
    const words = new Uint32Array(rgba.buffer, rgba.byteOffset, rgba.length / 4);
    let hash = 0x811C9DC5;
    for (let i = 0; i < words.length; i += 1) hash = Math.imul(hash ^ words[i], 0x01000193);
    return hash >>> 0;
  }

  function canvasBase64() {
    const pixels = context.getImageData(0, 0, Width, Height).data;
    let text = '';
    const Chunk = 0x8000;
    for (let i = 0; i < pixels.length; i += Chunk) {
      text += String.fromCharCode.apply(null, pixels.subarray(i, i + Chunk));
    }
    return btoa(text);
  }

  // On a touch screen full screen also turns the screen to landscape, where
  // the browser can lock it; the picture is wider than high.
  function setFullscreen(on) {
    if (on && !document.fullscreenElement) {
      const target = root.classList.contains('touch') ? root : stage;
      target.requestFullscreen()
        .then(() => (target === root && screen.orientation?.lock ? screen.orientation.lock('landscape') : null))
        .catch(() => {});
    }
    if (!on && document.fullscreenElement) document.exitFullscreen();
  }

  function toggleFullscreen() { setFullscreen(!document.fullscreenElement); }

  function startAudio() {
    // A touch starts the browser's sound only when it ends: an output made at
    // its start waits, suspended, for that.
    if (audio && audio.state === 'suspended') audio.resume();
    if (audio || !audioWanted || !window.AudioContext) return;
    audio = new AudioContext({ sampleRate: AudioRate });
    const node = audio.createScriptProcessor(AudioBlock, 0, 2);
    const left = Module._malloc(AudioBlock * 4);
    const right = Module._malloc(AudioBlock * 4);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer;
      Module._murvello_mix(left, right, out.length);
      out.getChannelData(0).set(Module.HEAPF32.subarray(left >> 2, (left >> 2) + out.length));
      out.getChannelData(1).set(Module.HEAPF32.subarray(right >> 2, (right >> 2) + out.length));
    };
    node.connect(audio.destination);
  }

  // What failed to load, on the canvas over the game's frames until the
  // first key (a missing title would leave it black and silent) and in the
  // footer for good.
  const { failures } = stats;
  let failuresShown = false;
  const FailureHeading = '読み込めなかったファイル Files that did not load:';
  const FailureFont = '15px sans-serif';
  const FailureLine = 20;
  const FailureMargin = 10;

  function drawFailures() {
    if (!failuresShown) return;
    const lines = [FailureHeading, ...failures];
    const height = lines.length * FailureLine + FailureMargin;
    context.fillStyle = 'rgba(60, 0, 0, 0.85)';
    context.fillRect(0, Height - height, Width, height);
    context.fillStyle = '#fcc';
    context.font = FailureFont;
    context.textBaseline = 'top';
    const top = Height - height + FailureMargin / 2;
    const room = Width - 2 * FailureMargin;
    lines.forEach((line, i) => context.fillText(line, FailureMargin, top + i * FailureLine, room));
  }

  function showFailure(what) {
    console.error(`murvello: ${what}`);
    failures.push(what);
    failuresShown = true;
    status.textContent = `${FailureHeading} ${failures.join(', ')}`;
    drawFailures();
  }

  // Browsers start sound and full screen only in a user's gesture.
  function userGesture() {
    failuresShown = false;
    startAudio();
    if (fullscreenWanted) setFullscreen(true);
    fullscreenWanted = false;
  }

  // A key is down while anything holds it: a keyboard key, a finger on a
  // control or on the picture. Each holder is named, so that two fingers, or a
  // finger and a key, let it go only when the last one does.
  const holders = new Map();

  function press(code, holder) {
    if (!holders.has(code)) holders.set(code, new Set());
    const held = holders.get(code);
    held.add(holder);
    if (held.size === 1 && Module._murvello_key) Module._murvello_key(code, 1);
  }

  function release(code, holder) {
    const held = holders.get(code);
    if (!held || !held.delete(holder) || held.size > 0) return;
    holders.delete(code);
    if (Module._murvello_key) Module._murvello_key(code, 0);
  }

  function onKey(event, down) {
    if (down) userGesture();
    // F11 and Alt+Enter switch full screen, as on the desktop; the game never sees them.
    if (event.code === 'F11' || (event.altKey && event.code === 'Enter')) {
      event.preventDefault();
      if (down && !event.repeat) toggleFullscreen();
      return;
    }
    const code = KeyCodes[event.code];
    if (code === undefined) return;
    event.preventDefault();
    if (down) press(code, event.code);
    else release(code, event.code);
  }

  function onBlur() {
    holders.clear();
    document.querySelectorAll('.held').forEach((control) => control.classList.remove('held'));
    if (Module._murvello_release_keys) Module._murvello_release_keys();
  }

  // A finger on a control holds its key until it lifts, wherever it moves
  // meanwhile; a tap shorter than a frame still counts (the game sees every
  // press since its last look).
  function holdWithPointer(element, keyOf) {
    const fingers = new Set();
    const Ends = ['pointerup', 'pointercancel', 'lostpointercapture'];
    element.addEventListener('pointerdown', (event) => {
      const code = keyOf(event);
      if (code === undefined) return;
      event.preventDefault();
      userGesture();
      element.setPointerCapture?.(event.pointerId);
      fingers.add(event.pointerId);
      element.classList.add('held');
      const holder = `pointer ${event.pointerId}`;
      const end = (ended) => {
        if (ended.pointerId !== event.pointerId) return;
        Ends.forEach((type) => element.removeEventListener(type, end));
        if (ended.type === 'pointerup') userGesture();
        release(code, holder);
        fingers.delete(event.pointerId);
        if (fingers.size === 0) element.classList.remove('held');
      };
      Ends.forEach((type) => element.addEventListener(type, end));
      press(code, holder);
    });
    element.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  // The touch controls show once the device has a touch screen, or is touched.
  function useTouch() {
    if (root.classList.contains('touch')) return;
    root.classList.add('touch');
    fitCanvas();
  }

  function setUpTouch() {
    if (navigator.maxTouchPoints > 0 || matchMedia('(any-pointer: coarse)').matches) useTouch();
    window.addEventListener('pointerdown', (event) => { if (event.pointerType === 'touch') useTouch(); },
      { capture: true });
    for (const control of document.querySelectorAll('.control')) {
      holdWithPointer(control, () => KeyCodes[control.dataset.code]);
    }
    // A touch on the picture: Enter on the title, the setup screen and the
    // result, pause while a chase runs; a mouse click stays as it was.
    holdWithPointer(canvas, (event) => {
      if (event.pointerType === 'mouse' || !Module._murvello_picture_key) return undefined;
      return Module._murvello_picture_key();
    });
    if (!document.fullscreenEnabled) document.getElementById('fullscreen').classList.add('unavailable');
  }

  async function fetchBytes(url) {
    let response;
    try {
      response = await fetch(url);
    } catch (error) {
      throw new Error(`${url}: ${error.message}`);
    }
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status} ${response.statusText}`.trim());
    return new Uint8Array(await response.arrayBuffer());
  }

  // The title's picture and the key script are asked for as the page starts,
  // beside the module's own download, and put in its file system before
  // main: the title's first frame needs nothing else. The other pictures,
  // the sounds and the glyph atlas follow once it shows, with the list that
  // names them (the module waits for them before its second frame), so that
  // neither they nor the music's bytes stand before the title.
  const TitleFile = 'title.png';
  // Where those late files are; the module reads the number.
  const Late = { NotAsked: 0, Coming: 1, In: 2 };
  let lateState = Late.NotAsked;

  // One data file's bytes, or null: a file that fails is named on the canvas
  // and the game goes on without it, as on the desktop.
  async function fetchDataFile(name) {
    try {
      return await fetchBytes(`data/${name}`);
    } catch (error) {
      showFailure(error.message);
      return null;
    }
  }

  // Every file of data/ but the title's picture, as data/files.txt lists them.
  async function otherDataFiles() {
    const names = new TextDecoder().decode(await fetchBytes('data/files.txt')).split('\n').filter(Boolean);
    return names.filter((name) => name !== TitleFile);
  }

  async function fetchEarlyData() {
    const title = fetchDataFile(TitleFile);
    // A key script that fails is named too; the game runs without it.
    const script = params.has('script')
      ? fetchBytes(params.get('script')).catch((error) => { showFailure(error.message); return new Uint8Array(); })
      : new Uint8Array();
    // The decode table reads every file before any frame.
    const early = params.has('decodes') ? await otherDataFiles() : [];
    const files = await Promise.all(early.map(async (name) => [name, await fetchDataFile(name)]));
    files.push([TitleFile, await title]);
    return { files, script: new TextDecoder().decode(await script) };
  }

  function writeDataFile(name, bytes) {
    if (bytes) Module.FS.writeFile(`/data/${name}`, bytes);
  }

  function loadLateFiles() {
    lateState = Late.Coming;
    otherDataFiles()
      .then((names) => Promise.all(names.map(async (name) => writeDataFile(name, await fetchDataFile(name)))))
      .catch((error) => showFailure(error.message))
      .finally(() => { lateState = Late.In; });
  }

  // The module is compiled from the page's start, while it streams in where
  // the server names its type (application/wasm), from its whole bytes
  // otherwise; its script, which loads meanwhile, instantiates it.
  async function compileModule() {
    const response = await fetch('murvello.wasm', { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`HTTP ${response.status} ${response.statusText}`.trim());
    if (response.headers.get('Content-Type') === 'application/wasm') return WebAssembly.compileStreaming(response);
    return WebAssembly.compile(await response.arrayBuffer());
  }

  const compiledModule = compileModule();
  const earlyData = fetchEarlyData();

  window.Module = {
    canvas,
    murvelloReplay: {
      seed: numberParam('seed'), stop: numberParam('stop'), script: '', chases: params.has('chases') ? 1 : 0,
      decodes: params.has('decodes') ? 1 : 0,
    },
    instantiateWasm(imports, receive) {
      compiledModule
        .then(async (module) => receive(await WebAssembly.instantiate(module, imports), module))
        .catch((error) => showFailure(`murvello.wasm: ${error.message}`));
      return {};
    },
    preRun: [() => {
      Module.FS.mkdir('/data');
      Module.addRunDependency('murvello-data');
      earlyData
        .then(({ files, script }) => {
          for (const [name, bytes] of files) writeDataFile(name, bytes);
          Module.murvelloReplay.script = script;
        })
        .catch((error) => showFailure(error.message))
        .finally(() => Module.removeRunDependency('murvello-data'));
    }],
    murvelloReplayHeld(frame) {
      if (!heldFrames.has(frame)) return false;
      stats.heldAt = frame;
      return true;
    },
    murvelloLateFiles() { return lateState; },
    // The module's frame is drawn from its memory as it lies, without a copy.
    murvelloPutCanvas(rgba) {
      context.putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), Width, Height), 0, 0);
      drawFailures();
      const now = performance.now();
      if (lastFrameAt === null) {
        stats.firstFrameMs = now;
        loadLateFiles();
        window.dispatchEvent(new Event('murvello-first-frame'));
      } else {
        stats.periods.push(now - lastFrameAt);
      }
      lastFrameAt = now;
      if (shotFrames.has(stats.frames)) stats.shots[stats.frames] = canvasBase64();
      if (stats.hashes) stats.hashes.push(frameHash(rgba));
      stats.frames += 1;
    },
    // Asked afresh each time: a focus the page gains without a focus event
    // (as a headless browser may give it) still counts.
    murvelloPageActive() { return document.hasFocus() && !document.hidden; },
    murvelloStartAudio() { audioWanted = true; },
    // No pad is read for the first frame: the browser shows none before it
    // is used on the page, and its first look for them costs that frame time.
    murvelloGamepads() { return stats.frames > 0 && navigator.getGamepads ? navigator.getGamepads() : []; },
    murvelloRequestFullscreen(on) {
      fullscreenWanted = on;
      if (!on) setFullscreen(false);
    },
    murvelloStopAudio() {
      if (audio) audio.close();
      audio = null;
      audioWanted = false;
    },
    murvelloChasesDone(table, captures, chaseMs) {
      stats.traceTable = table;
      stats.captures = captures;
      stats.chaseMs = chaseMs;
      stats.done = true;
    },
    murvelloDecodesDone(table) {
      stats.decodeTable = table;
      stats.done = true;
    },
    murvelloGameEnded(path) {
      stats.soundLog = Module.FS.readFile(Module.UTF8ToString(path), { encoding: 'utf8' });
      stats.done = true;
    },
    printErr(text) { console.error(text); },
    onAbort(what) { showFailure(`murvello.wasm: ${what}`); },
  };

  window.murvelloCanvasBase64 = canvasBase64;
  window.murvelloRelease = (frame) => heldFrames.delete(frame);
  window.addEventListener('keydown', (event) => onKey(event, true));
  window.addEventListener('keyup', (event) => onKey(event, false));
  window.addEventListener('blur', onBlur);
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  document.getElementById('fullscreen').addEventListener('click', () => { toggleFullscreen(); canvas.focus(); });
  setUpTouch();
  fitCanvas();
  canvas.focus();
  // The game itself, after Module above; a script that fails to load shows too.
  const game = document.createElement('script');
  game.src = 'murvello.js';
  game.onerror = () => showFailure('murvello.js: not loaded');
  document.body.append(game);
}());
