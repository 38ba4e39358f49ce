#include "ui/instruments/read_out.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace caloriva {

ReadOut::ReadOut(QWidget* parent) : QLabel(parent) {
    // Numbers only: no need to look for markup in the new text at every step.
    setTextFormat(Qt::PlainText);
    line_.setTextFormat(Qt::PlainText);
}

const QStaticText& ReadOut::Line() const {
    if (line_.text() != text()) {
        line_.setText(text());
        line_.prepare(QTransform(), font());
    }
    return line_;
}

void ReadOut::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        line_.setText(QString());
    }
    QLabel::changeEvent(event);
}

bool ReadOut::IsPlainLine() const {
    // A frame brings an indent, a minimum width a wider layout, a break a second line.
    return textFormat() == Qt::PlainText && !wordWrap() && margin() == 0 && indent() <= 0 &&
           frameWidth() == 0 && minimumWidth() == 0 && !text().isEmpty() &&
           !text().contains(QLatin1Char('\n')) && !text().contains(QLatin1Char('\t'));
}

QSize ReadOut::sizeHint() const {
    if (!IsPlainLine()) {
        return QLabel::sizeHint();
    }
    // A one-line layout is as wide as the text's advance and as high as the font's ascent and
    // descent, each rounded up to whole pixels, as the label's own layout rounds its box.
    const QFontMetricsF metrics(font());
    const QSize line(static_cast<int>(std::ceil(Line().size().width())),
                     static_cast<int>(std::ceil(metrics.height())));
    const QMargins margins = contentsMargins();
    return (line + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()))
        .expandedTo(minimumSize());
}

QSize ReadOut::minimumSizeHint() const {
    // One line that cannot wrap has no smaller size.
    return IsPlainLine() ? sizeHint() : QLabel::minimumSizeHint();
}

void ReadOut::paintEvent(QPaintEvent* event) {
    if (!IsPlainLine() || alignment() != (Qt::AlignLeft | Qt::AlignVCenter) || !isEnabled() ||
        layoutDirection() != Qt::LeftToRight) {
        QLabel::paintEvent(event);
        return;
    }
    // The line the label would lay out: left aligned, and centred in the height, as the label
    // centres the line's box.
    const QFontMetricsF metrics(font());
    const QRect box = contentsRect();
    const QPointF topLeft(box.left(), box.top() + (box.height() - metrics.height()) / 2);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawStaticText(topLeft, Line());
}

}  // namespace caloriva
