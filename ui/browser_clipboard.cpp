// The browser's copies, straight to the page's clipboard (the desktop's are in clipboard.cpp).
#include <QBuffer>

#include "ui/browser_page.h"
#include "ui/clipboard.h"

namespace caloriva {

void CopyTable(const QString& text, const QString& html) {
    // The toolkit would write each flavour as an item of its own, which the browser refuses.
    CopyToPage({{"text/plain", text.toUtf8()}, {"text/html", html.toUtf8()}});
}

void CopyPicture(const QImage& picture) {
    // PNG is the one picture format browsers write.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    CopyToPage({{"image/png", png}});
}

}  // namespace caloriva
