// What the program calls in its page (ui/browser_page.cpp): a copy for the browser's clipboard,
// the room its windows need, whether a text box has the focus, and its end. The page (index.html)
// answers the events these send: it shows the refusal of a copy, scales the windows to the
// viewport, raises a tablet's keyboard, and puts its ended message in the windows' place.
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

  // The windows' layout, frames included, in CSS pixels from the page's corner.
  fit(width, height) {
    window.dispatchEvent(new CustomEvent("caloriva-layout", { detail: { width, height } }));
  },

  textEntry(on) {
    window.dispatchEvent(new CustomEvent("caloriva-text-entry", { detail: on }));
  },

  ended() {
    window.dispatchEvent(new Event("caloriva-ended"));
  },
};

// The toolkit asks, as it starts, whether the clipboard may be read and written: Safari's engine
// does not know these permissions and refuses the question, which is no fault of the page. The
// refusal stays the caller's to handle; it is only not reported as unhandled.
if (navigator.permissions && navigator.permissions.query) {
  const query = navigator.permissions.query.bind(navigator.permissions);
  navigator.permissions.query = descriptor => {
    const answer = query(descriptor);
    answer.catch(() => {});
    return answer;
  };
}
