// Seven-segment number display: a row of digits lit bright over dim unlit segments. Accessible
// name "Afficheur"; the value shown is the accessible description; a screen reader sees text.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>

class QPainter;

namespace caloriva {

class SevenSegmentDisplay : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int digitCount READ digitCount WRITE setDigitCount)
    Q_PROPERTY(QColor dimColor READ dimColor)
    Q_PROPERTY(QColor litColor READ litColor)

  public:
    static constexpr int kMostDigits = 9;

    explicit SevenSegmentDisplay(QWidget* parent = nullptr);

    int value() const { return value_; }
    int digitCount() const { return digitCount_; }
    QColor dimColor() const { return dim_; }
    QColor litColor() const { return lit_; }

    // Kept to what the digits can show (a minus sign takes one digit).
    void setValue(int value);
    // 1 to kMostDigits; the value is pulled into what the new count can show.
    void setDigitCount(int count);
    void setSegmentColors(const QColor& dim, const QColor& lit);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Smallest and largest value that `digitCount` digits can show.
    static int LowestShown(int digitCount);
    static int HighestShown(int digitCount);
    // The characters shown, right-aligned over `digitCount` places padded with blanks.
    static QString DigitsText(int value, int digitCount);
    // Lit segments of one character, bit 0 for segment a (top) round to bit 5 for f (upper
    // left) and bit 6 for g (middle); 0 for a blank or anything else not drawable.
    static std::uint8_t SegmentMask(QChar character);

  signals:
    void valueChanged(int value);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void PaintDigit(QPainter& painter, QPointF origin, std::uint8_t mask) const;

    int value_ = 0;
    int digitCount_ = 4;
    QColor dim_{0, 128, 0};
    QColor lit_{0, 255, 0};
};

}  // namespace caloriva
