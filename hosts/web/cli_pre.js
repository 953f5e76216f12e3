// Runs before the Node program starts: finds the folders it defaults to, hands it its own wasm
// (this emscripten's loader would fetch() a file path, which Node refuses) and loads the
// physics module, box2d-wasm, that the game's physics world calls into.
var tessalunaFs = require('fs');
var tessalunaPath = require('path');
var tessalunaHome = process.env['HOME'] || '.';
Module['tessalunaDefaults'] = {
  'assets': tessalunaPath.join(__dirname, 'assets'),
  'data': tessalunaPath.join(process.env['XDG_DATA_HOME'] || tessalunaPath.join(tessalunaHome, '.local', 'share'), 'tessaluna', 'tessaluna'),
};
Module['wasmBinary'] = tessalunaFs.readFileSync(tessalunaPath.join(__dirname, tessalunaPath.basename(__filename, '.js') + '.wasm'));
Module['preRun'] = [function () {
  addRunDependency('box2d');
  var box2dDir = tessalunaPath.join(__dirname, 'box2d');
  var factory = require(tessalunaPath.join(box2dDir, 'Box2D.js'));
  factory({ wasmBinary: tessalunaFs.readFileSync(tessalunaPath.join(box2dDir, 'Box2D.wasm')) }).then(function (box2d) {
    Module['Box2D'] = box2d;
    removeRunDependency('box2d');
  });
}];
