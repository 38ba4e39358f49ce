// What the kit's read-outs and pictures are built on to tell a screen reader their role. Without
// an interface of their own, Qt reports every one of them as a plain "client" area; each
// instrument gives its own interface, made of these, and installs it: the knowledge of a role
// stays with the instrument that has it, and this file knows none of them.
#pragma once

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QObject>
#include <QString>
#include <QVariant>

class QWidget;

namespace caloriva {

// A widget that only shows something: read-only, with the role given, and the words its value is
// spoken in (the accessible description, unit included) as its value text too.
class ReadOutAccessible : public QAccessibleWidget {
  public:
    ReadOutAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

// A level read-out: its range and reading as numbers, for the screen readers that show a level
// bar; the reading cannot be set from outside, as a read-out follows the run, not the user. The
// instrument gives the numbers (currentValue, minimumValue, maximumValue).
class LevelAccessible : public ReadOutAccessible, public QAccessibleValueInterface {
  public:
    explicit LevelAccessible(QWidget* widget);

    void* interface_cast(QAccessible::InterfaceType type) override;
    void setCurrentValue(const QVariant& value) override;
    QVariant minimumStepSize() const override;
};

// Qt's factory for Widget and its subclasses: Interface, built from the widget.
template <typename Widget, typename Interface>
QAccessibleInterface* AccessibleInterfaceOf(const QString& /*className*/, QObject* object) {
    // Qt asks first with the object's own class; the cast answers for it and its subclasses.
    auto* widget = qobject_cast<Widget*>(object);
    return widget != nullptr ? new Interface(widget) : nullptr;
}

// Makes Interface the one Qt hands out for every Widget. Each instrument with an interface of
// its own calls it on construction, so any program or test that builds one gets the role;
// calling it again changes nothing, as Qt keeps one entry per factory.
template <typename Widget, typename Interface>
void UseAccessibleInterface() {
    QAccessible::installFactory(&AccessibleInterfaceOf<Widget, Interface>);
}

}  // namespace caloriva
