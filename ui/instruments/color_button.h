// Push button with a colored face and border: its own face color at rest, a second one under
// the mouse and a third while pressed, and its own text color. The caption uses the widget's font
// and is drawn exactly as given (repeated spaces included). Focusable; Space, Enter and Return
// click it. Its one signal of interest is clicked().
#pragma once

#include <QColor>

#include "ui/instruments/instrument_button.h"

namespace caloriva {

class ColorButton : public InstrumentButton {
    Q_OBJECT
    Q_PROPERTY(QColor faceColor READ faceColor WRITE setFaceColor)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(QColor hoverFaceColor READ hoverFaceColor WRITE setHoverFaceColor)
    Q_PROPERTY(QColor downFaceColor READ downFaceColor WRITE setDownFaceColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

  public:
    explicit ColorButton(const QString& text = {}, QWidget* parent = nullptr);

    QColor faceColor() const { return faceColor_; }
    void setFaceColor(const QColor& color);
    QColor borderColor() const { return borderColor_; }
    void setBorderColor(const QColor& color);
    QColor hoverFaceColor() const { return hoverFaceColor_; }
    void setHoverFaceColor(const QColor& color);
    QColor downFaceColor() const { return downFaceColor_; }
    void setDownFaceColor(const QColor& color);
    QColor textColor() const { return textColor_; }
    void setTextColor(const QColor& color);

    // The face color in force: pressed before hovered before at rest.
    QColor CurrentFaceColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ChangeColor(QColor& member, const QColor& color);

    // The sand look of the program's dialog buttons.
    QColor faceColor_{255, 221, 149};
    QColor borderColor_{128, 86, 0};
    QColor hoverFaceColor_{255, 208, 111};
    QColor downFaceColor_{255, 208, 111};
    QColor textColor_{0, 0, 0};
};

}  // namespace caloriva
