#include "ui/browser_page.h"

#include <emscripten.h>

namespace caloriva {
namespace {

// The page's side, in JavaScript; clang-format would split its => and === apart.
// clang-format off

// Adds one flavour to the item being gathered in the page.
EM_JS(void, AddFlavourInPage, (const char* type, const char* bytes, int size), {
    Module.calorivaFlavours = Module.calorivaFlavours || {};
    Module.calorivaFlavours[UTF8ToString(type)] = HEAPU8.slice(bytes, bytes + size);
});

// Writes the gathered item; the page listens for the refusal (index.html).
EM_JS(void, WriteFlavoursInPage, (), {
    const flavours = Module.calorivaFlavours;
    Module.calorivaFlavours = undefined;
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
        blobs[type] = new Blob([bytes], {type});
    }
    clipboard.write([new ClipboardItem(blobs)]).catch(writeText);
});

EM_JS(void, TellPageEndedInPage, (), {
    window.dispatchEvent(new Event("caloriva-ended"));
});

// clang-format on

}  // namespace

void CopyToPage(const std::vector<std::pair<const char*, QByteArray>>& flavours) {
    for (const auto& [type, bytes] : flavours) {
        AddFlavourInPage(type, bytes.constData(), static_cast<int>(bytes.size()));
    }
    WriteFlavoursInPage();
}

void TellPageTheProgramEnded() {
    TellPageEndedInPage();
}

}  // namespace caloriva
