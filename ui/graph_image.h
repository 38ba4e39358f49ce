// The graph window's picture: shows the last graph drawn at its own size, from the top-left corner.
// It takes the keyboard focus (a dotted frame shows it) and offers "Copier le graphique" in its
// context menu, by the right button, the Menu key or a finger held still on it. A screen reader
// sees a graphic, described in words by the window.
#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QPointF>
#include <QWidget>

namespace caloriva {

class GraphImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QImage image READ image WRITE setImage)

  public:
    explicit GraphImage(QWidget* parent = nullptr);

    const QImage& image() const { return image_; }
    // Shows the image (shared, not copied) and takes its logical size: an image drawn for a
    // high-density screen carries its device pixel ratio and is shown pixel for pixel.
    void setImage(const QImage& image);

    QSize sizeHint() const override { return LogicalSize(image_); }

  signals:
    // The user asked for the picture on the clipboard.
    void copyRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    static QSize LogicalSize(const QImage& image);
    void OpenMenu(const QPoint& at);

    QImage image_;
    // A finger that came down on the picture, while it stays still: where, and its time.
    QBasicTimer fingerHeld_;
    QPointF fingerAt_;
};

}  // namespace caloriva
