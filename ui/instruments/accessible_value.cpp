#include "ui/instruments/accessible_value.h"

#include <QWidget>

namespace caloriva {

void SetAccessibleValue(QWidget& widget, const QString& value) {
    widget.setAccessibleDescription(value);
}

void SetAccessibleValue(QWidget& widget, int value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleValue(QWidget& widget, double value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleOnOff(QWidget& widget, bool on) {
    SetAccessibleValue(widget, on ? QStringLiteral("allumé") : QStringLiteral("éteint"));
}

}  // namespace caloriva
