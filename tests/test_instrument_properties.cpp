// The instruments' properties, as a Qt widget's are reached by name (setProperty, property): each
// name is bound to the accessor of that name, writing goes through the setter's rules, and a
// property with a change signal has it emitted.
#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <functional>
#include <memory>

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

struct PropertyCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    const char* property;
    QVariant written;
    // What the property reads after the write: the setter's clamping shows here.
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

std::vector<PropertyCase> Cases() {
    const QColor teal(0, 128, 128);
    const Lamp::Colors blueLamp{QColor(0, 0, 255), QColor(9, 9, 9)};
    const CaptionFont redCaption{QFont(QStringLiteral("Liberation Serif"), 11), QColor(255, 0, 0)};
    return {
        {"NeedleMeterPosition", Make<NeedleMeter>(), "position", 150, 100,
         Read(&NeedleMeter::position)},
        {"NeedleMeterCaption", Make<NeedleMeter>(), "caption", QStringLiteral("Puissance"),
         QStringLiteral("Puissance"), Read(&NeedleMeter::caption)},
        {"NeedleMeterBand", Make<NeedleMeter>(), "bandPercent", 140, 100,
         Read(&NeedleMeter::bandPercent)},
        {"NeedleMeterTicks", Make<NeedleMeter>(), "tickCount", 11, 11,
         Read(&NeedleMeter::tickCount)},
        {"ThermometerMinimum", Make<ThermometerGauge>(), "minimum", -10.0, -10.0,
         Read(&ThermometerGauge::minimum)},
        {"ThermometerMaximum", Make<ThermometerGauge>(), "maximum", 40.0, 40.0,
         Read(&ThermometerGauge::maximum)},
        {"ThermometerValue", Make<ThermometerGauge>(), "value", 21.5, 21.5,
         Read(&ThermometerGauge::value)},
        {"ThermometerStep", Make<ThermometerGauge>(), "step", 10.0, 10.0,
         Read(&ThermometerGauge::step)},
        {"ThermometerSmallStep", Make<ThermometerGauge>(), "smallStep", 2.0, 2.0,
         Read(&ThermometerGauge::smallStep)},
        {"DisplayValue", Make<SevenSegmentDisplay>(), "value", 123456, 9999,
         Read(&SevenSegmentDisplay::value)},
        {"DisplayDigits", Make<SevenSegmentDisplay>(), "digitCount", 6, 6,
         Read(&SevenSegmentDisplay::digitCount)},
        {"LampActive", Make<Lamp>(), "active", true, true, Read(&Lamp::isActive)},
        {"LampOnColors", Make<Lamp>(), "onColors", QVariant::fromValue(blueLamp),
         QVariant::fromValue(blueLamp), Read(&Lamp::onColors)},
        {"LampOffColors", Make<Lamp>(), "offColors", QVariant::fromValue(blueLamp),
         QVariant::fromValue(blueLamp), Read(&Lamp::offColors)},
        {"PowerButtonActive", Make<PowerButton>(), "active", true, true,
         Read(&PowerButton::isActive)},
        {"SwitcherIndexWithoutPictures", Make<PictureSwitcher>(), "index", 3, 0,
         Read(&PictureSwitcher::index)},
        {"SwitcherDescriptions", Make<PictureSwitcher>(), "pictureDescriptions",
         QStringList{QStringLiteral("fermée")}, QStringList{QStringLiteral("fermée")},
         Read(&PictureSwitcher::pictureDescriptions)},
        {"PanelFace", Make<ShadedPanel>(), "faceColor", teal, teal, Read(&ShadedPanel::faceColor)},
        {"PanelShadowWidth", Make<ShadedPanel>(), "shadowWidth", 40, 16,
         Read(&ShadedPanel::shadowWidth)},
        {"ColorButtonFace", Make<ColorButton>(), "faceColor", teal, teal,
         Read(&ColorButton::faceColor)},
        {"ColorButtonBorder", Make<ColorButton>(), "borderColor", teal, teal,
         Read(&ColorButton::borderColor)},
        {"ColorButtonHover", Make<ColorButton>(), "hoverFaceColor", teal, teal,
         Read(&ColorButton::hoverFaceColor)},
        {"ColorButtonDown", Make<ColorButton>(), "downFaceColor", teal, teal,
         Read(&ColorButton::downFaceColor)},
        {"ColorButtonText", Make<ColorButton>(), "textColor", teal, teal,
         Read(&ColorButton::textColor)},
        {"HoverButtonEnter", Make<HoverButton>(), "fontEnter", QVariant::fromValue(redCaption),
         QVariant::fromValue(redCaption), Read(&HoverButton::fontEnter)},
        {"HoverButtonLeave", Make<HoverButton>(), "fontLeave", QVariant::fromValue(redCaption),
         QVariant::fromValue(redCaption), Read(&HoverButton::fontLeave)},
        {"TrackBarPosition", Make<TrackBar>(), "position", 7, 7, Read(&TrackBar::position)},
        {"TrackBarFrequency", Make<TrackBar>(), "frequency", 0, 1, Read(&TrackBar::frequency)},
        {"SlideSwitchOffset", Make<SlideSwitch>(), "offset", 9, 4, Read(&SlideSwitch::offset)},
        {"SliderPosition", Make<VerticalSlider>(), "position", 200, 120,
         Read(&VerticalSlider::position)},
        {"SliderLit", Make<VerticalSlider>(), "litColor", teal, teal,
         Read(&VerticalSlider::litColor)},
        {"SliderDim", Make<VerticalSlider>(), "dimColor", teal, teal,
         Read(&VerticalSlider::dimColor)},
    };
}

class InstrumentProperty : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(InstrumentProperty, WritesThroughTheSetterAndReadsTheAccessor) {
    const PropertyCase& c = GetParam();
    const std::unique_ptr<QWidget> widget = c.make();
    const QMetaObject& meta = *widget->metaObject();
    const int index = meta.indexOfProperty(c.property);
    ASSERT_GE(index, meta.propertyOffset()) << "not declared by " << meta.className();
    const QMetaProperty property = meta.property(index);
    const QVariant before = widget->property(c.property);
    std::unique_ptr<QSignalSpy> notified;
    if (property.hasNotifySignal()) {
        notified = std::make_unique<QSignalSpy>(widget.get(), property.notifySignal());
    }

    ASSERT_TRUE(widget->setProperty(c.property, c.written));

    EXPECT_EQ(widget->property(c.property), c.read);
    EXPECT_EQ(c.accessor(*widget), c.read);
    if (notified != nullptr) {
        EXPECT_EQ(notified->count(), before == c.read ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Instruments, InstrumentProperty, ::testing::ValuesIn(Cases()),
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
