// Indicator lamp: a rectangular light in a raised bezel, lit or dark. Accessible name "Voyant";
// its state is the accessible description, "allumé" or "éteint"; a screen reader sees an indicator.
#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace caloriva {

class Lamp : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(caloriva::Lamp::Colors onColors READ onColors WRITE setOnColors)
    Q_PROPERTY(caloriva::Lamp::Colors offColors READ offColors WRITE setOffColors)

  public:
    // The color of the light and the color of its rim, for one state of the lamp.
    struct Colors {
        QColor light;
        QColor rim;
        friend bool operator==(const Colors&, const Colors&) = default;
    };

    explicit Lamp(QWidget* parent = nullptr);

    bool isActive() const { return active_; }
    Colors onColors() const { return on_; }
    Colors offColors() const { return off_; }

    void setActive(bool active);
    void setOnColors(const Colors& colors);
    void setOffColors(const Colors& colors);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void activeChanged(bool active);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool active_ = false;
    Colors on_{QColor(255, 0, 0), QColor(0, 0, 0)};
    Colors off_{QColor(128, 0, 0), QColor(0, 0, 0)};
};

}  // namespace caloriva
