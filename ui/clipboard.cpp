#include "ui/clipboard.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

#ifdef Q_OS_WASM
#include "ui/browser_page.h"
#endif

namespace caloriva {

void CopyTable(const QString& text, const QString& html) {
#ifdef Q_OS_WASM
    // The toolkit would write each flavour as an item of its own, which the browser refuses.
    CopyToPage({{"text/plain", text.toUtf8()}, {"text/html", html.toUtf8()}});
#else
    auto table = std::make_unique<QMimeData>();
    table->setText(text);
    table->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(table.release());
#endif
}

void CopyPicture(const QImage& picture) {
#ifdef Q_OS_WASM
    // PNG is the one picture format browsers write.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    CopyToPage({{"image/png", png}});
#else
    QGuiApplication::clipboard()->setImage(picture);
#endif
}

}  // namespace caloriva
