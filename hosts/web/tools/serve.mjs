// A small static web server for the bundle: files of one folder (and, for tests, of more folders
// behind it) on 127.0.0.1, with the types browsers insist on (application/wasm for streaming
// compilation). Nothing outside the folders is ever served.
//
//   node hosts/web/tools/serve.mjs build-web [--also DIR]... [--port N]   (PORT=N works too)

import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.json': 'application/json', '.wasm': 'application/wasm',
  '.png': 'image/png', '.jpg': 'image/jpeg', '.jpeg': 'image/jpeg', '.mp3': 'audio/mpeg', '.txt': 'text/plain; charset=utf-8',
  '.fnt': 'text/plain; charset=utf-8', '.plist': 'application/xml', '.csb': 'application/octet-stream',
};

/** The file a request path names inside one of the roots, or null. */
export function fileFor(roots, urlPath) {
  let path;
  try { path = decodeURIComponent(urlPath.split('?')[0]); } catch { return null; }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  for (const root of roots) {
    const file = resolve(root, `.${path}`);
    if (file !== root && !file.startsWith(root + sep)) return null;  // a ".." out of the folder
    try { if (statSync(file).isFile()) return file; } catch { /* try the next root */ }
  }
  return null;
}

/** Serves the roots on 127.0.0.1:port; answers the listening server. */
export function serve(roots, port) {
  const absolute = roots.map((r) => resolve(r));
  const server = createServer((request, response) => {
    const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(absolute, request.url) : null;
    if (!file) {
      response.writeHead(404, { 'content-type': 'text/plain' }).end('not found\n');
      return;
    }
    response.writeHead(200, {
      'content-type': TYPES[extname(file).toLowerCase()] ?? 'application/octet-stream',
      'content-length': statSync(file).size,
      'cache-control': 'no-cache',
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => ok(server));
  });
}

function main() {
  const args = process.argv.slice(2);
  const roots = [];
  let port = Number(process.env.PORT || 8080);
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--also') roots.push(args[++i]);
    else if (args[i] === '--port') port = Number(args[++i]);
    else roots.unshift(args[i]);
  }
  if (!roots.length || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: serve.mjs FOLDER [--also FOLDER]... [--port N]');
    process.exit(2);
  }
  serve(roots, port).then(
    (server) => console.log(`serving ${roots[0]} on http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`),
    (e) => { console.error(`serve: cannot listen on 127.0.0.1:${port} (${e.code ?? e.message}); set PORT to another port`); process.exit(1); },
  );
}

if (import.meta.url === `file://${process.argv[1]}`) main();
