// Keeps the page's files, so that a visit after the first asks the server for none of them (the
// program is 10 MB) and the page works offline. A new version of the site is a new worker: its
// name for the kept files holds a hash of them (set when the site is made), the browser fetches
// the worker anew on each visit, and a changed one keeps the new files and drops the old.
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
  // A page's link carries its pair and language in the query; the page itself is one file.
  const page = event.request.mode === "navigate";
  event.respondWith(caches.open(KEPT).then(function (kept) {
    return kept.match(event.request, { ignoreSearch: page }).then(function (found) {
      if (found !== undefined) {
        return found;
      }
      return fetch(event.request).then(function (response) {
        if (response.ok) {
          kept.put(event.request, response.clone());
        }
        return response;
      });
    });
  }));
});
