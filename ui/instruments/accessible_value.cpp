#include "ui/instruments/accessible_value.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace caloriva {
namespace {

// The value and the unit are kept apart on the widget, so that either can change alone.
constexpr const char* kValueProperty = "calorivaAccessibleValue";
constexpr const char* kUnitProperty = "calorivaAccessibleUnit";

QString Described(const QString& value, const QString& unit) {
    // The blank some display texts keep for a sign is not spoken.
    const QString spoken = value.trimmed();
    return unit.isEmpty() || spoken.isEmpty() ? spoken : spoken + QLatin1Char(' ') + unit;
}

}  // namespace

void SetAccessibleValue(QWidget& widget, const QString& value) {
    // Read-outs are set at every step: a property is looked up by name among all the widget's
    // own, so the unit is the only one read, and the words are compared rather than the values.
    const QString description = Described(value, widget.property(kUnitProperty).toString());
    if (description == widget.accessibleDescription()) {
        return;
    }
    widget.setProperty(kValueProperty, value);
    widget.setAccessibleDescription(description);
}

void SetAccessibleValue(QWidget& widget, int value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleValue(QWidget& widget, double value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleUnit(QWidget& widget, const QString& unit) {
    widget.setProperty(kUnitProperty, unit);
    widget.setAccessibleDescription(Described(widget.property(kValueProperty).toString(), unit));
}

void SetAccessibleOnOff(QWidget& widget, bool on) {
    SetAccessibleValue(widget,
                       on ? QCoreApplication::translate("caloriva::AccessibleValue", "allumé")
                          : QCoreApplication::translate("caloriva::AccessibleValue", "éteint"));
}

}  // namespace caloriva
