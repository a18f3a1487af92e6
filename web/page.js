// Starts the program in the page, and has the page kept for offline use once it has loaded.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const screen = document.getElementById("screen");
  const loader = QtLoader({
    canvasElements: [screen],
    showLoader: function (status) {
      loading.textContent = "Loading Velmora: " + status + "...";
      loading.style.display = "block";
      screen.style.display = "none";
    },
    showError: function (text) {
      loading.textContent = "Velmora could not start: " + text;
      loading.style.display = "block";
      screen.style.display = "none";
    },
    showExit: function () {
      loading.textContent = "Velmora has stopped. Reload the page to start it again.";
      loading.style.display = "block";
      screen.style.display = "none";
    },
    showCanvas: function () {
      loading.style.display = "none";
      screen.style.display = "block";
    },
  });
  loader.loadEmscriptenModule("velmora");

  // Served from a web server (not from a folder), the page is kept for offline use.
  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("service-worker.js").catch(function () {
      // Without it the page still works while online.
    });
  }
})();
