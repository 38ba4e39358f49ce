// The boxes that wait for the user: an input box, a message box, a menu. On the desktop each
// waits in an event loop of its own, as the toolkit's static functions do (waiting_boxes.cpp);
// the page has only the browser's loop, and a second one would need the program's stack set
// aside (asyncify), which makes the whole program larger and slower: there the boxes open
// modal, as exec() opens them, and the answer comes back later (browser_waiting_boxes.cpp).
#pragma once

#include <QString>
#include <functional>

class QMenu;
class QPoint;
class QWidget;

namespace caloriva {

// A line of text, offered with `text`: `answered(typed, confirmed)` once the box closes.
void AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
             std::function<void(const QString& typed, bool confirmed)> answered);

void ShowCritical(QWidget* parent, const QString& title, const QString& text);

// The menu, made with `new`, is deleted once it has closed.
void PopUpMenu(QMenu* menu, const QPoint& at);

}  // namespace caloriva
