// The page's offline cache. Every file of one build is kept under a cache named after the
// build's content hash, written whole before this worker takes over (a set that cannot be
// fetched whole is dropped, and the worker before stays). A page asks for its files with its
// own build in the address (index.js?build=HASH, and the game's other files through
// Module.locateFile), and gets them from that build's cache: a page never runs on files of two
// builds. A new build (this script changes with the hash) is fetched in the background while a
// page runs; the next start of the page loads the new one. The build before the newest stays
// cached for a page still loading it. The save lives in IndexedDB, which this worker never
// touches. Every answer carries the two headers that keep the page cross-origin isolated (its
// threads share memory), whether it came from the network or from the cache.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const PREFIX = 'minigolf-';
const CACHE = PREFIX + BUILD;
const ISOLATION = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting(), (error) => caches.delete(CACHE).then(() => { throw error; })));
});

// Caches are listed in the order they were made: all but the newest two builds go.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => {
      const builds = names.filter((n) => n.startsWith(PREFIX) && n !== CACHE);
      return Promise.all(builds.slice(0, -1).map((n) => caches.delete(n)));
    })
    .then(() => self.clients.claim()));
});

function isolated(response) {
  if (!response || response.type === 'opaque' || response.type === 'opaqueredirect') return response;
  const headers = new Headers(response.headers);
  for (const [name, value] of Object.entries(ISOLATION)) headers.set(name, value);
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const address = new URL(request.url);
  if (request.method !== 'GET' || address.origin !== self.location.origin) return;
  const build = address.searchParams.get('build');
  event.respondWith(caches.open(build ? PREFIX + build : CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => isolated(cached) || fetch(request).then(isolated)));
});
