#include "ui/instruments/accessible_value.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace caloriva {
namespace {

// The unit is kept on the widget; the value is the spoken words without it.
constexpr const char* kUnitProperty = "calorivaAccessibleUnit";

QString Described(const QString& value, const QString& unit) {
    // The blank some display texts keep for a sign is not spoken.
    const QString spoken = value.trimmed();
    return unit.isEmpty() || spoken.isEmpty() ? spoken : spoken + QLatin1Char(' ') + unit;
}

}  // namespace

void SetAccessibleValue(QWidget& widget, const QString& value) {
    // Read-outs are set at every step, and a property is looked up by name among all of the
    // widget's own first: the unit is the only one read, and the words are compared.
    const QString description = Described(value, widget.property(kUnitProperty).toString());
    if (description != widget.accessibleDescription()) {
        widget.setAccessibleDescription(description);
    }
}

void SetAccessibleValue(QWidget& widget, int value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleValue(QWidget& widget, double value) {
    SetAccessibleValue(widget, QString::number(value));
}

void SetAccessibleUnit(QWidget& widget, const QString& unit) {
    // The value shown so far: the words without the unit they were spoken with.
    const QString previousUnit = widget.property(kUnitProperty).toString();
    QString value = widget.accessibleDescription();
    if (!previousUnit.isEmpty() && value.endsWith(QLatin1Char(' ') + previousUnit)) {
        value.chop(previousUnit.size() + 1);
    }
    widget.setProperty(kUnitProperty, unit);
    widget.setAccessibleDescription(Described(value, unit));
}

void SetAccessibleOnOff(QWidget& widget, bool on) {
    SetAccessibleValue(widget,
                       on ? QCoreApplication::translate("caloriva::AccessibleValue", "allumé")
                          : QCoreApplication::translate("caloriva::AccessibleValue", "éteint"));
}

}  // namespace caloriva
