// Touch, as a tablet's user expects it of a desktop program. The toolkit takes only the mouse's
// pointer events (and moves a window by its title bar on that path alone), so a finger becomes
// the mouse: a tap clicks; a finger that moves drags from where it came down (a slider, a
// window's title bar); a long press clicks the right button, which opens the graph's menu. A
// text box that takes focus after a touch raises the tablet's keyboard, whose keys reach the
// program as a keyboard's would.
"use strict";

function installTouchAsMouse(canvas) {
  const longPress = 500;  // ms a still finger waits before it counts as a right click
  const slop = 8;         // CSS pixels a tapping finger may wander
  let finger = null;      // the one finger followed: its pointer, where it came down, what it did
  let lastWasTouch = false;

  const mouse = (type, at, button, buttons) => canvas.dispatchEvent(new PointerEvent(type, {
    bubbles: true, cancelable: true, composed: true, pointerId: at.pointerId,
    pointerType: "mouse", isPrimary: true, clientX: at.clientX, clientY: at.clientY,
    screenX: at.screenX, screenY: at.screenY, button, buttons,
  }));
  const press = () => {
    mouse("pointermove", finger.down, -1, 0);
    mouse("pointerdown", finger.down, 0, 1);
    finger.pressed = true;
  };
  // The toolkit captures the pointer it is given; a finger already lifted has none to capture.
  for (const name of ["setPointerCapture", "releasePointerCapture"]) {
    const own = Element.prototype[name];
    canvas[name] = function (pointerId) {
      try {
        own.call(this, pointerId);
      } catch {
        // The finger has left the screen: nothing to capture or release.
      }
    };
  }

  function onPointer(event) {
    if (event.target !== canvas || !event.isTrusted) return;
    if (event.pointerType === "mouse") {
      lastWasTouch = false;
      return;
    }
    event.stopImmediatePropagation();
    event.preventDefault();
    lastWasTouch = true;
    if (event.type === "pointerdown" && !finger && event.isPrimary) {
      finger = { id: event.pointerId, down: event, pressed: false, done: false };
      finger.timer = setTimeout(() => {
        mouse("pointermove", finger.down, -1, 0);
        mouse("pointerdown", finger.down, 2, 2);
        mouse("pointerup", finger.down, 2, 0);
        finger.done = true;
      }, longPress);
      return;
    }
    if (!finger || event.pointerId !== finger.id) return;
    if (event.type === "pointermove" && !finger.done) {
      const moved = Math.hypot(event.clientX - finger.down.clientX,
                               event.clientY - finger.down.clientY) > slop;
      if (!finger.pressed && moved) {
        clearTimeout(finger.timer);
        press();
      }
      if (finger.pressed) mouse("pointermove", event, -1, 1);
    } else if (event.type === "pointerup" || event.type === "pointercancel") {
      clearTimeout(finger.timer);
      if (!finger.done) {
        if (!finger.pressed) press();
        mouse("pointerup", event.type === "pointerup" ? event : finger.down, 0, 0);
      }
      finger = null;
    }
  }
  for (const type of ["pointerdown", "pointermove", "pointerup", "pointercancel", "pointerover",
                      "pointerenter", "pointerout", "pointerleave"]) {
    window.addEventListener(type, onPointer, { capture: true, passive: false });
  }
  // The toolkit's own handling of touches is replaced by the mouse's: its touch events stop here,
  // and the browser neither scrolls nor sends mouse events of its own for them.
  for (const type of ["touchstart", "touchmove", "touchend", "touchcancel"]) {
    window.addEventListener(type, event => {
      if (event.target !== canvas) return;
      event.stopImmediatePropagation();
      event.preventDefault();
    }, { capture: true, passive: false });
  }

  // The tablet's keyboard shows for a focused text field: this one, invisible, whose keys and
  // texts go on to the canvas, where the toolkit reads the keyboard.
  const keys = document.createElement("input");
  Object.assign(keys, { type: "text", autocomplete: "off", autocapitalize: "off",
                        spellcheck: false });
  keys.setAttribute("aria-hidden", "true");
  keys.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;" +
                       "font-size:16px;border:0;padding:0";
  document.body.append(keys);
  const key = (type, init) =>
    canvas.dispatchEvent(new KeyboardEvent(type, { bubbles: true, cancelable: true, ...init }));
  const tap = init => {
    key("keydown", init);
    key("keyup", init);
  };
  keys.addEventListener("keydown", event => {
    // A virtual keyboard's letters come as text (beforeinput), with no key named.
    if (event.key === "Unidentified" || event.key === "Process") return;
    event.preventDefault();
    tap({ key: event.key, code: event.code, shiftKey: event.shiftKey, ctrlKey: event.ctrlKey,
          altKey: event.altKey, metaKey: event.metaKey });
  });
  keys.addEventListener("beforeinput", event => {
    event.preventDefault();
    if (event.inputType === "deleteContentBackward") {
      tap({ key: "Backspace", code: "Backspace" });
    } else if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      tap({ key: "Enter", code: "Enter" });
    } else if (event.data) {
      for (const character of event.data) tap({ key: character });
    }
  });

  return {
    // Whether the program's focus is in a text box.
    textEntry(on) {
      if (on && lastWasTouch) {
        keys.focus({ preventScroll: true });
      } else if (!on && document.activeElement === keys) {
        keys.blur();
      }
    },
  };
}
