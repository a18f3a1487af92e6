// Starts the program in the page, and has the page kept for offline use once it has loaded.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const step = document.getElementById("step");
  const progress = document.getElementById("progress");
  const screen = document.getElementById("screen");
  const megabytes = function (bytes) { return (bytes / 1e6).toFixed(1) + " MB"; };
  let downloading = "";  // what the bar's line says of the download, once bytes arrive

  // Qt's loader says which step it is at, but not how far the download has come: the program's
  // bytes are counted here as they arrive, on their way to the loader.
  const plainFetch = window.fetch.bind(window);
  window.fetch = function (resource, options) {
    return plainFetch(resource, options).then(function (response) {
      if (!String(resource).endsWith(".wasm") || !response.ok || !response.body) {
        return response;
      }
      // A compressed transfer's length is not the length of what arrives, so then there is none.
      const total = response.headers.get("Content-Encoding") ? 0 :
        Number(response.headers.get("Content-Length")) || 0;
      if (total > 0) {
        progress.max = total;
      }
      let received = 0;
      const reader = response.body.getReader();
      const counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) {
              step.textContent = "Starting Velmora...";
              controller.close();
              return;
            }
            received += part.value.byteLength;
            if (total > 0) {
              progress.value = Math.min(received, total);
            }
            downloading = "Downloading Velmora: " + megabytes(received) +
              (total > 0 ? " of " + megabytes(total) : "");
            step.textContent = downloading;
            controller.enqueue(part.value);
          });
        },
        cancel: function (reason) { return reader.cancel(reason); },
      });
      return new Response(counted, {
        status: response.status, statusText: response.statusText, headers: response.headers,
      });
    });
  };

  const showText = function (text) {
    step.textContent = text;
    loading.style.display = "block";
    screen.style.display = "none";
  };
  const loader = QtLoader({
    canvasElements: [screen],
    showLoader: function (status) {
      // Downloading, then compiling (the browser may do both at once), then starting.
      if (status === "Compiling") {
        progress.removeAttribute("value");
        showText("Compiling Velmora...");
      } else if (downloading === "") {
        showText("Loading Velmora: " + status + "...");
      } else {
        showText(downloading);
      }
    },
    showError: function (text) {
      progress.style.display = "none";
      showText("Velmora could not start: " + text);
    },
    showExit: function () {
      progress.style.display = "none";
      showText("Velmora has stopped. Reload the page to start it again.");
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
