// Starts the program in the page, and has the page kept for offline use once it has loaded.
"use strict";

(function () {
  const loading = document.getElementById("loading");
  const step = document.getElementById("step");
  const progress = document.getElementById("progress");
  const screen = document.getElementById("screen");
  const megabytes = function (bytes) { return (bytes / 1e6).toFixed(1) + " MB"; };

  // The language the page speaks, chosen as the program chooses it: the one the address names
  // (?lang=de), English when it has no translation; or else the browser's first that is English
  // or translated, a country's form taking its language's (de-AT is de, pt is pt_BR).
  const pageLanguage = function () {
    const asked = new URLSearchParams(location.search).get("lang");
    const wanted = asked !== null ? [asked] : (navigator.languages || [navigator.language]);
    const translated = Object.keys(PAGE_TEXTS);
    for (const name of wanted) {
      const canonical = String(name).trim().split(/[.@]/)[0].replace(/-/g, "_");
      const part = canonical.split("_")[0].toLowerCase();
      if (part === "en" || part === "c" || part === "posix") {
        return "";
      }
      const found =
        translated.find(function (t) { return t.toLowerCase() === canonical.toLowerCase(); }) ||
        translated.find(function (t) { return t.split("_")[0] === part; });
      if (found) {
        return found;
      }
    }
    return "";
  };
  const language = pageLanguage();
  // A text of the page in its language (lupdate collects these calls for the translators).
  const qsTranslate = function (context, text) {
    return (PAGE_TEXTS[language] || {})[text] || text;
  };
  // A pattern's places %1, %2 filled.
  const filled = function (pattern, ...places) {
    return pattern.replace(/%([1-9])/g, function (place, number) {
      return number <= places.length ? String(places[number - 1]) : place;
    });
  };
  document.documentElement.lang = language.replace("_", "-") || "en";
  step.textContent = qsTranslate("Page", "Loading Velmora...");
  progress.setAttribute("aria-label", qsTranslate("Page", "Velmora's program downloaded"));
  let downloading = "";  // what the bar's line says of the download, once bytes arrive

  // Qt's loader says which step it is at, but not how far the download has come: the program's
  // bytes are counted here as they arrive, on their way to the loader.
  const plainFetch = window.fetch.bind(window);
  window.fetch = function (resource, options) {
    return plainFetch(resource, options).then(function (response) {
      if (!String(resource).endsWith(".wasm") || !response.ok || !response.body) {
        return response;
      }
      // What arrives is the program as it is, however the server compressed it on the way: its
      // size is written into this file as the site is made (a compressed transfer's length is
      // not the length of what arrives).
      const total = Number("@PROGRAM_BYTES@") || 0;
      if (total > 0) {
        progress.max = total;
      }
      let received = 0;
      // The line and the bar move in tenths (or whole megabytes without a length): every change
      // is an event a screen reader queues, and many would still be spoken after the start.
      let shownStep = -1;
      const reader = response.body.getReader();
      const counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) {
              step.textContent = qsTranslate("Page", "Starting Velmora...");
              controller.close();
              return;
            }
            received += part.value.byteLength;
            controller.enqueue(part.value);
            const reached = total > 0 ? Math.floor(10 * Math.min(received, total) / total)
                                      : Math.floor(received / 1e6);
            if (reached === shownStep) {
              return;
            }
            shownStep = reached;
            if (total > 0) {
              progress.value = Math.min(received, total);
            }
            downloading = total > 0
              ? filled(qsTranslate("Page", "Downloading Velmora: %1 of %2"), megabytes(received),
                       megabytes(total))
              : filled(qsTranslate("Page", "Downloading Velmora: %1"), megabytes(received));
            step.textContent = downloading;
          });
        },
        cancel: function (reason) { return reader.cancel(reason); },
      });
      return new Response(counted, {
        status: response.status, statusText: response.statusText, headers: response.headers,
      });
    });
  };

  // The line under the bar is read where it stands (a screen reader speaks the bar's progress
  // itself): a live line would be spoken at every step, and still after the start. What stops
  // the start is said at once, as an alert.
  const showText = function (text) {
    step.textContent = text;
    loading.style.display = "block";
    screen.style.display = "none";
  };
  const showProblem = function (text) {
    progress.style.display = "none";
    step.setAttribute("role", "alert");
    showText(text);
  };

  // Qt asks the browser about clipboard permissions whose names some browsers do not know
  // (WebKit rejects "clipboard-read" with a TypeError that nobody hears); it ignores the answer,
  // so such a query answers as a question not yet asked instead of failing unheard.
  if (navigator.permissions && navigator.permissions.query) {
    const query = navigator.permissions.query.bind(navigator.permissions);
    navigator.permissions.query = function (descriptor) {
      return query(descriptor).catch(function () { return { state: "prompt", onchange: null }; });
    };
  }

  // The window is drawn with WebGL, which a browser may have turned off (or a blocked graphics
  // driver may not give): the page then says what can be done about it.
  const drawsWithWebGL = function () {
    try {
      const probe = document.createElement("canvas");
      return !!(window.WebGLRenderingContext &&
                (probe.getContext("webgl") || probe.getContext("experimental-webgl")));
    } catch (error) {
      return false;
    }
  };
  if (!drawsWithWebGL()) {
    // One literal, for the translators' tool.
    showProblem(qsTranslate("Page", "Velmora could not start: this browser does not draw with WebGL here. Turn on hardware acceleration in the browser's settings, update the computer's graphics driver, or open the page in another browser."));
    return;
  }
  // The keyboard starts in the window's X box, where a screen reader follows it: in the mirror's
  // box (#mirror, made by the program), whose twin is the window's. Qt puts it in the canvas as
  // the window comes up, where a screen reader hears nothing and Tab never leaves: until a person
  // first points, touches or types, it goes on to the mirror's X box. A finger or the mouse on
  // the canvas takes it back there from the mirror (Qt's canvas does not take it on a click), so
  // what a sighted pupil clicks is what then hears the keys. Heard on the window, before any
  // other listener: Qt's own stop some events from going further.
  let handled = false;
  const inMirror = function () {
    const mirror = document.getElementById("mirror");
    return mirror !== null && mirror.contains(document.activeElement);
  };
  window.addEventListener("keydown", function () { handled = true; }, true);
  for (const type of ["pointerdown", "touchstart"]) {
    window.addEventListener(type, function (event) {
      handled = true;
      // At once, before Qt hears the press (which may give its own text field the keyboard for
      // a box): a key typed straight after the click goes where the click went.
      if (event.target === screen && inMirror()) {
        screen.focus();
      }
    }, true);
  }
  document.addEventListener("focusin", function (event) {
    if (!handled && event.target === screen) {
      setTimeout(function () {
        const first = document.querySelector("#mirror input");
        if (!handled && first !== null && document.activeElement === screen) {
          first.focus();
        }
      }, 0);
    }
  }, true);
  const loader = QtLoader({
    canvasElements: [screen],
    showLoader: function (status) {
      // Downloading, then compiling (the browser may do both at once), then starting.
      if (status === "Compiling") {
        progress.removeAttribute("value");
        showText(qsTranslate("Page", "Compiling Velmora..."));
      } else if (downloading === "") {
        showText(filled(qsTranslate("Page", "Loading Velmora: %1..."), status));
      } else {
        showText(downloading);
      }
    },
    showError: function (text) {
      showProblem(filled(qsTranslate("Page", "Velmora could not start: %1"), text));
    },
    showExit: function () {
      showProblem(qsTranslate("Page", "Velmora has stopped. Reload the page to start it again."));
    },
    showCanvas: function () {
      // Nothing of the loading is left to be read again once the window is there.
      step.textContent = "";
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
