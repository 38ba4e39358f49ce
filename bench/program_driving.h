// The user's hand on the running program for the measurements, beyond the clicks and ticks the
// tests use too: ticking boxes, moving the pace switch, and the states a measurement starts from.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLatin1String>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "tests/user_actions.h"
#include "ui/instruments/slide_switch.h"
#include "ui/program.h"

namespace caloriva::bench {

using testing::Click;
using testing::Control;

// A click on a check box's or radio button's indicator: only the indicator and the caption take
// clicks, and a short caption leaves the middle of a wide box empty.
inline void ClickIndicator(QAbstractButton& box) {
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(box.height() / 2, box.height() / 2));
}

// A box is ticked by clicking it only when it is clear: a click on a ticked box clears it.
inline void TickBox(QAbstractButton& box) {
    if (!box.isChecked()) {
        ClickIndicator(box);
    }
    if (!box.isChecked()) {
        throw std::runtime_error("could not tick " + box.objectName().toStdString());
    }
}

// Moves the switch by a click on the notch of `position`, as the user does.
inline void SetPace(SlideSwitch& paceSwitch, int position) {
    const int x = PixelOfValue(paceSwitch.thumbTrack(), position);
    QTest::mouseClick(&paceSwitch, Qt::LeftButton, {}, QPoint(x, paceSwitch.height() / 2));
    if (paceSwitch.offset() != position) {
        throw std::runtime_error("pace switch did not move to position " +
                                 std::to_string(position));
    }
}

// The graphs shown with their four curves, the thermostat regulating with the heater on, a
// thousand-step history that scrolls on for ever, all set through the windows; only the step
// count, which the options accept below 1000 only, is set in the state. Nothing runs yet.
inline void PrepareRegulatedRun(Program& program) {
    OptionsWindow& options = program.Options();
    GraphWindow& graph = program.Graph();
    TickBox(Control<QAbstractButton>(options, "CheckBox1"));
    for (const char* curve : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4"}) {
        TickBox(Control<QAbstractButton>(graph, curve));
    }
    // Bimetal: the heater switches at the set-point, so every curve keeps moving.
    ClickIndicator(Control<QAbstractButton>(options, "RadioGroup1Item1"));
    ClickIndicator(Control<QAbstractButton>(options, "RadioButton2"));
    Click(Control(program.Main(), "VrPowerButton1"));
    if (!graph.isVisible()) {
        throw std::runtime_error("the graph window is not shown");
    }
    if (program.State().ControlMode != kBimetal) {
        throw std::runtime_error("the thermostat mode was not taken");
    }
    if (program.State().HeaterEnabled != 1.0) {
        throw std::runtime_error("the heater is not on");
    }
    if (!Control<QAbstractButton>(options, "RadioButton2").isChecked()) {
        throw std::runtime_error("the continuous run was not chosen");
    }
    program.State().CalculationCount = SampleHistory::kSlotCount;
}

}  // namespace caloriva::bench
