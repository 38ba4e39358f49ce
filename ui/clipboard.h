// The program's two copies: the point table, as text and as HTML at once, and the graph's
// picture. On the desktop they go through the toolkit's clipboard; in the browser straight to the
// page's, which takes the two flavours only as one item.
#pragma once

#include <QImage>
#include <QString>

namespace caloriva {

void CopyTable(const QString& text, const QString& html);
void CopyPicture(const QImage& picture);

}  // namespace caloriva
