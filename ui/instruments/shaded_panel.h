// Display panel: a colored face sunk behind a shadow along its top and left edges, on which
// the window places its own labels.
#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace caloriva {

class ShadedPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor shadowColor READ shadowColor)
    Q_PROPERTY(QColor highlightColor READ highlightColor)
    Q_PROPERTY(int shadowWidth READ shadowWidth WRITE setShadowWidth)

  public:
    explicit ShadedPanel(QWidget* parent = nullptr);

    QColor faceColor() const { return face_; }
    // The shadow along the top and left edges, and the edge color along the bottom and right.
    QColor shadowColor() const { return shadow_; }
    QColor highlightColor() const { return highlight_; }
    int shadowWidth() const { return shadowWidth_; }

    void setFaceColor(const QColor& color);
    void setShadowColors(const QColor& shadow, const QColor& highlight);
    // 0 to 16 pixels.
    void setShadowWidth(int width);

    // Room for the children where the window has put them, with as much margin on the right
    // and below as they keep on the left and above.
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor face_{133, 152, 124};
    QColor shadow_{102, 119, 94};
    QColor highlight_{133, 152, 124};
    int shadowWidth_ = 2;
};

}  // namespace caloriva
