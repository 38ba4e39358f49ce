// What the program calls in its page (ui/browser_page.cpp): a copy for the browser's clipboard,
// and its end. The page (index.html) answers the events these send: it shows the refusal of a
// copy, and puts its ended message in the windows' place.
"use strict";

window.caloriva = {
  // One clipboard item holding every flavour, { "MIME type": bytes }; where the browser takes
  // only plain text, that alone.
  copy(flavours) {
    const refused = () => window.dispatchEvent(new Event("caloriva-clipboard-refused"));
    const clipboard = navigator.clipboard;
    const plain = flavours["text/plain"];
    const writeText = () => plain && clipboard && clipboard.writeText
      ? clipboard.writeText(new TextDecoder().decode(plain)).catch(refused)
      : refused();
    if (!clipboard || !clipboard.write || typeof ClipboardItem === "undefined") {
      writeText();
      return;
    }
    const blobs = {};
    for (const [type, bytes] of Object.entries(flavours)) {
      blobs[type] = new Blob([bytes], { type });
    }
    clipboard.write([new ClipboardItem(blobs)]).catch(writeText);
  },

  ended() {
    window.dispatchEvent(new Event("caloriva-ended"));
  },
};
