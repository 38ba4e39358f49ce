// The browser's waiting boxes: made as the toolkit's static functions make them, shown modal to
// the whole program as exec() shows them, and answering when they close (the desktop's are in
// waiting_boxes.cpp).
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "ui/waiting_boxes.h"

namespace caloriva {

void AskText(QWidget* parent, const QString& title, const QString& label, const QString& text,
             std::function<void(const QString& typed, bool confirmed)> answered) {
    auto* box = new QInputDialog(parent);
    box->setWindowTitle(title);
    box->setLabelText(label);
    box->setTextValue(text);
    box->setTextEchoMode(QLineEdit::Normal);
    box->setModal(true);
    QObject::connect(box, &QDialog::finished, box,
                     [box, answered = std::move(answered)](int result) {
                         answered(box->textValue(), result == QDialog::Accepted);
                         box->deleteLater();
                     });
    box->show();
    // The box's own choice of focus, made before it shows, does not survive the page's activation
    // of its window: the text field is given it again, its text selected to be typed over.
    if (auto* field = box->findChild<QLineEdit*>()) {
        field->setFocus(Qt::PopupFocusReason);
        field->selectAll();
    }
}

void ShowCritical(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::NoButton, parent);
    box->setDefaultButton(box->addButton(QMessageBox::Ok));
    box->setModal(true);
    QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->show();
}

void PopUpMenu(QMenu* menu, const QPoint& at) {
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu opens on a press, which the page's toolkit follows, once handled, by closing every
    // open menu if no window took it: it shows after that. Its corner is a pixel above and left of
    // the press, so that the release, wherever a scaled page rounds it, falls on the menu's frame
    // rather than outside it, where it would close it.
    QTimer::singleShot(0, menu, [menu, at] { menu->popup(at - QPoint(1, 1)); });
}

}  // namespace caloriva
