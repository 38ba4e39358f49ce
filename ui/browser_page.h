// What the program tells the web page it runs in: a copy for the browser's clipboard, the scale
// its windows show at in the page's viewport, and its end. Built for the browser only.
#pragma once

#include <QApplication>
#include <QByteArray>
#include <memory>
#include <utility>
#include <vector>

namespace caloriva {

class Program;

// One clipboard item holding every flavour, by MIME type; where the browser takes only plain
// text, that alone. When the browser refuses, the page says so.
void CopyToPage(const std::vector<std::pair<const char*, QByteArray>>& flavours);

// Ties the running program to its page once its main window shows: the windows' layout is scaled
// to the page's viewport and follows it, and the page puts its ended message in the windows' place
// when the main window closes. The page keeps the application and the program from then on, for
// as long as it shows.
void ConnectPage(std::unique_ptr<QApplication> application, std::unique_ptr<Program> program);

}  // namespace caloriva
