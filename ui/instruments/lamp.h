// Indicator lamp: a rectangular light in a raised bezel, lit or dark. Accessible name "Voyant";
// its state is the accessible description, "allumé" or "éteint".
#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

namespace caloriva {

class Lamp : public QWidget {
    Q_OBJECT

  public:
    // The colour of the light and the colour of its rim, for one state of the lamp.
    struct Colours {
        QColor light;
        QColor rim;
        friend bool operator==(const Colours&, const Colours&) = default;
    };

    explicit Lamp(QWidget* parent = nullptr);

    bool isActive() const { return active_; }
    Colours onColours() const { return on_; }
    Colours offColours() const { return off_; }

    void setActive(bool active);
    void setOnColours(const Colours& colours);
    void setOffColours(const Colours& colours);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  signals:
    void activeChanged(bool active);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool active_ = false;
    Colours on_{QColor(255, 0, 0), QColor(0, 0, 0)};
    Colours off_{QColor(128, 0, 0), QColor(0, 0, 0)};
};

}  // namespace caloriva
