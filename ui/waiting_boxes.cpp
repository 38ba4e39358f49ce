// The desktop's waiting boxes: each waits in its own event loop (the browser's are in
// browser_waiting_boxes.cpp).
#include "ui/waiting_boxes.h"

#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <memory>

namespace caloriva {

void AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
             std::function<void(const QString& typed, bool confirmed)> answered) {
    bool confirmed = false;
    const QString typed =
        QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &confirmed);
    answered(typed, confirmed);
}

void ShowCritical(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

void PopUpMenu(QMenu* menu, const QPoint& at) {
    const std::unique_ptr<QMenu> closing(menu);
    closing->exec(at);
}

}  // namespace caloriva
