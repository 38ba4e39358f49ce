// What the program tells the web page it runs in: a copy for the browser's clipboard, and its end.
// Built for the browser only.
#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

namespace caloriva {

// One clipboard item holding every flavour, by MIME type; where the browser takes only plain
// text, that alone. When the browser refuses, the page says so.
void CopyToPage(const std::vector<std::pair<const char*, QByteArray>>& flavours);

// The program has ended: the page puts its ended message and restart button in the windows' place.
void TellPageTheProgramEnded();

}  // namespace caloriva
