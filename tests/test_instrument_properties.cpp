// The instruments' properties, as a Qt widget's are reached by name (setProperty, property): every
// declared property reads and writes by name, a write goes through the setter's rules (clamping,
// the change signal once and only on a change), and a property set in a pair refuses a write.
#include <gtest/gtest.h>

#include <QColor>
#include <QMetaProperty>
#include <QPixmap>
#include <QSignalSpy>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "ui/instruments/color_button.h"
#include "ui/instruments/hover_button.h"
#include "ui/instruments/lamp.h"
#include "ui/instruments/needle_meter.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/power_button.h"
#include "ui/instruments/seven_segment_display.h"
#include "ui/instruments/shaded_panel.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/thermometer_gauge.h"
#include "ui/instruments/track_bar.h"
#include "ui/instruments/vertical_slider.h"

namespace caloriva {
namespace {

// A write by name that the setter's rules change: the value clamped, or held where the
// instrument allows no other.
struct ClampCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* property;
    QVariant written;
    // What the property reads after the write.
    QVariant read;
    // The accessor the property must agree with, read after the write.
    std::function<QVariant(const QWidget&)> accessor;
};

template <typename Widget>
std::function<std::unique_ptr<QWidget>()> Make() {
    return [] { return std::make_unique<Widget>(); };
}

template <typename Widget, typename Value>
std::function<QVariant(const QWidget&)> Read(Value (Widget::*getter)() const) {
    return [getter](const QWidget& widget) {
        return QVariant::fromValue((static_cast<const Widget&>(widget).*getter)());
    };
}

std::vector<ClampCase> ClampCases() {
    return {
        {"NeedleMeterPosition", Make<NeedleMeter>(), "position", 150, 100,
         Read(&NeedleMeter::position)},
        {"NeedleMeterBand", Make<NeedleMeter>(), "bandPercent", 140, 100,
         Read(&NeedleMeter::bandPercent)},
        {"DisplayValue", Make<SevenSegmentDisplay>(), "value", 123456, 9999,
         Read(&SevenSegmentDisplay::value)},
        {"SwitcherIndexWithoutPictures", Make<PictureSwitcher>(), "index", 3, 0,
         Read(&PictureSwitcher::index)},
        {"PanelShadowWidth", Make<ShadedPanel>(), "shadowWidth", 40, 16,
         Read(&ShadedPanel::shadowWidth)},
        {"TrackBarFrequency", Make<TrackBar>(), "frequency", 0, 1, Read(&TrackBar::frequency)},
        {"SlideSwitchOffset", Make<SlideSwitch>(), "offset", 9, 4, Read(&SlideSwitch::offset)},
        {"SliderPosition", Make<VerticalSlider>(), "position", 200, 120,
         Read(&VerticalSlider::position)},
    };
}

// The change signal of a property that has one: emitted once by a write that changes what the
// property reads, and not at all by the same write again.
std::unique_ptr<QSignalSpy> SpyOnChange(QWidget& widget, const char* name) {
    const QMetaObject& meta = *widget.metaObject();
    const QMetaProperty property = meta.property(meta.indexOfProperty(name));
    if (!property.hasNotifySignal()) {
        return nullptr;
    }
    return std::make_unique<QSignalSpy>(&widget, property.notifySignal());
}

class ClampedProperty : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampedProperty, GoesThroughTheSetterAndReadsTheAccessor) {
    const ClampCase& c = GetParam();
    const std::unique_ptr<QWidget> widget = c.make();
    const QVariant before = widget->property(c.property);
    const std::unique_ptr<QSignalSpy> changes = SpyOnChange(*widget, c.property);

    ASSERT_TRUE(widget->setProperty(c.property, c.written));

    EXPECT_EQ(widget->property(c.property), c.read);
    EXPECT_EQ(c.accessor(*widget), c.read);
    if (changes != nullptr) {
        EXPECT_EQ(changes->count(), before == c.read ? 0 : 1);
        ASSERT_TRUE(widget->setProperty(c.property, c.written));
        EXPECT_EQ(changes->count(), before == c.read ? 0 : 1) << "the same write again";
    }
}

INSTANTIATE_TEST_SUITE_P(Instruments, ClampedProperty, ::testing::ValuesIn(ClampCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Values other than `value` of the same simple type, nearest first, for a write that must change
// what is read; none for a type the loop below does not know how to vary.
std::vector<QVariant> OtherValues(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Int:
            return {value.toInt() + 1, value.toInt() - 1};
        case QMetaType::Double:
            return {value.toDouble() + 1, value.toDouble() - 1};
        case QMetaType::Bool:
            return {!value.toBool()};
        case QMetaType::QColor:
            return {QColor(1, 2, 3)};
        case QMetaType::QString:
            return {value.toString() + QStringLiteral("x")};
        case QMetaType::QStringList:
            return {value.toStringList() + QStringList{QStringLiteral("x")}};
        default:
            break;
    }
    // The instruments' own types: a pair of lamp colours and a caption's font.
    if (value.metaType() == QMetaType::fromType<Lamp::Colors>()) {
        return {QVariant::fromValue(Lamp::Colors{QColor(1, 2, 3), QColor(4, 5, 6)})};
    }
    if (value.metaType() == QMetaType::fromType<CaptionFont>()) {
        CaptionFont other = value.value<CaptionFont>();
        other.color = QColor(7, 8, 9);
        other.font.setPointSize(other.font.pointSize() + 3);
        return {QVariant::fromValue(other)};
    }
    return {};
}

struct Instrument {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

std::ostream& operator<<(std::ostream& os, const Instrument& instrument) {
    return os << instrument.name;
}

std::vector<Instrument> Instruments() {
    return {
        {"ColorButton", Make<ColorButton>()},
        {"HoverButton", Make<HoverButton>()},
        {"Lamp", Make<Lamp>()},
        {"NeedleMeter", Make<NeedleMeter>()},
        // With two pictures, so that its index can move.
        {"PictureSwitcher",
         [] {
             auto switcher = std::make_unique<PictureSwitcher>();
             switcher->setPictures({QPixmap(1, 1), QPixmap(1, 1)});
             return std::unique_ptr<QWidget>(std::move(switcher));
         }},
        {"PowerButton", Make<PowerButton>()},
        {"SevenSegmentDisplay", Make<SevenSegmentDisplay>()},
        {"ShadedPanel", Make<ShadedPanel>()},
        {"SlideSwitch", Make<SlideSwitch>()},
        {"ThermometerGauge", Make<ThermometerGauge>()},
        {"TrackBar", Make<TrackBar>()},
        {"VerticalSlider", Make<VerticalSlider>()},
    };
}

class DeclaredProperties : public ::testing::TestWithParam<Instrument> {};

// Every property the instrument declares reads by name, and a writable one takes back what it
// reads, and takes a different value by name and reads it back changed.
TEST_P(DeclaredProperties, ReadAndWriteByName) {
    const std::unique_ptr<QWidget> widget = GetParam().make();
    const QMetaObject& meta = *widget->metaObject();
    ASSERT_LT(meta.propertyOffset(), meta.propertyCount()) << "no property declared";
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        const char* name = property.name();
        const QVariant read = widget->property(name);
        ASSERT_TRUE(read.isValid()) << name;
        EXPECT_EQ(read.metaType(), property.metaType()) << name;
        if (!property.isWritable()) {
            continue;
        }
        EXPECT_TRUE(widget->setProperty(name, read)) << name;
        // A list of pictures cannot be compared; every other type here can.
        if (read.metaType().isEqualityComparable()) {
            EXPECT_EQ(widget->property(name), read) << name;
        }
        const std::vector<QVariant> others = OtherValues(read);
        bool changed = others.empty();
        for (const QVariant& other : others) {
            EXPECT_TRUE(widget->setProperty(name, other)) << name;
            changed = changed || widget->property(name) != read;
        }
        EXPECT_TRUE(changed) << name << " reads the same whatever is written";
    }
}

INSTANTIATE_TEST_SUITE_P(Instruments, DeclaredProperties, ::testing::ValuesIn(Instruments()),
                         [](const auto& info) { return std::string(info.param.name); });

// Properties that several of them set at once (a range, a pair of colours) are read-only by
// name, and read what the pair's setter gave them.
TEST(InstrumentProperty, PairsSetTogetherReadBackByName) {
    NeedleMeter meter;
    meter.setRange(-20, 80);
    EXPECT_EQ(meter.property("minimum"), -20);
    EXPECT_EQ(meter.property("maximum"), 80);
    EXPECT_FALSE(meter.setProperty("minimum", 0));

    SevenSegmentDisplay display;
    display.setSegmentColors(QColor(1, 2, 3), QColor(4, 5, 6));
    EXPECT_EQ(display.property("dimColor"), QColor(1, 2, 3));
    EXPECT_EQ(display.property("litColor"), QColor(4, 5, 6));

    PowerButton button;
    button.setLampColors(QColor(7, 8, 9), QColor(10, 11, 12));
    EXPECT_EQ(button.property("lampOffColor"), QColor(7, 8, 9));
    EXPECT_EQ(button.property("lampOnColor"), QColor(10, 11, 12));

    ShadedPanel panel;
    panel.setShadowColors(QColor(13, 14, 15), QColor(16, 17, 18));
    EXPECT_EQ(panel.property("shadowColor"), QColor(13, 14, 15));
    EXPECT_EQ(panel.property("highlightColor"), QColor(16, 17, 18));
}

}  // namespace
}  // namespace caloriva
