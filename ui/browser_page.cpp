// The program's calls into its page, through the object the page's caloriva-page.js puts on the
// window (packaging/web/).
#include "ui/browser_page.h"

#include <emscripten/val.h>

namespace caloriva {
namespace {

emscripten::val Page() {
    return emscripten::val::global("window")["caloriva"];
}

}  // namespace

void CopyToPage(const std::vector<std::pair<const char*, QByteArray>>& flavours) {
    auto item = emscripten::val::object();
    for (const auto& [type, bytes] : flavours) {
        // A copy of the bytes the page keeps: the program's memory may move under a view of it.
        const auto view =
            emscripten::typed_memory_view(static_cast<size_t>(bytes.size()),
                                          reinterpret_cast<const unsigned char*>(bytes.data()));
        item.set(type, emscripten::val::global("Uint8Array").new_(view));
    }
    Page().call<void>("copy", item);
}

void TellPageTheProgramEnded() {
    Page().call<void>("ended");
}

}  // namespace caloriva
