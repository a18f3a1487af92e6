"""The three browser engines schools' machines run, each from Debian's packages and started here,
behind one small interface: Chromium (Blink) over the DevTools protocol, Firefox ESR (Gecko) over
WebDriver BiDi, and WebKitGTK (the engine of the iPad's Safari) over WebDriver through Debian's
WebKitWebDriver. Every input goes in as a person's does: the pointer at a place of the page, keys
to whatever element has the focus.

An engine gives: open(url), evaluate(expression) (a promise's value once it settles),
screenshot() (the page's viewport as a picture), click(point, button, held),
long_press(point, seconds) (a finger held, where the driver can send one), press(key),
type_text(text) and close(). Firefox and WebKit need a display (run them under xvfb-run):
headless Firefox has no WebGL here.
"""

import base64
import io
import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.request

import websocket
from PIL import Image

from browser_checks import Browser

VIEWPORT = (1200, 960)  # the window's 851 x 713 with the page's grey around it

# The key values WebDriver's drivers take for the special keys.
WEBDRIVER_KEYS = {
    "Tab": "\ue004", "Enter": "\ue007", "Space": " ", "Escape": "\ue00c", "End": "\ue010",
    "Backspace": "\ue003", "Down": "\ue015", "Up": "\ue013", "Insert": "\ue016",
    "Shift": "\ue008", "F10": "\ue03a",
}
BUTTONS = {"left": 0, "right": 2}


def as_json(expression):
    """An expression whose value, once any promise settles, comes back as JSON text: every
    driver returns a string alike."""
    return f"(async () => JSON.stringify(await ({expression})))()"


def picture(png_base64):
    return Image.open(io.BytesIO(base64.b64decode(png_base64))).convert("RGB")


def pointer_actions(point, button, held, pointer="mouse"):
    """A pointer's press and release at point, held for held seconds, as WebDriver's actions."""
    x, y = point
    return {"type": "pointer", "id": pointer, "parameters": {"pointerType": pointer},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "duration": 0},
                        {"type": "pointerDown", "button": BUTTONS[button]},
                        {"type": "pause", "duration": int(held * 1000)},
                        {"type": "pointerUp", "button": BUTTONS[button]}]}


def key_actions(names):
    """Keys pressed together in turn (all down, then all up), as WebDriver's actions."""
    values = [WEBDRIVER_KEYS.get(name, name) for name in names]
    return {"type": "key", "id": "keyboard",
            "actions": [{"type": "keyDown", "value": value} for value in values] +
                       [{"type": "keyUp", "value": value} for value in reversed(values)]}


class Chromium:
    """Debian's Chromium, headless, over the DevTools protocol (the checks' own client)."""
    name = "Chromium"
    touch = True

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="velmora-chromium-")
        self.browser = Browser(self.profile)
        self.browser.call("Page.enable")
        self.browser.call("Emulation.setDeviceMetricsOverride", width=VIEWPORT[0],
                          height=VIEWPORT[1], deviceScaleFactor=1, mobile=False)

    def allow_clipboard(self, origin):
        self.browser.serve_page_from(origin)

    def open(self, url):
        self.browser.call("Page.navigate", url=url)

    def reload(self):
        self.browser.call("Page.reload")

    def evaluate(self, expression):
        return json.loads(self.browser.evaluate(as_json(expression), awaited=True) or "null")

    def screenshot(self):
        return self.browser.screenshot()

    def click(self, point, button="left", held=0.05):
        self.browser.click(point, button=button, held=held)

    def long_press(self, point, seconds):
        self.browser.touch(point, held=seconds)
        return True

    def press(self, name, shift=False):
        self.browser.press(name, modifiers=8 if shift else 0)

    def type_text(self, text):
        self.browser.type_text(text)

    def close(self):
        self.browser.close()
        shutil.rmtree(self.profile, ignore_errors=True)


class WebDriverInput:
    """A person's input as WebDriver's actions, for the engines whose driver takes them
    (actions(*sources) sends them)."""

    def click(self, point, button="left", held=0.05):
        self.actions(pointer_actions(point, button, held))

    def press(self, name, shift=False):
        self.actions(key_actions(["Shift", name] if shift else [name]))

    def type_text(self, text):
        for character in text:
            self.actions(key_actions([character]))


class Firefox(WebDriverInput):
    """Debian's Firefox ESR on the display, over WebDriver BiDi, which Firefox serves itself."""
    name = "Firefox"
    touch = True

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="velmora-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as prefs:
            # No first-run pages, updates or telemetry: this machine has no network.
            for line in ('user_pref("browser.shell.checkDefaultBrowser", false);',
                         'user_pref("browser.startup.homepage_override.mstone", "ignore");',
                         'user_pref("datareporting.policy.dataSubmissionEnabled", false);',
                         'user_pref("app.update.auto", false);',
                         'user_pref("dom.events.asyncClipboard.readText", true);'):
                prefs.write(line + "\n")
        self.process = subprocess.Popen(
            ["firefox-esr", "--remote-debugging-port=0", "--profile", self.profile, "--no-remote",
             "--width", str(VIEWPORT[0] + 40), "--height", str(VIEWPORT[1] + 160), "about:blank"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        address = None
        deadline = time.time() + 60
        while address is None and time.time() < deadline:
            line = self.process.stdout.readline()
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            address = found and found.group(1)
        if address is None:
            raise RuntimeError("Firefox did not start its WebDriver BiDi server")
        # Firefox refuses a connection that names an origin, as a page's would.
        self.socket = websocket.create_connection(address + "/session", timeout=60,
                                                  suppress_origin=True)
        self.next_id = 0
        self.call("session.new", capabilities={"alwaysMatch": {"acceptInsecureCerts": True}})
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
        self.call("browsingContext.setViewport", context=self.context,
                  viewport={"width": VIEWPORT[0], "height": VIEWPORT[1]})

    def call(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')} {message.get('message')}")
                return message.get("result", {})

    def allow_clipboard(self, origin):
        pass

    def open(self, url):
        self.call("browsingContext.navigate", context=self.context, url=url, wait="none")

    def reload(self):
        self.call("browsingContext.reload", context=self.context, wait="none")

    def evaluate(self, expression):
        result = self.call("script.evaluate", expression=as_json(expression),
                           target={"context": self.context}, awaitPromise=True,
                           userActivation=True)
        if result.get("type") != "success":
            return None
        return json.loads(result["result"].get("value") or "null")

    def screenshot(self):
        return picture(self.call("browsingContext.captureScreenshot",
                                 context=self.context)["data"])

    def actions(self, *sources):
        self.call("input.performActions", context=self.context, actions=list(sources))
        self.call("input.releaseActions", context=self.context)

    def long_press(self, point, seconds):
        self.actions(pointer_actions(point, "left", seconds, pointer="touch"))
        return True

    def close(self):
        try:
            self.call("session.end")
        except (RuntimeError, OSError, websocket.WebSocketException):
            pass
        self.socket.close()
        self.process.terminate()
        self.process.wait(timeout=20)
        shutil.rmtree(self.profile, ignore_errors=True)


class WebKit(WebDriverInput):
    """Debian's WebKitGTK (its MiniBrowser) on the display, over WebDriver through
    WebKitWebDriver."""
    name = "WebKit"
    # WebKitWebDriver sends no touch: a finger is tested another way.
    touch = False

    def __init__(self):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        self.process = subprocess.Popen(["WebKitWebDriver", f"--port={port}"],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.root = f"http://127.0.0.1:{port}"
        deadline = time.time() + 30
        while True:
            try:
                self.request("GET", "/status")
                break
            except OSError:
                if time.time() > deadline:
                    raise
                time.sleep(0.1)
        session = self.request("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"args": ["--automation"]}}}})
        self.session = f"/session/{session['sessionId']}"
        # The outer window, a little larger than the viewport wanted.
        self.request("POST", self.session + "/window/rect",
                     {"width": VIEWPORT[0], "height": VIEWPORT[1] + 60, "x": 0, "y": 0})

    def request(self, method, path, body=None):
        data = json.dumps(body).encode() if body is not None else None
        sent = urllib.request.Request(self.root + path, data=data, method=method,
                                      headers={"Content-Type": "application/json"})
        with urllib.request.urlopen(sent, timeout=120) as answer:
            return json.load(answer).get("value")

    def allow_clipboard(self, origin):
        pass

    def open(self, url):
        # WebDriver waits for the load; the checks wait for the window's paint themselves.
        self.request("POST", self.session + "/url", {"url": url})

    def reload(self):
        self.request("POST", self.session + "/refresh", {})

    def evaluate(self, expression):
        script = ("const done = arguments[arguments.length - 1];"
                  f"{as_json(expression)}.then(done, () => done('null'));")
        try:
            return json.loads(self.request("POST", self.session + "/execute/async",
                                           {"script": script, "args": []}) or "null")
        except urllib.error.HTTPError:
            return None

    def screenshot(self):
        return picture(self.request("GET", self.session + "/screenshot"))

    def actions(self, *sources):
        self.request("POST", self.session + "/actions", {"actions": list(sources)})
        self.request("DELETE", self.session + "/actions")

    def long_press(self, point, seconds):
        return False

    def close(self):
        try:
            self.request("DELETE", self.session)
        except OSError:
            pass
        self.process.terminate()
        self.process.wait(timeout=20)


ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
