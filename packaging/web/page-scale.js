// The windows shown whole in any viewport, from a phone's to a projector's. The layout (its
// extent, which the program reports once its main window shows) is scaled down as far as needed,
// or up by ×1.25 or ×1.5 when the whole of it fits at that step; at ×1 nothing changes and the
// page is the desktop's pixel for pixel. The scale follows the viewport: a tablet turned, a
// window resized.
//
// The toolkit takes the canvas's size (getBoundingClientRect) for its screen's, and the window's
// devicePixelRatio for its pixels' density. Scaled, the canvas is 1/scale of the viewport in CSS
// pixels and shown through a CSS transform, while the toolkit reads its size before the
// transform. It paints at a whole density, which its windows take as on a desktop's high-density
// screen: at least the screen's own, so that the browser only ever shrinks the picture, never
// enlarges it.
"use strict";

// The scale at which `layout` shows whole in `viewport`, both { width, height }.
function layoutScale(viewport, layout) {
  for (const step of [1.5, 1.25]) {
    if (layout.width * step <= viewport.width && layout.height * step <= viewport.height) {
      return step;
    }
  }
  return Math.min(1, viewport.width / layout.width, viewport.height / layout.height);
}

// Scales `canvas` once `fit(layout)` has been called, and again whenever the viewport changes.
// `measure()` asks the toolkit to read the canvas again; `said(small)` tells whether the
// viewport is smaller than the simulator is meant for.
function installPageScale(canvas, { measure, said }) {
  let layout = null;
  let fitted = false;
  let scale = 1;
  let screenDensity = () => 1;
  for (let owner = window; owner; owner = Object.getPrototypeOf(owner)) {
    const own = Object.getOwnPropertyDescriptor(owner, "devicePixelRatio");
    if (own && own.get) {
      screenDensity = () => own.get.call(window);
      break;
    }
  }
  Object.defineProperty(window, "devicePixelRatio", {
    configurable: true,
    get: () => scale === 1 ? screenDensity() : Math.ceil(screenDensity() * scale - 1e-9),
  });
  const trueRect = Element.prototype.getBoundingClientRect;
  canvas.getBoundingClientRect = function () {
    const rect = trueRect.call(this);
    return scale === 1 ? rect
                       : new DOMRect(rect.left, rect.top, this.offsetWidth, this.offsetHeight);
  };

  function apply() {
    const viewport = { width: window.innerWidth, height: window.innerHeight };
    said(viewport.width < 1024 || viewport.height < 600);
    const chosen = layout ? layoutScale(viewport, layout) : 1;
    fitted = layout !== null;
    // At ×1 the canvas follows the viewport by itself.
    if (chosen === 1 && scale === 1) return;
    scale = chosen;
    if (scale === 1) {
      canvas.style.width = canvas.style.height = "100%";
      canvas.style.transform = "";
    } else {
      canvas.style.width = `${Math.floor(viewport.width / scale)}px`;
      canvas.style.height = `${Math.floor(viewport.height / scale)}px`;
      canvas.style.transformOrigin = "0 0";
      canvas.style.transform = `scale(${scale})`;
    }
    measure();
  }
  window.addEventListener("resize", apply);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", apply);
  apply();
  return {
    // The toolkit takes a new screen well once it has drawn its first frame on the old one.
    fit(width, height) {
      layout = { width, height };
      requestAnimationFrame(() => setTimeout(apply));
    },
    get scale() { return scale; },
    // Whether the layout is known and shown at its scale.
    get fitted() { return fitted; },
  };
}
