// The page around the game: canvas and scaling, keys, focus, sound output,
// the data files and what failed to load, the replay settings that tests
// pass in the address, and the game's own script.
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
  const image = context.createImageData(Width, Height);
  const status = document.getElementById('status');

  // What tests read: time to the first frame, frame periods, the sound log,
  // the files that failed to load. shots= names frames whose canvas pixels
  // are kept, as base64 RGBA; with chases= the trace table and the captures
  // of one whole chase instead; with decodes= the decode table of data/.
  const shotFrames = new Set((params.get('shots') || '').split(',').filter(Boolean).map(Number));
  const stats = (window.murvelloStats = {
    firstFrameMs: null, frames: 0, periods: [], shots: {}, soundLog: null, done: false, failures: [],
    traceTable: null, captures: null, decodeTable: null,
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

  function canvasBase64() {
    const pixels = context.getImageData(0, 0, Width, Height).data;
    let text = '';
    const Chunk = 0x8000;
    for (let i = 0; i < pixels.length; i += Chunk) {
      text += String.fromCharCode.apply(null, pixels.subarray(i, i + Chunk));
    }
    return btoa(text);
  }

  function setFullscreen(on) {
    if (on && !document.fullscreenElement) stage.requestFullscreen().catch(() => {});
    if (!on && document.fullscreenElement) document.exitFullscreen();
  }

  function toggleFullscreen() { setFullscreen(!document.fullscreenElement); }

  function startAudio() {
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

  function onKey(event, down) {
    // Browsers start sound and full screen only in a user's gesture.
    if (down) {
      failuresShown = false;
      startAudio();
      if (fullscreenWanted) setFullscreen(true);
      fullscreenWanted = false;
    }
    // F11 and Alt+Enter switch full screen, as on the desktop; the game never sees them.
    if (event.code === 'F11' || (event.altKey && event.code === 'Enter')) {
      event.preventDefault();
      if (down && !event.repeat) toggleFullscreen();
      return;
    }
    const code = KeyCodes[event.code];
    if (code === undefined) return;
    event.preventDefault();
    if (Module._murvello_key) Module._murvello_key(code, down ? 1 : 0);
  }

  function onBlur() {
    if (Module._murvello_release_keys) Module._murvello_release_keys();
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

  // One data file into the module's file system. A file that fails is named
  // on the canvas and the game goes on without it, as on the desktop.
  async function loadDataFile(name) {
    const path = `/data/${name}`;
    let bytes;
    try {
      bytes = await fetchBytes(`data/${name}`);
    } catch (error) {
      showFailure(error.message);
      return;
    }
    Module.FS.writeFile(path, bytes);
  }

  // The data files, each on its own, and the key script, before main.
  async function loadData() {
    Module.FS.mkdir('/data');
    const names = new TextDecoder().decode(await fetchBytes('data/files.txt')).split('\n').filter(Boolean);
    await Promise.all(names.map(loadDataFile));
    if (params.has('script')) {
      Module.murvelloReplay.script = new TextDecoder().decode(await fetchBytes(params.get('script')));
    }
  }

  window.Module = {
    canvas,
    murvelloReplay: {
      seed: numberParam('seed'), stop: numberParam('stop'), script: '', chases: params.has('chases') ? 1 : 0,
      decodes: params.has('decodes') ? 1 : 0,
    },
    preRun: [() => {
      Module.addRunDependency('murvello-data');
      loadData()
        .catch((error) => showFailure(error.message))
        .finally(() => Module.removeRunDependency('murvello-data'));
    }],
    murvelloPutCanvas(rgba) {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      drawFailures();
      const now = performance.now();
      if (lastFrameAt === null) stats.firstFrameMs = now;
      else stats.periods.push(now - lastFrameAt);
      lastFrameAt = now;
      if (shotFrames.has(stats.frames)) stats.shots[stats.frames] = canvasBase64();
      stats.frames += 1;
    },
    // Asked afresh each time: a focus the page gains without a focus event
    // (as a headless browser may give it) still counts.
    murvelloPageActive() { return document.hasFocus() && !document.hidden; },
    murvelloStartAudio() { audioWanted = true; },
    murvelloRequestFullscreen(on) {
      fullscreenWanted = on;
      if (!on) setFullscreen(false);
    },
    murvelloStopAudio() {
      if (audio) audio.close();
      audio = null;
      audioWanted = false;
    },
    murvelloChasesDone(table, captures) {
      stats.traceTable = table;
      stats.captures = captures;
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
  window.addEventListener('keydown', (event) => onKey(event, true));
  window.addEventListener('keyup', (event) => onKey(event, false));
  window.addEventListener('blur', onBlur);
  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  document.getElementById('fullscreen').addEventListener('click', () => { toggleFullscreen(); canvas.focus(); });
  fitCanvas();
  canvas.focus();
  // The game itself, after Module above; a script that fails to load shows too.
  const game = document.createElement('script');
  game.src = 'murvello.js';
  game.onerror = () => showFailure('murvello.js: not loaded');
  document.body.append(game);
}());
