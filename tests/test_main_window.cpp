// The main window driven as the user drives it: its start-up look, what a run shows (a step per
// tick at a timed pace, the last step of a fixed count, a step per "Simuler" at the manual pace,
// "Stop"; the timer's own rules are tested with the run in test_simulation_run), the heater switch
// and its lamp, the window picture, the thermostat's track bar, "Reset", the power meter's
// rounding, and the buttons that open the options and end the program.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "tests/control_test_support.h"
#include "tests/program_test.h"
#include "tests/user_actions.h"
#include "ui/instruments/lamp.h"
#include "ui/instruments/needle_meter.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/power_button.h"
#include "ui/instruments/seven_segment_display.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/thermometer_gauge.h"
#include "ui/instruments/track_bar.h"
#include "ui/instruments/track_scale.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

using testing::Click;
using testing::ClickChoice;
using testing::Control;

// The room with the heater on from 16 °C after `seconds` of the start-up run: 1200 W through
// 0.025 °C/W settle at 30 °C with a 2500 s time constant.
double HeatedRoomAfter(double seconds) {
    // The 14 is the gap between the 30 °C limit and the 16 °C start. At 0 s the exponential is 1
    // and the result is 16; at 10 s it is 30 - 14 × 0.99601 = 16.056; at 2000 s it is 30 - 14 ×
    // 0.44933 = 23.71.
    return 30 - 14 * std::exp(-seconds / 2500);
}

// Filters the application's top-level widgets, since Qt lists hidden ones as well. Qt promises no
// order for that list, so compare the result only with a list of at most one window, as the two
// callers do.
QWidgetList ShownWindows() {
    QWidgetList shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            shown.append(window);
        }
    }
    return shown;
}

// Base of the parameterized fixtures below as well as of the plain tests, so that each can drive
// the program through user_ and type keys into a control.
class MainWindowTest : public testing::ProgramTest {
  protected:
    // Keys typed into a visible control the user has tabbed to. Focusing runs the event loop,
    // so the timer must be off: a real tick would make the test depend on the machine's speed.
    void Type(QWidget& control, const std::vector<Qt::Key>& keys) {
        // These assertions leave only Type when they fail, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE; without it a test would go on with
        // keys that were never typed.
        ASSERT_FALSE(user_.Timer().isActive());
        ASSERT_TRUE(control.isVisible());
        ASSERT_TRUE(testing::ShowWithFocus(control));
        // The keys are sent one by one in the order of the list, so repeated keys add up: two
        // Key_Down take a set-point of 21 to 19.
        for (const Qt::Key key : keys) {
            QTest::keyClick(&control, key);
        }
    }
};

TEST_F(MainWindowTest, StartsWithTheRoomAtRest) {
    EXPECT_EQ(user_.Main().windowTitle(),
              QStringLiteral("Evolution de la temp\u00e9rature dans une piece !"));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(user_.Main().minimumSize(), QSize(594, 437));
    EXPECT_EQ(user_.Main().maximumSize(), QSize(594, 437));

    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("0"));
    EXPECT_EQ(user_.MainText(testing::kTemperatureLabel), QStringLiteral("16"));
    // The gauge holds whole degrees and has its own range, so its value is checked apart from the
    // temperature text above.
    auto& gauge = user_.OnMain<ThermometerGauge>(testing::kGauge);
    EXPECT_EQ(gauge.value(), 16);
    EXPECT_EQ(gauge.minimum(), -5);
    EXPECT_EQ(gauge.maximum(), 40);
    EXPECT_EQ(user_.OnMain<NeedleMeter>(testing::kPowerMeter).position(), 0);
    EXPECT_FALSE(user_.OnMain<Lamp>(testing::kHeatingLamp).isActive());
    EXPECT_FALSE(user_.OnMain<PowerButton>(testing::kHeaterSwitch).isActive());
    EXPECT_EQ(user_.OnMain<PictureSwitcher>(testing::kWindowPicture).index(), 0);

    // Open loop has no thermostat, and a fixed-count run no "Stop".
    for (const char* hidden : {testing::kSetPointBar, testing::kSetPointFigure,
                               testing::kThermostatLabel, testing::kStopButton}) {
        EXPECT_FALSE(user_.OnMain(hidden).isVisible()) << hidden;
    }
    // The texts of the hidden controls are checked too: they are set from the start, and showing
    // the controls later needs only a change of visibility.
    EXPECT_EQ(user_.OnMain<QLabel>(testing::kThermostatLabel).text(), QStringLiteral("THERMOSTAT"));
    EXPECT_EQ(user_.OnMain<QPushButton>(testing::kStopButton).text(), QStringLiteral("Stop"));

    // The timer already has its 100 ms interval but does not run: only "Simuler" starts it.
    EXPECT_FALSE(user_.Timer().isActive());
    EXPECT_EQ(user_.Timer().interval(), 100);
    EXPECT_FALSE(user_.State().SimulationRunning);

    // The list must hold the main window alone, so an options or graph window that showed itself
    // at start-up would fail here.
    EXPECT_EQ(ShownWindows(), QWidgetList{&user_.Main()});
}

// Follows two ticks and compares the state with what the window shows after each, so a step that
// is computed but not displayed fails as surely as one that is not made.
TEST_F(MainWindowTest, AtATimedPaceEachTickMakesOneStepAndShowsIt) {
    user_.SwitchHeater();
    user_.Simulate();
    // The run counts as running as soon as "Simuler" is pressed, before there is any sample; the
    // two facts are checked apart.
    EXPECT_TRUE(user_.State().SimulationRunning);
    ASSERT_TRUE(user_.Timer().isActive());
    // The first step waits for the first tick.
    EXPECT_EQ(user_.State().ElapsedTime, 0);
    EXPECT_EQ(user_.State().SampleCount, 0);
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("0"));

    // Tick() reports whether a tick could be made, and is false once the timer is off. Asserting
    // it keeps the checks below from reading a window that had no step.
    ASSERT_TRUE(user_.Tick());
    EXPECT_EQ(user_.State().ElapsedTime, 10);
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("10"));
    // The room is at 30 - 14·exp(-0.004), about 16.056 °C, and the expected text goes through
    // DisplayText so that both sides are rounded alike.
    EXPECT_EQ(user_.MainText(testing::kTemperatureLabel), DisplayText(HeatedRoomAfter(10)));
    // The meter shows a percentage of the maximum power: 1200 W out of 1200 W is 100.
    EXPECT_EQ(user_.OnMain<NeedleMeter>(testing::kPowerMeter).position(), 100);
    EXPECT_TRUE(user_.OnMain<Lamp>(testing::kHeatingLamp).isActive());
    // 16.056 °C is still 16 to the nearest degree, so the gauge stays put while the text has
    // already moved.
    EXPECT_EQ(user_.OnMain<ThermometerGauge>(testing::kGauge).value(), 16);

    ASSERT_TRUE(user_.Tick());
    EXPECT_EQ(user_.State().ElapsedTime, 20);
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("20"));
    // The second step goes on from the first: 20 s give 30 - 14·exp(-0.008), about 16.11 °C.
    EXPECT_EQ(user_.MainText(testing::kTemperatureLabel), DisplayText(HeatedRoomAfter(20)));
}

// The read-outs grow and shrink with their numbers ("90", "100", " 4.1E2", "1E3"): after every
// step each one is the size its text takes.
TEST_F(MainWindowTest, ReadOutsTakeTheSizeOfEachNewText) {
    user_.SwitchHeater();
    user_.Simulate();
    // Collects the distinct widths of the time read-out, for the check after the loop.
    std::set<int> timeWidths;
    // 200 is the number of steps in the start-up run, whose time goes from 10 to 2000 in steps of
    // 10. The loop also ends as soon as a tick is refused.
    for (int step = 0; step < 200 && user_.Tick(); ++step) {
        for (const char* name : {testing::kTimeLabel, testing::kTemperatureLabel}) {
            const QLabel& readOut = user_.OnMain<QLabel>(name);
            // sizeHint() is worked out from the current text, so equality fails when a label keeps
            // the size of its former text. ASSERT ends the test at the first bad step instead of
            // reporting up to 200 of them.
            ASSERT_EQ(readOut.size(), readOut.sizeHint())
                << name << " showing " << readOut.text().toStdString();
        }
        timeWidths.insert(user_.OnMain<QLabel>(testing::kTimeLabel).width());
    }
    // Guards the loop above against passing for nothing: had the time text hardly changed, or no
    // tick been made, each size check would say little. Four widths prove that the label was
    // really resized.
    EXPECT_GE(timeWidths.size(), 4u);
}

TEST_F(MainWindowTest, AFixedCountRunShowsItsLastStep) {
    user_.SwitchHeater();
    user_.Simulate();
    // 1000 is only a ceiling, which keeps a run that never ends from hanging the test. The run
    // must stop by itself after its 200 steps, and 200 × 10 s give the 2000 s below.
    EXPECT_EQ(user_.TickUntilStopped(1000), 200);
    EXPECT_FALSE(user_.Timer().isActive());
    EXPECT_EQ(user_.State().ElapsedTime, 2000);
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), DisplayText(2000));
    // With 2000 s of heating the exponent is -0.8, so the room is at 30 - 6.29 = 23.71 °C.
    EXPECT_EQ(user_.MainText(testing::kTemperatureLabel), DisplayText(HeatedRoomAfter(2000)));
    // 23.71 °C: the gauge rounds to the nearest degree, not down.
    EXPECT_EQ(user_.OnMain<ThermometerGauge>(testing::kGauge).value(), 24);
}

// One run mode: the name labels the test, and radioButton is the control the test clicks in the
// options window.
struct RunModeCase {
    const char* name;
    const char* radioButton;
};

// GoogleTest finds PrintTo by the namespace of its argument, so it must stay in the same namespace
// as the struct. It makes a failing row show its name.
void PrintTo(const RunModeCase& c, std::ostream* os) {
    *os << c.name;
}

class ManualPace : public MainWindowTest, public ::testing::WithParamInterface<RunModeCase> {};

TEST_P(ManualPace, EachSimulerStepsAtOnceEvenPastTheCalculationCount) {
    user_.OpenOptions();
    // Three is fewer than the five presses below, so a calculation count that still applied at the
    // manual pace would hold the time at 30 instead of letting it reach 50.
    user_.EnterValue(Parameter::CalculationCount, QStringLiteral("3"));
    ASSERT_EQ(user_.State().CalculationCount, 3);
    ClickChoice(user_.OnOptions<QAbstractButton>(GetParam().radioButton));
    // Position 0 of the pace slider is the manual pace. It is set after the run mode, so that the
    // test checks the manual pace with either mode already chosen.
    user_.SlidePaceTo(0);
    EXPECT_FALSE(user_.OnMain(testing::kStopButton).isVisible())
        << "nothing to stop at the manual pace";

    // Each press makes exactly one step without the timer: 10, 20, 30, and then 40 and 50, past
    // the count of 3.
    for (int press = 1; press <= 5; ++press) {
        user_.Simulate();
        EXPECT_EQ(user_.State().ElapsedTime, 10 * press);
        EXPECT_FALSE(user_.Timer().isActive());
    }
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("50"));
    // Heater off: the room cools from 16 °C towards the 0 °C outside.
    EXPECT_EQ(user_.MainText(testing::kTemperatureLabel), DisplayText(16 * std::exp(-50.0 / 2500)));
}

// Both run modes must behave alike at the manual pace, so the same test body serves the two.
INSTANTIATE_TEST_SUITE_P(RunModes, ManualPace,
                         ::testing::Values(RunModeCase{"FixedCount", testing::kFixedCountChoice},
                                           RunModeCase{"Continuous", testing::kContinuousChoice}),
                         testing::CaseName());

TEST_F(MainWindowTest, StopHoldsTheRunAndSimulerResumesIt) {
    user_.OpenOptions();
    user_.ChooseContinuous();
    // The reference is taken once and used after the ticks. "Stop" is shown here because a
    // continuous run has no end of its own.
    auto& stop = user_.OnMain<QPushButton>(testing::kStopButton);
    ASSERT_TRUE(stop.isVisible());

    user_.Simulate();
    // Three is the ceiling here, not the end of the run: the count comes back as 3 with the timer
    // still going, at 30 s.
    ASSERT_EQ(user_.TickUntilStopped(3), 3);
    // Kept so that the temperature after resuming can be compared bit for bit; nothing should have
    // computed it anew in between.
    const double heldTemperature = user_.State().InteriorTemperature;
    Click(stop);
    EXPECT_FALSE(user_.Timer().isActive());
    // With the timer off there is no tick to deliver, so Tick() refuses and the time stays at 30.
    EXPECT_FALSE(user_.Tick());
    EXPECT_EQ(user_.State().ElapsedTime, 30);

    // Resuming must neither step at once nor begin again: time and temperature stay as held until
    // the next tick brings 40 s.
    user_.Simulate();
    EXPECT_EQ(user_.State().ElapsedTime, 30);
    EXPECT_EQ(user_.State().InteriorTemperature, heldTemperature);
    ASSERT_TRUE(user_.Tick());
    EXPECT_EQ(user_.State().ElapsedTime, 40);
    // Heater off: the room cools towards 0 °C from where it stood, as if never stopped.
    EXPECT_DOUBLE_EQ(user_.State().InteriorTemperature, 16 * std::exp(-40.0 / 2500));
}

// Switches on and off again without any run, so the lamp can only be following the switch, not a
// simulation step.
TEST_F(MainWindowTest, TheHeaterSwitchLightsTheLampAtOnceWithoutAStep) {
    auto& lamp = user_.OnMain<Lamp>(testing::kHeatingLamp);
    auto& power = user_.OnMain<PowerButton>(testing::kHeaterSwitch);
    user_.SwitchHeater();
    EXPECT_TRUE(power.isActive());
    EXPECT_TRUE(lamp.isActive());
    // HeaterEnabled is a number, 1.0 for on and 0.0 for off, and not a bool.
    EXPECT_EQ(user_.State().HeaterEnabled, 1.0);
    // No sample and an unchanged time text show that the switch did not make a step to light the
    // lamp.
    EXPECT_EQ(user_.State().SampleCount, 0);
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("0"));

    user_.SwitchHeater();
    EXPECT_FALSE(power.isActive());
    EXPECT_FALSE(lamp.isActive());
    EXPECT_EQ(user_.State().HeaterEnabled, 0.0);
}

// One side of the thermostat: the key that places the set-point, then the lamp and the heater
// power in watts after the first step.
struct ThermostatCase {
    const char* name;
    Qt::Key key;  // moves the set-point from 20 °C to one end
    bool lampAfterStep;
    double powerAfterStep;
};

void PrintTo(const ThermostatCase& c, std::ostream* os) {
    *os << c.name;
}

class BimetalThermostat : public MainWindowTest,
                          public ::testing::WithParamInterface<ThermostatCase> {};

TEST_P(BimetalThermostat, TheFirstStepSetsTheLampFromTheRoomAgainstTheSetPoint) {
    user_.OpenOptions();
    // The mode comes first, because the set-point bar is hidden in open loop and Type refuses a
    // hidden control.
    user_.ChooseMode(kBimetal);
    ASSERT_NO_FATAL_FAILURE(Type(user_.OnMain(testing::kSetPointBar), {GetParam().key}));
    user_.SwitchHeater();
    // Before a step the lamp lights in both cases, even where the room is already warmer than the
    // set-point. This makes the later dark lamp a change brought about by the step.
    ASSERT_TRUE(user_.OnMain<Lamp>(testing::kHeatingLamp).isActive());

    user_.Simulate();
    ASSERT_TRUE(user_.Tick());
    // A two-position thermostat gives the full 1200 W or nothing, so the power is compared
    // exactly.
    EXPECT_EQ(user_.State().HeaterPower, GetParam().powerAfterStep);
    EXPECT_EQ(user_.OnMain<Lamp>(testing::kHeatingLamp).isActive(), GetParam().lampAfterStep);
    // The switch is the user's: the thermostat never turns it off.
    EXPECT_TRUE(user_.OnMain<PowerButton>(testing::kHeaterSwitch).isActive());
}

// The room starts at 16 °C. Key_End puts the set-point at 30, above the room, and the heater gives
// 1200 W; Key_Home puts it at 5, below the room, and the power is cut to 0.
INSTANTIATE_TEST_SUITE_P(
    Rooms, BimetalThermostat,
    ::testing::Values(ThermostatCase{"ColderThanTheSetPointHeats", Qt::Key_End, true, 1200},
                      ThermostatCase{"WarmerThanTheSetPointCutsTheHeater", Qt::Key_Home, false, 0}),
    testing::CaseName());

TEST_F(MainWindowTest, ClicksOnTheWindowVisitEveryOpeningAndCloseIt) {
    auto& picture = user_.OnMain<PictureSwitcher>(testing::kWindowPicture);
    // The opening expected after each click, in click order: positions 1 to 4 and then position 0,
    // the closed window.
    const double openings[] = {0.1, 0.35, 0.45, 0.9, 0.0};
    int position = 0;
    for (const double opening : openings) {
        // Follows the window's own cycle: 1, 2, 3, 4, then (4 + 1) % 5 = 0, so the fifth click
        // closes it.
        position = (position + 1) % 5;
        Click(picture);
        EXPECT_EQ(user_.State().WindowPosition, position);
        // State and picture are both checked at each click, since the simulation uses the opening
        // while the user sees the picture.
        EXPECT_EQ(user_.State().WindowOpening, opening);
        EXPECT_EQ(picture.index(), position);
    }
}

// One mode that has a thermostat; item is the control the test clicks in the options window to
// choose it.
struct ModeCase {
    const char* name;
    const char* item;
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class Thermostat : public MainWindowTest, public ::testing::WithParamInterface<ModeCase> {
  protected:
    // The set-point is held in three places: the bar, the state and the figure. Each is checked
    // after every move, and with EXPECT, so that a failure shows which of them was left behind.
    void ExpectSetPoint(int expected) {
        EXPECT_EQ(user_.OnMain<TrackBar>(testing::kSetPointBar).position(), expected);
        EXPECT_EQ(user_.State().SetPoint, expected);
        EXPECT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), expected);
    }
};

TEST_P(Thermostat, TheTrackBarSetsTheSetPointAndItsFigure) {
    user_.OpenOptions();
    ClickChoice(user_.OnOptions<QAbstractButton>(GetParam().item));
    auto& bar = user_.OnMain<TrackBar>(testing::kSetPointBar);
    EXPECT_TRUE(user_.OnMain(testing::kSetPointFigure).isVisible());
    EXPECT_TRUE(user_.OnMain(testing::kThermostatLabel).isVisible());

    // From the starting set-point of 20, one key up gives 21, two keys down give 19, and End and
    // Home go to the limits, 30 and 5.
    ASSERT_NO_FATAL_FAILURE(Type(bar, {Qt::Key_Up}));
    ExpectSetPoint(21);
    ASSERT_NO_FATAL_FAILURE(Type(bar, {Qt::Key_Down, Qt::Key_Down}));
    ExpectSetPoint(19);
    ASSERT_NO_FATAL_FAILURE(Type(bar, {Qt::Key_End}));
    ExpectSetPoint(30);
    ASSERT_NO_FATAL_FAILURE(Type(bar, {Qt::Key_Home}));
    ExpectSetPoint(5);

    // A click on the track's top end takes the thumb there.
    QTest::mouseClick(&bar, Qt::LeftButton, {},
                      QPoint(bar.width() / 2, PixelOfValue(bar.ThumbTrack(), 30)));
    // Home had left the thumb at 5, the opposite end, so 30 can only come from the click.
    ExpectSetPoint(30);
}

// Open loop is left out, as it shows no thermostat to move.
INSTANTIATE_TEST_SUITE_P(RegulatedModes, Thermostat,
                         ::testing::Values(ModeCase{"Bimetal", testing::kBimetalChoice},
                                           ModeCase{"Proportional", testing::kProportionalChoice}),
                         testing::CaseName());

TEST_F(MainWindowTest, ResetPutsTheRoomBackAndStopsTheRun) {
    user_.OpenOptions();
    user_.ChooseMode(kBimetal);
    // Each typed value differs from the one expected after "Reset", such as 4000 against 1500 or 5
    // against 0, so a parameter that is not put back cannot pass unnoticed.
    const std::pair<Parameter, const char*> entries[] = {
        {Parameter::TimeConstant, "4000"}, {Parameter::ExteriorTemperature, "5"},
        {Parameter::MaxPower, "1000"},     {Parameter::StartingTemperature, "20"},
        {Parameter::TimeStep, "5"},        {Parameter::ThermalResistance, "0.5"}};
    for (const auto& [parameter, text] : entries) {
        user_.EnterValue(parameter, QString::fromLatin1(text));
    }
    // Proves that the entries were taken. The room is at 20 before any run, so the starting
    // temperature acts on it as soon as it is entered.
    ASSERT_EQ(user_.State().TimeConstant, 4000);
    ASSERT_EQ(user_.State().InteriorTemperature, 20);
    // The set-point moved away from 20, so that "Reset" has it to bring back.
    ASSERT_NO_FATAL_FAILURE(Type(user_.OnMain(testing::kSetPointBar), {Qt::Key_End}));
    ASSERT_EQ(user_.State().SetPoint, 30);
    ASSERT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 30);
    // Heater, window and run are all moved off their starting state, so that "Reset" has something
    // to undo in each.
    user_.SwitchHeater();
    user_.OpenWindowFurther();
    user_.OpenWindowFurther();
    user_.Simulate();
    ASSERT_EQ(user_.TickUntilStopped(3), 3);
    // The run must still be going here; otherwise the stopped timer checked after "Reset" would
    // prove nothing.
    ASSERT_TRUE(user_.Timer().isActive());

    user_.Reset();

    EXPECT_FALSE(user_.State().SimulationRunning);
    EXPECT_FALSE(user_.Timer().isActive());
    // 1500 s, and not the 2500 s that the open-loop tests above run with.
    EXPECT_EQ(user_.State().TimeConstant, 1500);
    EXPECT_EQ(user_.State().ElapsedTime, 0);
    EXPECT_EQ(user_.OnMain<PictureSwitcher>(testing::kWindowPicture).index(), 0);
    EXPECT_EQ(user_.State().WindowOpening, 0);
    EXPECT_EQ(user_.MainText(testing::kTimeLabel), QStringLiteral("0"));
    // The room returns to 16 and not to the typed 20: the starting temperature itself was put
    // back.
    EXPECT_EQ(user_.MainText(testing::kTemperatureLabel), QStringLiteral("16"));
    EXPECT_EQ(user_.OnMain<ThermometerGauge>(testing::kGauge).value(), 16);
    EXPECT_EQ(user_.OnMain<NeedleMeter>(testing::kPowerMeter).position(), 0);
    EXPECT_FALSE(user_.OnMain<PowerButton>(testing::kHeaterSwitch).isActive());
    EXPECT_FALSE(user_.OnMain<Lamp>(testing::kHeatingLamp).isActive());
    EXPECT_EQ(user_.State().HeaterEnabled, 0.0);
    EXPECT_EQ(user_.OnMain<TrackBar>(testing::kSetPointBar).position(), 20);
    EXPECT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 20);
    EXPECT_EQ(user_.State().SetPoint, 20);

    // The options boxes must follow too, in the program's own number form: 1500 is written "
    // 1.5E3", with a blank in the place of the sign, and 0.025 loses its leading zero.
    EXPECT_EQ(user_.OptionsText(testing::ValueBox(Parameter::TimeConstant)),
              QStringLiteral(" 1.5E3"));
    EXPECT_EQ(user_.OptionsText(testing::ValueBox(Parameter::ExteriorTemperature)),
              QStringLiteral("0"));
    EXPECT_EQ(user_.OptionsText(testing::ValueBox(Parameter::ThermalResistance)),
              QStringLiteral(".025"));
    EXPECT_EQ(user_.OptionsText(testing::ValueBox(Parameter::MaxPower)), QStringLiteral(" 1.2E3"));
    EXPECT_EQ(user_.OptionsText(testing::ValueBox(Parameter::TimeStep)), QStringLiteral("10"));
    EXPECT_EQ(user_.OptionsText(testing::ValueBox(Parameter::StartingTemperature)),
              QStringLiteral("16"));

    // A new run starts from the beginning, with the tick.
    user_.Simulate();
    ASSERT_TRUE(user_.Tick());
    // 10 checks two things at once: the time restarted from 0, and the step is 10 s again rather
    // than the typed 5.
    EXPECT_EQ(user_.State().ElapsedTime, 10);
}

// One rounding case: the keys that set the gain, then the gain, the power in watts and the whole
// percentage the meter must show.
struct MeterCase {
    const char* name;
    std::vector<Qt::Key> gainKeys;  // from the proportional mode's gain of 5, a tenth a step
    double expectedGain;
    double expectedPower;
    int expectedPercent;
};

void PrintTo(const MeterCase& c, std::ostream* os) {
    *os << c.name;
}

class PowerMeter : public MainWindowTest, public ::testing::WithParamInterface<MeterCase> {};

// The proportional mode's open-loop command is gain × set-point × 20 / (resistance × 120000) of
// the maximum power: with 0.02 °C/W and a set-point of 15 °C, a gain of 1 asks for exactly 12.5 %
// and a gain of 3 for exactly 37.5 %.
TEST_P(PowerMeter, AnExactHalfPercentGoesToTheEvenOne) {
    user_.OpenOptions();
    user_.ChooseMode(kProportional);
    // Opening the loop takes the room temperature out of the command, so the percentage depends
    // only on the values set here.
    user_.ToggleLoop();
    ASSERT_FALSE(user_.State().LoopClosed);
    // Gives a divisor of 0.02 × 120000 = 2400. With the set-point at 15, a gain of 1 gives 300 /
    // 2400 = 0.125, and a gain of 3 gives 900 / 2400 = 0.375.
    user_.EnterValue(Parameter::ThermalResistance, QStringLiteral("0.02"));
    ASSERT_NO_FATAL_FAILURE(Type(user_.OnOptions(testing::kGainSlider), GetParam().gainKeys));
    // Each Page Down takes a whole unit off the gain, ten of its steps: four lead from 5 to 1, two
    // from 5 to 3. The value must be exact, or the percentage would miss the half.
    ASSERT_EQ(user_.State().ProportionalGain, GetParam().expectedGain);
    // Home goes to 5, and five Page Up of 2 degrees each reach 15. Starting from an end makes the
    // result independent of where the bar stood.
    ASSERT_NO_FATAL_FAILURE(Type(user_.OnMain(testing::kSetPointBar),
                                 {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp,
                                  Qt::Key_PageUp, Qt::Key_PageUp}));
    ASSERT_EQ(user_.State().SetPoint, 15);
    user_.SwitchHeater();

    user_.Simulate();
    ASSERT_TRUE(user_.Tick());
    // 12.5 % of 1200 W is 150 and 37.5 % is 450. Asserted first, so that a wrong power is not
    // mistaken for a rounding error of the meter.
    ASSERT_EQ(user_.State().HeaterPower, GetParam().expectedPower);
    EXPECT_EQ(user_.OnMain<NeedleMeter>(testing::kPowerMeter).position(),
              GetParam().expectedPercent);
}

// Two cases are needed to pin the rule: always rounding a half up would turn 12.5 into 13, and
// always rounding it down would turn 37.5 into 37. Only rounding to even gives 12 and 38.
INSTANTIATE_TEST_SUITE_P(HalfPercents, PowerMeter,
                         ::testing::Values(MeterCase{"TwelveAndAHalfShowsTwelve",
                                                     {Qt::Key_PageDown, Qt::Key_PageDown,
                                                      Qt::Key_PageDown, Qt::Key_PageDown},
                                                     1,
                                                     150,
                                                     12},
                                           MeterCase{"ThirtySevenAndAHalfShowsThirtyEight",
                                                     {Qt::Key_PageDown, Qt::Key_PageDown},
                                                     3,
                                                     450,
                                                     38}),
                         testing::CaseName());

TEST_F(MainWindowTest, OptionsOpensTheOptionsWindowBesideTheMainOne) {
    user_.OpenOptions();
    EXPECT_TRUE(user_.Options().isVisible());
    // A modal options window would block the main one; this and the missing active modal widget
    // below rule that out.
    EXPECT_EQ(user_.Options().windowModality(), Qt::NonModal);
    EXPECT_TRUE(user_.Main().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The main window still answers while the options are open.
    user_.SwitchHeater();
    EXPECT_TRUE(user_.OnMain<Lamp>(testing::kHeatingLamp).isActive());
}

// No window is kept above another: on Windows an owned window stays above its owner and on X11
// the window manager keeps a transient one above its parent, so the main window, clicked, could
// never come back over the graph window that covers its "Reset" and "Quitter".
TEST_F(MainWindowTest, EachWindowStandsOnItsOwnSoAClickRaisesIt) {
    user_.OpenOptions();
    user_.ToggleGraphs();
    for (QWidget* window :
         {static_cast<QWidget*>(&user_.Options()), static_cast<QWidget*>(&user_.Graph())}) {
        ASSERT_TRUE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_EQ(window->windowHandle()->transientParent(), nullptr)
            << window->objectName().toStdString();
        EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            << window->objectName().toStdString();
    }
}

// One way of closing, held as a function on the main window so that a single test body serves a
// button click and a window-system request.
struct CloseCase {
    const char* name;
    std::function<void(MainWindow&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

class Closing : public MainWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(Closing, EndsTheProgramWithEveryWindow) {
    user_.OpenOptions();
    // Opens a third window, so that the test shows closing the main one takes both others with it.
    user_.ToggleGraphs();
    ASSERT_TRUE(user_.Graph().isVisible());
    // Starts a run as well, so the timer must be stopped by the closing and not merely be idle.
    user_.Simulate();

    GetParam().close(user_.Main());

    // No window left on screen: the program ends with the last one.
    EXPECT_EQ(ShownWindows(), QWidgetList{});
    EXPECT_FALSE(user_.Timer().isActive());
}

// windowHandle() is null until a widget has a native window. The main window is on screen by then,
// so the close-box case can use it.
INSTANTIATE_TEST_SUITE_P(
    Ways, Closing,
    ::testing::Values(CloseCase{"Quitter",
                                [](MainWindow& w) { Click(Control(w, testing::kQuitButton)); }},
                      // As the window system's close box asks it.
                      CloseCase{"CloseBox", [](MainWindow& w) { w.windowHandle()->close(); }}),
    testing::CaseName());

}  // namespace
}  // namespace caloriva
