// The game's interface to the page (docs/web.md), added to the module the factory
// createTessaluna(options) resolves to. The page's own objects arrive as options:
// Box2D (the physics module), tessalunaHost, tessalunaAudio and tessalunaStorage.

var TESSALUNA_DATA = '/data/';
var TESSALUNA_PHASES = { 'down': 0, 'move': 1, 'up': 2, 'cancel': 3 };

function tessalunaPutFile(path, bytes) {
  var slash = path.lastIndexOf('/');
  if (slash > 0) FS.mkdirTree(path.substring(0, slash));
  FS.writeFile(path, bytes);
}

// The files of the data folder that the page's storage keeps; the store hands each
// replacement over whole (durable_files_web.cpp), the page answers false when it refused.
Module['tessalunaKeepFile'] = function (path, keptAs) {
  var storage = Module['tessalunaStorage'];
  if (!storage || !storage['write'] || path.indexOf(TESSALUNA_DATA) !== 0) return true;
  var kept = true;
  [keptAs, path].forEach(function (file) {
    if (!file || file.indexOf(TESSALUNA_DATA) !== 0) return;
    var bytes;
    try { bytes = FS.readFile(file); } catch (e) { return; }
    if (storage['write'](file.substring(TESSALUNA_DATA.length), bytes) === false) kept = false;
  });
  return kept;
};

Module['putFile'] = tessalunaPutFile;

Module['init'] = function (width, height, seed) {
  var storage = Module['tessalunaStorage'];
  var saved = (storage && storage['files']) || {};
  FS.mkdirTree('/data');
  Object.keys(saved).forEach(function (name) { tessalunaPutFile(TESSALUNA_DATA + name, saved[name]); });
  return Module['_tl_init'](width, height, seed === undefined ? 1 : seed) === 1;
};

Module['step'] = function () { Module['_tl_step'](); };

Module['frame'] = function () {
  if (!Module['_tl_draw']()) return null;
  var width = Module['_tl_frame_width'](), height = Module['_tl_frame_height']();
  var box = [0, 1, 2, 3].map(function (edge) { return Module['_tl_frame_box'](edge); });
  return {
    'pixels': new Uint8ClampedArray(HEAPU8.buffer, Module['_tl_frame_pixels'](), width * height * 4),
    'width': width,
    'height': height,
    'dirty': { 'x': box[0], 'y': box[1], 'width': box[2] - box[0], 'height': box[3] - box[1] },
  };
};

Module['touch'] = function (phase, id, x, y) {
  var code = TESSALUNA_PHASES[phase];
  if (code === undefined) throw new Error('touch phase "' + phase + '" is not one of down, move, up, cancel');
  Module['_tl_touch'](code, id, x, y);
};

// A non-looping effect the page's audio started has finished.
Module['effectEnded'] = function (id) {
  if (Module['tessalunaEffects']) Module['tessalunaEffects'].delete(id);
};

Module['back'] = function () { Module['_tl_back'](); };
Module['pause'] = function () { Module['_tl_pause'](); };
Module['resume'] = function () { Module['_tl_resume'](); };

Module['hostCallback'] = function (name) { return ccall('tl_host_callback', 'number', ['string'], [name]) === 1; };

Module['state'] = function () { return UTF8ToString(Module['_tl_state']()); };

// Plays a script in a folder of its own, so every file it writes (shot, dump) is collected.
Module['runScript'] = function (text, name) {
  var folder = '/run-' + Date.now();
  FS.mkdirTree(folder);
  var previous = FS.cwd();
  FS.chdir(folder);
  var lines = [];
  var printErr = Module['printErr'];
  err = function (line) { lines.push(line); if (printErr) printErr(line); };
  var status;
  try {
    status = ccall('tl_run_script', 'number', ['string', 'string'], [text, name || 'script']);
  } finally {
    err = printErr || console.warn.bind(console);
    FS.chdir(previous);
  }
  var files = {};
  (function collect(dir, prefix) {
    FS.readdir(dir).forEach(function (entry) {
      if (entry === '.' || entry === '..') return;
      var path = dir + '/' + entry;
      if (FS.isDir(FS.stat(path).mode)) collect(path, prefix + entry + '/');
      else files[prefix + entry] = FS.readFile(path);
    });
  })(folder, '');
  return { 'status': status, 'message': lines.join('\n'), 'files': files };
};
