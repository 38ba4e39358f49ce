// The roles a screen reader gives the kit's read-outs and pictures. Without an interface of their
// own, Qt reports every one of them as a plain "client" area; these say what each is: a level
// (thermometer, meter) with its range and reading, an indicator (lamp), static text (number
// display), a button (picture switcher) that can be pressed.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

class QWidget;

namespace caloriva {

// Makes the kit's interfaces the ones Qt hands out. Every instrument with an interface of its
// own calls it on construction, so any program or test that builds one gets the roles; calling
// it again changes nothing.
void UseInstrumentAccessibility();

// A widget that only shows something: read-only, with the role given, and the words its value is
// spoken in (the accessible description, unit included) as its value text too.
class ReadOutAccessible : public QAccessibleWidget {
  public:
    ReadOutAccessible(QWidget* widget, QAccessible::Role role);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
};

}  // namespace caloriva
