// The desktop's copies, through the toolkit's clipboard (the browser's are in
// browser_clipboard.cpp).
#include "ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace caloriva {

void CopyTable(const QString& text, const QString& html) {
    auto table = std::make_unique<QMimeData>();
    table->setText(text);
    table->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(table.release());
}

void CopyPicture(const QImage& picture) {
    QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace caloriva
