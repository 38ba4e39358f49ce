#include "ui/instruments/instrument_accessibility.h"

#include <QWidget>

namespace caloriva {

ReadOutAccessible::ReadOutAccessible(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

QString ReadOutAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) {
        return widget()->accessibleDescription();
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State ReadOutAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
}

LevelAccessible::LevelAccessible(QWidget* widget)
    : ReadOutAccessible(widget, QAccessible::ProgressBar) {}

void* LevelAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    return ReadOutAccessible::interface_cast(type);
}

void LevelAccessible::setCurrentValue(const QVariant& /*value*/) {}

QVariant LevelAccessible::minimumStepSize() const {
    return 0;
}

}  // namespace caloriva
