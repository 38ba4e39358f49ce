#include "ui/instruments/instrument_accessibility.h"

#include <QAccessibleValueInterface>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "ui/instruments/lamp.h"
#include "ui/instruments/needle_meter.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/seven_segment_display.h"
#include "ui/instruments/thermometer_gauge.h"

namespace caloriva {
namespace {

// A level read-out: its range and reading as numbers, for the screen readers that show a level
// bar; the reading cannot be set from outside, as a read-out follows the run, not the user.
class LevelAccessible : public ReadOutAccessible, public QAccessibleValueInterface {
  public:
    explicit LevelAccessible(QWidget* widget)
        : ReadOutAccessible(widget, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return ReadOutAccessible::interface_cast(type);
    }

    void setCurrentValue(const QVariant& /*value*/) override {}
    QVariant minimumStepSize() const override { return 0; }
};

class GaugeAccessible final : public LevelAccessible {
  public:
    explicit GaugeAccessible(ThermometerGauge* gauge) : LevelAccessible(gauge), gauge_(*gauge) {}

    QVariant currentValue() const override { return gauge_.value(); }
    QVariant minimumValue() const override { return gauge_.minimum(); }
    QVariant maximumValue() const override { return gauge_.maximum(); }

  private:
    // Qt drops the interface when the widget goes, so the widget outlives this reference.
    const ThermometerGauge& gauge_;
};

class MeterAccessible final : public LevelAccessible {
  public:
    explicit MeterAccessible(NeedleMeter* meter) : LevelAccessible(meter), meter_(*meter) {}

    QVariant currentValue() const override { return meter_.position(); }
    QVariant minimumValue() const override { return meter_.minimum(); }
    QVariant maximumValue() const override { return meter_.maximum(); }

  private:
    const NeedleMeter& meter_;
};

// The picture switcher as the button it is to the user: pressing it does what a click does.
class PictureAccessible final : public QAccessibleWidget {
  public:
    explicit PictureAccessible(PictureSwitcher* switcher)
        : QAccessibleWidget(switcher, QAccessible::Button), switcher_(*switcher) {}

    QStringList actionNames() const override {
        // Press first: it is the action a screen reader offers by default.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override {
        if (actionName != pressAction()) {
            QAccessibleWidget::doAction(actionName);
            return;
        }
        if (switcher_.isEnabled()) {
            switcher_.Click();
        }
    }

  private:
    PictureSwitcher& switcher_;
};

QAccessibleInterface* InstrumentAccessibleInterface(const QString& /*className*/, QObject* object) {
    // Qt asks first with the object's own class; the casts answer for it and its subclasses.
    if (auto* gauge = qobject_cast<ThermometerGauge*>(object)) {
        return new GaugeAccessible(gauge);
    }
    if (auto* meter = qobject_cast<NeedleMeter*>(object)) {
        return new MeterAccessible(meter);
    }
    if (auto* lamp = qobject_cast<Lamp*>(object)) {
        return new ReadOutAccessible(lamp, QAccessible::Indicator);
    }
    if (auto* display = qobject_cast<SevenSegmentDisplay*>(object)) {
        return new ReadOutAccessible(display, QAccessible::StaticText);
    }
    if (auto* switcher = qobject_cast<PictureSwitcher*>(object)) {
        return new PictureAccessible(switcher);
    }
    return nullptr;
}

}  // namespace

void UseInstrumentAccessibility() {
    // Qt keeps one entry per factory, however often it is installed.
    QAccessible::installFactory(InstrumentAccessibleInterface);
}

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

}  // namespace caloriva
