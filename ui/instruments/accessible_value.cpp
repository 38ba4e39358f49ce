#include "ui/instruments/accessible_value.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace caloriva {
namespace {

// The value and the unit are kept apart on the widget, so that either can change alone.
constexpr const char* kValueProperty = "calorivaAccessibleValue";
constexpr const char* kUnitProperty = "calorivaAccessibleUnit";

void ComposeDescription(QWidget& widget) {
    // The blank some display texts keep for a sign is not spoken.
    const QString value = widget.property(kValueProperty).toString().trimmed();
    const QString unit = widget.property(kUnitProperty).toString();
    widget.setAccessibleDescription(
        unit.isEmpty() || value.isEmpty() ? value : value + QLatin1Char(' ') + unit);
}

}  // namespace

void SetAccessibleValue(QWidget& widget, const QString& value) {
    // Read-outs are set at every step, mostly to what they already say.
    const QVariant current = widget.property(kValueProperty);
    if (current.isValid() && current.toString() == value) {
        return;
    }
    widget.setProperty(kValueProperty, value);
    ComposeDescription(widget);
}

void SetAccessibleValue(QWidget& widget, int value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleValue(QWidget& widget, double value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleUnit(QWidget& widget, const QString& unit) {
    widget.setProperty(kUnitProperty, unit);
    ComposeDescription(widget);
}

void SetAccessibleOnOff(QWidget& widget, bool on) {
    SetAccessibleValue(widget,
                       on ? QCoreApplication::translate("caloriva::AccessibleValue", "allumé")
                          : QCoreApplication::translate("caloriva::AccessibleValue", "éteint"));
}

}  // namespace caloriva
