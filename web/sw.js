"use strict";
// Offline play: the page's files of one build, cached whole under that build's name. A new
// build installs beside the old one and takes over only once no page of the old build is open,
// then drops the old files, so a page never mixes two builds.
const build = "@BUILD@";
const files = @FILES@;
const cacheName = "barnstack-" + build;

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith("barnstack-") && name !== cacheName)
      .map((name) => caches.delete(name)))));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // The page's address with a query (?script=) is still the page.
  const page = event.request.mode === "navigate";
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: page }))
    .then((cached) => cached || fetch(event.request)));
});
