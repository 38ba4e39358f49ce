// The windows' frames as a desktop draws them. The toolkit draws each window's border and title
// bar as HTML, in its screen: a shadow root in the page's container. This sheet, added there,
// gives them a desktop's height, face and colours, by the toolkit's own classes, at the scale the
// program shows the windows at (the container's --caloriva-scale): the frames grow and shrink
// with the windows.
"use strict";

const windowFrameSheet = `
  .qt-window.has-border {
    --border-width: calc(4px * var(--caloriva-scale, 1));
    border-color: #c0c0c0;
    border-style: outset;
    background-color: #c0c0c0;
  }
  .title-bar {
    height: calc(18px * var(--caloriva-scale, 1));
    padding: 0 0 calc(2px * var(--caloriva-scale, 1)) 0;
    background: linear-gradient(to right, #000080, #1084d0);
    background-clip: content-box;
  }
  .qt-window.inactive .title-bar {
    opacity: 1;
    background-image: linear-gradient(to right, #808080, #b5b5b5);
  }
  .title-bar .window-name {
    padding-left: calc(3px * var(--caloriva-scale, 1));
    font: bold calc(11px * var(--caloriva-scale, 1)) "Liberation Sans", Arial, sans-serif;
    color: #ffffff;
  }
  .qt-window.inactive .title-bar .window-name {
    color: #d4d0c8;
  }
  .title-bar .image-button {
    width: calc(16px * var(--caloriva-scale, 1));
    height: calc(14px * var(--caloriva-scale, 1));
    margin-right: calc(2px * var(--caloriva-scale, 1));
    background: #c0c0c0;
    border: 1px outset #ffffff;
    box-sizing: border-box;
  }
  .title-bar .image-button img {
    width: calc(8px * var(--caloriva-scale, 1));
    height: calc(8px * var(--caloriva-scale, 1));
    background-size: 100% 100%;
  }
`;

// Shows the windows' frames at `scale`, with the desktop's look once the toolkit's screen is there.
function scaleWindowFrames(container, scale) {
  container.style.setProperty("--caloriva-scale", String(scale));
  // The toolkit's screen is the shadow root of an element it puts in the container.
  const screen = container.firstElementChild?.shadowRoot;
  if (screen && !screen.querySelector("style.caloriva-frames")) {
    const sheet = document.createElement("style");
    sheet.className = "caloriva-frames";
    sheet.textContent = windowFrameSheet;
    screen.append(sheet);
  }
}
