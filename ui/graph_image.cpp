#include "ui/graph_image.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include "ui/instruments/control_painting.h"
#include "ui/instruments/instrument_accessibility.h"
#include "ui/waiting_boxes.h"

namespace caloriva {
namespace {

// A picture to a screen reader, which speaks the latest point from its description.
class GraphAccessible final : public ReadOutAccessible {
  public:
    explicit GraphAccessible(GraphImage* graph) : ReadOutAccessible(graph, QAccessible::Graphic) {}
};

}  // namespace

GraphImage::GraphImage(QWidget* parent) : QWidget(parent) {
    UseAccessibleInterface<GraphImage, GraphAccessible>();
    // The picture covers the whole widget: nothing behind it needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Graphique"));
}

QSize GraphImage::LogicalSize(const QImage& image) {
    // A picture for a fractional density has its pixel count rounded up: its logical size is
    // the whole part.
    const double ratio = image.devicePixelRatio();
    return QSize(static_cast<int>(image.width() / ratio + 1e-9),
                 static_cast<int>(image.height() / ratio + 1e-9));
}

void GraphImage::setImage(const QImage& image) {
    image_ = image;
    const QSize logical = LogicalSize(image_);
    if (size() != logical) {
        resize(logical);
    }
    update();
}

void GraphImage::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    if (hasFocus()) {
        // On the graph's black ground.
        PaintFocusFrame(painter, rect(), QColor(255, 255, 255));
    }
}

void GraphImage::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("GraphMenu"));
    connect(menu->addAction(tr("Copier le graphique")), &QAction::triggered, this,
            &GraphImage::copyRequested);
    // From the Menu key the menu opens at the graph's corner, not wherever the mouse rests.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                                  : mapToGlobal(QPoint(8, 8));
    PopUpMenu(menu, at);
}

}  // namespace caloriva
