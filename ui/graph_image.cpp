#include "ui/graph_image.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QStyleHints>
#include <QTimerEvent>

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
    // From the Menu key the menu opens at the graph's corner, not wherever the mouse rests.
    OpenMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                         : mapToGlobal(QPoint(8, 8)));
}

// A finger has no right button: held still on the picture for the platform's press-and-hold
// time, it opens the menu. The toolkit hands a finger's touches on as a mouse's, from a touch
// screen; a mouse's own press never counts.
void GraphImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton &&
        event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen) {
        fingerAt_ = event->position();
        fingerHeld_.start(QGuiApplication::styleHints()->mousePressAndHoldInterval(), this);
    }
    QWidget::mousePressEvent(event);
}

void GraphImage::mouseMoveEvent(QMouseEvent* event) {
    if (fingerHeld_.isActive() && (event->position() - fingerAt_).manhattanLength() >
                                      QGuiApplication::styleHints()->startDragDistance()) {
        fingerHeld_.stop();
    }
    QWidget::mouseMoveEvent(event);
}

void GraphImage::mouseReleaseEvent(QMouseEvent* event) {
    fingerHeld_.stop();
    QWidget::mouseReleaseEvent(event);
}

void GraphImage::timerEvent(QTimerEvent* event) {
    if (event->timerId() != fingerHeld_.timerId()) {
        QWidget::timerEvent(event);
        return;
    }
    fingerHeld_.stop();
    OpenMenu(mapToGlobal(fingerAt_.toPoint()));
}

void GraphImage::OpenMenu(const QPoint& at) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("GraphMenu"));
    connect(menu->addAction(tr("Copier le graphique")), &QAction::triggered, this,
            &GraphImage::copyRequested);
    PopUpMenu(menu, at);
}

}  // namespace caloriva
