// Keeps the page's files for offline use: each is fetched from the network while it can be (so a
// new version is picked up), and from the kept copy when the network cannot be reached.
"use strict";

const KEPT = "velmora-@VERSION@";
const FILES = [
  "./", "index.html", "page.js", "page_texts.js", "qtloader.js", "velmora.js", "velmora.wasm",
  "manifest.webmanifest", "icon-32.png", "icon-192.png", "icon-512.png",
];

self.addEventListener("install", function (event) {
  event.waitUntil(caches.open(KEPT).then(function (kept) { return kept.addAll(FILES); }));
  self.skipWaiting();
});

self.addEventListener("activate", function (event) {
  // Copies kept by another version are dropped.
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name !== KEPT; })
      .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener("fetch", function (event) {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) {
    return;
  }
  event.respondWith(fetch(event.request).then(function (response) {
    if (response.ok) {
      const copy = response.clone();
      caches.open(KEPT).then(function (kept) { kept.put(event.request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(event.request, { ignoreSearch: true });
  }));
});
