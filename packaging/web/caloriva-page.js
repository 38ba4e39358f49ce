// The page's one interface, window.caloriva: what the program calls (ui/browser_page.cpp), a copy
// for the browser's clipboard, the scale its windows show at and its end; and what is known of the
// page, for whoever looks: its state, the windows' scale, the running program.
"use strict";

// Opens the interface. `refused()` is called when the browser refuses a copy, `scaled(scale)`
// when the windows take a new scale, `ended()` when the program has ended.
function openPage({ refused, scaled, ended }) {
  const page = {
    // "loading", "running", "ended" or "failed"
    state: "loading",
    // The scale the windows show at; `fitted` once the program has fitted them to the viewport.
    scale: 1,
    fitted: false,
    // The program's instance, once it runs.
    program: null,

    // One clipboard item holding every flavour, { "MIME type": bytes }; where the browser takes
    // only plain text, that alone.
    copy(flavours) {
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

    scaled(scale) {
      page.scale = scale;
      page.fitted = true;
      scaled(scale);
    },

    ended() {
      page.state = "ended";
      ended();
    },
  };
  window.caloriva = page;
  return page;
}
