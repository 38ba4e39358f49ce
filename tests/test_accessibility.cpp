// What a screen reader learns of the three windows through Qt's accessibility interfaces: every
// control the keyboard reaches and every read-out has a name, the role Qt reports for it and its
// value; the values follow every step of the run and every change the user makes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMetaEnum>
#include <QSet>
#include <QSignalSpy>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "case_name.h"
#include "engine/simulation_state.h"
#include "tests/program_test.h"
#include "tests/user_actions.h"
#include "ui/instruments/accessible_value.h"
#include "ui/instruments/needle_meter.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/thermometer_gauge.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

using testing::Click;
using testing::Control;
using testing::Window;

// Throws instead of returning null, so callers can chain straight onto the result; GoogleTest
// turns the exception into a failure that names the widget. The interface belongs to Qt's
// accessibility cache, so callers must not delete it.
QAccessibleInterface& Accessible(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible == nullptr) {
        throw std::runtime_error("no accessible interface for " +
                                 widget.objectName().toStdString());
    }
    return *accessible;
}

// What is spoken as the control's value: its description when it has one (the read-outs), else
// a slider's current value, else a check box's or radio button's state; nothing for a push
// button. Leading blanks (the options show " 1.2E3") are not heard.
QString SpokenValue(QWidget& widget) {
    QAccessibleInterface& accessible = Accessible(widget);
    // The description is asked first because some controls have both a description and a value or
    // a state. The pace switch has the role of a slider, yet it is expected to say "un calcul
    // toutes les 100 ms", not a number; the heater switch is a check box and says "éteint" rather
    // than "unchecked".
    const QString description = accessible.text(QAccessible::Description).trimmed();
    if (!description.isEmpty()) {
        return description;
    }
    if (accessible.valueInterface() != nullptr) {
        return accessible.valueInterface()->currentValue().toString();
    }
    // Qt sets checkable for check boxes and radio buttons but not for a plain push button, which
    // therefore falls through to the empty result.
    if (accessible.state().checkable) {
        return accessible.state().checked ? QStringLiteral("checked") : QStringLiteral("unchecked");
    }
    // A null QString compares equal to an empty one, so the push buttons' "" in the tables
    // matches.
    return {};
}

// Returns the raw description, without the trimming SpokenValue does, so a test that compares it
// exactly also fails on a stray blank.
QString Description(QWidget& widget) {
    return Accessible(widget).text(QAccessible::Description);
}

// Shared base of the fixtures below. GoogleTest builds a new fixture for each test, so a change
// made through user_ in one test does not carry over to the next.
class AccessibilityTest : public testing::ProgramTest {
  protected:
    // The proportional mode (gain slider, loop box, set-point), the continuous run at a timed
    // pace ("Stop") and the graphs, chosen with the mouse.
    void ShowEveryControl() {
        // The options window comes first because the mode choices, the continuous run and the
        // graphs box are all listed in it by kControls.
        user_.OpenOptions();
        user_.ChooseMode(kProportional);
        user_.ChooseContinuous();
        user_.ToggleGraphs();
        // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore
        // wrap the call in ASSERT_NO_FATAL_FAILURE, which stops them before they look at controls
        // that are not shown.
        ASSERT_TRUE(user_.OnMain(testing::kStopButton).isVisible());
        ASSERT_TRUE(user_.Graph().isVisible());
    }
};

// ---- Names, roles and values

struct ControlCase {
    // Printed by the stream operator below when a case fails.
    const char* name;
    Window window;
    // The widget's object name, which is also what the completeness test compares with. The table
    // keeps the bare pointer, so the string behind it has to outlive the table.
    const char* control;
    QAccessible::Role role;
    // UTF-8 text, to be converted with QString::fromUtf8; a Latin-1 conversion would break the
    // accented names.
    const char* accessibleName;
    const char* value;  // as SpokenValue gives it
};

// GoogleTest prints a failing parameter through this operator; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ControlCase& c) {
    return os << c.name;
}

// With every control shown, before the first step. The instruments' roles come from the kit's own
// interfaces: levels, an indicator, static text, a button and a graphic.
const std::vector<ControlCase> kControls{
    {"Thermometer", Window::Main, testing::kGauge, QAccessible::ProgressBar,
     "Temp\u00e9rature int\u00e9rieure", "16 \u00b0C"},
    {"ElapsedTime", Window::Main, testing::kTimeLabel, QAccessible::StaticText,
     "Temps \u00e9coul\u00e9", "0 s"},
    {"ExactTemperature", Window::Main, testing::kTemperatureLabel, QAccessible::StaticText,
     "Temp\u00e9rature exacte", "16 \u00b0C"},
    {"PowerMeter", Window::Main, testing::kPowerMeter, QAccessible::ProgressBar,
     "Puissance de chauffe", "0 %"},
    {"HeatingLamp", Window::Main, testing::kHeatingLamp, QAccessible::Indicator, "Chauffe",
     "\u00e9teint"},
    {"WindowPicture", Window::Main, testing::kWindowPicture, QAccessible::Button, "Fen\u00eatre",
     "ferm\u00e9e"},
    {"SetPointTrackBar", Window::Main, testing::kSetPointBar, QAccessible::Slider,
     "Consigne (\u00b0C)", "20"},
    {"SetPointFigure", Window::Main, testing::kSetPointFigure, QAccessible::StaticText,
     "Consigne affich\u00e9e", "20 \u00b0C"},
    {"Stop", Window::Main, testing::kStopButton, QAccessible::PushButton, "Stop", ""},
    {"PowerButton", Window::Main, testing::kHeaterSwitch, QAccessible::CheckBox, "Mise en chauffe",
     "\u00e9teint"},
    {"Simulate", Window::Main, testing::kSimulateButton, QAccessible::PushButton, "Simuler", ""},
    {"Reset", Window::Main, testing::kResetButton, QAccessible::PushButton, "Reset", ""},
    {"Options", Window::Main, testing::kOptionsButton, QAccessible::PushButton, "Options", ""},
    {"Quit", Window::Main, testing::kQuitButton, QAccessible::PushButton, "Quitter", ""},
    {"OpenLoop", Window::Options, testing::kOpenLoopChoice, QAccessible::RadioButton,
     "Boucle ouverte", "unchecked"},
    {"Bimetal", Window::Options, testing::kBimetalChoice, QAccessible::RadioButton, "Bilame",
     "unchecked"},
    {"Proportional", Window::Options, testing::kProportionalChoice, QAccessible::RadioButton,
     "Commande lin\u00e9aire", "checked"},
    {"GainBox", Window::Options, testing::kModeValue, QAccessible::StaticText, "Gain proportionnel",
     "5"},
    {"GainSlider", Window::Options, testing::kGainSlider, QAccessible::Slider, "Gain proportionnel",
     "5"},
    {"Loop", Window::Options, testing::kLoopBox, QAccessible::CheckBox, "Bouclage", "checked"},
    {"ExteriorTemperature", Window::Options, testing::ValueBox(Parameter::ExteriorTemperature),
     QAccessible::StaticText, "Temp\u00e9rature ext\u00e9rieure", "0 \u00b0C"},
    {"StartTemperature", Window::Options, testing::ValueBox(Parameter::StartingTemperature),
     QAccessible::StaticText, "Temp\u00e9rature int\u00e9rieure au d\u00e9part", "16 \u00b0C"},
    {"MaxPower", Window::Options, testing::ValueBox(Parameter::MaxPower), QAccessible::StaticText,
     "Puissance maxi du chauffage", "1.2E3 W"},
    {"TimeConstant", Window::Options, testing::ValueBox(Parameter::TimeConstant),
     QAccessible::StaticText, "Constante de temps pi\u00e8ce ferm\u00e9e", "2.5E3 s"},
    {"ThermalResistance", Window::Options, testing::ValueBox(Parameter::ThermalResistance),
     QAccessible::StaticText, "R\u00e9sistance thermique pi\u00e8ce ferm\u00e9e", ".025 \u00b0C/W"},
    {"WindowEffect", Window::Options, testing::ValueBox(Parameter::PerturbationPercent),
     QAccessible::StaticText, "Importance ouverture fen\u00eatre", "80 %"},
    {"TimeStep", Window::Options, testing::ValueBox(Parameter::TimeStep), QAccessible::StaticText,
     "Incr\u00e9ment du temps pour chaque calcul", "10 s"},
    {"FixedCount", Window::Options, testing::kFixedCountChoice, QAccessible::RadioButton,
     "Nombre fixe de calculs", "unchecked"},
    {"CalculationCount", Window::Options, testing::ValueBox(Parameter::CalculationCount),
     QAccessible::StaticText, "Nombre de calculs", "200"},
    {"Continuous", Window::Options, testing::kContinuousChoice, QAccessible::RadioButton,
     "D\u00e9filement continu", "checked"},
    {"Pace", Window::Options, testing::kPaceSwitch, QAccessible::Slider, "Cadence des calculs",
     "un calcul toutes les 100 ms"},
    {"Close", Window::Options, testing::kCloseOptionsButton, QAccessible::PushButton, "Fermer", ""},
    {"Graphs", Window::Options, testing::kGraphsBox, QAccessible::CheckBox, "GRAPHIQUES",
     "checked"},
    {"CopyPoints", Window::Graph, testing::kCopyPointsButton, QAccessible::PushButton,
     "Copier  points", ""},
    {"TemperatureCurve", Window::Graph, testing::kTemperatureCurveBox, QAccessible::CheckBox,
     "Temp", "checked"},
    {"PowerCurve", Window::Graph, testing::kPowerCurveBox, QAccessible::CheckBox, "Puiss",
     "unchecked"},
    {"SetPointCurve", Window::Graph, testing::kSetPointCurveBox, QAccessible::CheckBox, "Consigne",
     "unchecked"},
    {"PerturbationCurve", Window::Graph, testing::kPerturbationCurveBox, QAccessible::CheckBox,
     "Perturbation", "unchecked"},
    {"Graph", Window::Graph, testing::kGraphImage, QAccessible::Graphic, "Graphique",
     "aucun point enregistr\u00e9"},
};

// Runs the test body once for each row of kControls, on top of the shared fixture.
class ControlAccessibilityTest : public AccessibilityTest,
                                 public ::testing::WithParamInterface<ControlCase> {};

// The words a read-out is spoken with follow its value and its unit in any order: a new unit
// replaces the old one after the same value.
TEST(AccessibleValueTest, ValueAndUnitChangeApart) {
    // One label serves the whole sequence, so each entry starts from the value and unit the
    // earlier ones left behind. Reordering the entries changes what has to be expected.
    QLabel readOut;
    struct Change {
        const char* value;  // null: the unit changes
        const char* unit;
        const char* spoken;
    };
    // The unit outlives an empty value. After "-3 K" the value "" is spoken as nothing, and
    // setting the unit to "s" still says nothing; then the value "12" brings out "12 s", with the
    // unit given while there was no value. An empty unit finally leaves "12" without a trailing
    // blank.
    const std::vector<Change> changes{
        {" 21.5", nullptr, "21.5"}, {nullptr, "\u00b0C", "21.5 \u00b0C"},
        {nullptr, "K", "21.5 K"},   {"-3", nullptr, "-3 K"},
        {"", nullptr, ""},          {nullptr, "s", ""},
        {"12", nullptr, "12 s"},    {nullptr, "", "12"},
    };
    for (const Change& change : changes) {
        // Exactly one of the two pointers is set in each entry. The failure message makes the same
        // choice, so it shows the string that was just applied.
        if (change.value != nullptr) {
            SetAccessibleValue(readOut, QString::fromUtf8(change.value));
        } else {
            SetAccessibleUnit(readOut, QString::fromUtf8(change.unit));
        }
        EXPECT_EQ(readOut.accessibleDescription(), QString::fromUtf8(change.spoken))
            << (change.value != nullptr ? change.value : change.unit);
    }
}

// The table holds the state ShowEveryControl produces, not the one the program starts in: that is
// why "Proportional", "Continuous" and "Graphs" are expected to be checked. A new row has to give
// its value in that state.
TEST_P(ControlAccessibilityTest, HasItsNameRoleAndValue) {
    const ControlCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    QWidget& control = Control(user_.WindowOf(c.window), c.control);
    // Stops here if the row names a control that is hidden in this state, since its name and value
    // would then say nothing about what the user meets.
    ASSERT_TRUE(control.isVisible());
    QAccessibleInterface& accessible = Accessible(control);
    EXPECT_EQ(accessible.text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    EXPECT_EQ(accessible.role(), c.role);
    EXPECT_EQ(SpokenValue(control), QString::fromUtf8(c.value));
}

// A row added to kControls becomes a test of its own without any change here.
INSTANTIATE_TEST_SUITE_P(Windows, ControlAccessibilityTest, ::testing::ValuesIn(kControls),
                         testing::CaseName());

// The page's accessibility test (tests/web/test_page_accessibility.mjs) looks for these names,
// roles and values in the browser's tree: its table, tests/web/accessible_controls.json, is this
// one, [name, role, value] per control, in the same order.
TEST(PageAccessibilityTableTest, IsTheDesktops) {
    QFile file(QStringLiteral(CALORIVA_WEB_TESTS "/accessible_controls.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonArray rows = QJsonDocument::fromJson(file.readAll()).array();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(kControls.size()));
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const ControlCase& c = kControls[i];
        SCOPED_TRACE(c.name);
        const QJsonArray row = rows[static_cast<qsizetype>(i)].toArray();
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0].toString(), QString::fromUtf8(c.accessibleName));
        EXPECT_EQ(roles.keyToValue(row[1].toString().toLatin1().constData()), c.role);
        EXPECT_EQ(row[2].toString(), QString::fromUtf8(c.value));
    }
}

// The expected name is read from the window title instead of being written out, so a changed title
// needs no change here as long as the accessible name follows it.
TEST_F(AccessibilityTest, TheThreeWindowsAreWindows) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    for (Window window : {Window::Main, Window::Options, Window::Graph}) {
        QWidget& shown = user_.WindowOf(window);
        EXPECT_EQ(Accessible(shown).role(), QAccessible::Window)
            << shown.objectName().toStdString();
        EXPECT_EQ(Accessible(shown).text(QAccessible::Name), shown.windowTitle());
    }
}

// A control added later without a name, or left out of the table, is caught here.
TEST_F(AccessibilityTest, EveryFocusableControlAndEveryReadOutIsInTheTable) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    for (Window window : {Window::Main, Window::Options, Window::Graph}) {
        // Collected anew for each window: a control listed under another window does not count for
        // this one.
        QSet<QString> listed;
        for (const ControlCase& c : kControls) {
            if (c.window == window) {
                listed.insert(QString::fromUtf8(c.control));
            }
        }
        QWidget& shown = user_.WindowOf(window);
        // The search is recursive, so controls nested in panels or group boxes are found as well,
        // including widgets that are currently hidden.
        for (QWidget* widget : shown.findChildren<QWidget*>()) {
            // Hidden controls, such as those of a mode that is not chosen, are left out of the
            // focus condition because the keyboard cannot reach them.
            const bool focusable = widget->isVisible() && widget->focusPolicy() != Qt::NoFocus;
            // A non-empty description is what marks a read-out. Visibility plays no part here, so
            // even a hidden widget with a description has to be in the table.
            const bool readOut = !Accessible(*widget).text(QAccessible::Description).isEmpty();
            if (focusable || readOut) {
                // Only this direction is checked here, from the widgets to the table. The opposite
                // one, that each row matches a real control, is the work of
                // HasItsNameRoleAndValue.
                EXPECT_TRUE(listed.contains(widget->objectName()))
                    << shown.objectName().toStdString() << " "
                    << widget->objectName().toStdString();
                EXPECT_FALSE(Accessible(*widget).text(QAccessible::Name).isEmpty())
                    << widget->objectName().toStdString();
            }
        }
    }
}

// ---- Levels and the window picture's press

struct LevelCase {
    const char* name;
    const char* control;
    // The bounds are compared exactly with what the value interface reports, so they must be the
    // instrument's own scale ends and not rounded figures.
    double minimum;
    double maximum;
    const char* unit;
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
    return os << c.name;
}

// Adds the range and unit of one level instrument to the shared fixture.
class LevelAccessibilityTest : public AccessibilityTest,
                               public ::testing::WithParamInterface<LevelCase> {};

// After a step with the heater on, so that neither reading is still at its minimum.
TEST_P(LevelAccessibilityTest, ReportsItsRangeAndReadingWithTheSpokenText) {
    const LevelCase& c = GetParam();
    // The heater goes on before the run starts, so the one step taken below already has heating in
    // it.
    Click(user_.OnMain(testing::kHeaterSwitch));
    Click(user_.OnMain(testing::kSimulateButton));
    // The readings below are those of a completed step, so the test stops if Tick reports that
    // none was made.
    ASSERT_TRUE(user_.Tick());
    QAccessibleInterface& accessible = Accessible(user_.OnMain(c.control));
    QAccessibleValueInterface* level = accessible.valueInterface();
    // Must be an ASSERT: the lines below dereference the pointer.
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->minimumValue().toDouble(), c.minimum);
    EXPECT_EQ(level->maximumValue().toDouble(), c.maximum);
    const double reading = level->currentValue().toDouble();
    // The power meter reads 0 %, its minimum, before the first step, so a meter that did not move
    // would fail here.
    EXPECT_GT(reading, c.minimum);
    // QString::number gives six significant digits, so the spoken text has to round the same way:
    // a reading of 16.123456 would be expected as "16.1235", followed by a blank and the unit.
    EXPECT_EQ(accessible.text(QAccessible::Value),
              QString::number(reading) + QLatin1Char(' ') + QString::fromUtf8(c.unit));
    // Screen readers differ in which of the two texts they read out, so both must say the same.
    EXPECT_EQ(accessible.text(QAccessible::Value), accessible.text(QAccessible::Description));
    // Marks the level as a reading, so a screen reader does not present it as something the user
    // can set.
    EXPECT_TRUE(accessible.state().readOnly);
}

INSTANTIATE_TEST_SUITE_P(
    ReadOuts, LevelAccessibilityTest,
    ::testing::Values(LevelCase{"Thermometer", testing::kGauge, -5, 40, "\u00b0C"},
                      LevelCase{"PowerMeter", testing::kPowerMeter, 0, 100, "%"}),
    testing::CaseName());

// The two ways a user opens the window: the mouse, and a screen reader's press action.
struct OpeningCase {
    const char* name;
    // Performs one press on the picture it is given; the test calls it again for each step.
    std::function<void(QWidget&)> open;
};

std::ostream& operator<<(std::ostream& os, const OpeningCase& c) {
    return os << c.name;
}

// Runs the same round of openings once for each way of pressing.
class WindowOpeningTest : public AccessibilityTest,
                          public ::testing::WithParamInterface<OpeningCase> {};

// Round every opening and back to closed: each press is one click, through the same signal, so
// the room and the picture follow alike.
TEST_P(WindowOpeningTest, OpensOneStepAtATime) {
    // Fetched with its own type because the test needs the clicked signal and index(), which a
    // plain QWidget does not have.
    auto& picture = user_.OnMain<PictureSwitcher>(testing::kWindowPicture);
    // Attached before the first press and not cleared between presses, so its count must equal the
    // number of presses so far.
    const QSignalSpy clicks(&picture, &PictureSwitcher::clicked);
    // In the order they are heard. The picture starts closed, so the first press already gives 10
    // % and "fermée" comes last.
    const std::vector<const char*> spoken{"ouverte \u00e0 10 %", "ouverte \u00e0 35 %",
                                          "ouverte \u00e0 45 %", "ouverte \u00e0 90 %",
                                          "ferm\u00e9e"};
    for (std::size_t step = 1; step <= spoken.size(); ++step) {
        GetParam().open(picture);
        // The position after this press, counted from 0 for closed. With five openings, steps 1 to
        // 4 give positions 1 to 4 and step 5 wraps round to 0, where "fermée" is expected.
        const std::size_t position = step % kWindowOpenings.size();
        // An action that emitted the signal twice, or moved the picture without emitting it, would
        // fail here even if the picture ended up in the right position.
        EXPECT_EQ(clicks.count(), static_cast<qsizetype>(step));
        EXPECT_EQ(user_.State().WindowPosition, static_cast<std::int32_t>(position))
            << "step " << step;
        EXPECT_EQ(user_.State().WindowOpening, kWindowOpenings.at(position)) << "step " << step;
        EXPECT_EQ(picture.index(), user_.State().WindowPosition) << "step " << step;
        EXPECT_EQ(Description(picture), QString::fromUtf8(spoken.at(step - 1))) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WindowOpeningTest,
    ::testing::Values(OpeningCase{"Click", [](QWidget& picture) { Click(picture); }},
                      OpeningCase{"PressAction",
                                  [](QWidget& picture) {
                                      QAccessibleActionInterface* actions =
                                          Accessible(picture).actionInterface();
                                      // The ASSERT macros need a function that returns void, which
                                      // this lambda does. A failure leaves only the lambda, so no
                                      // press is made and the click count in the test fails too.
                                      // Below, value(0) gives an empty string for an empty list
                                      // instead of reading out of range.
                                      ASSERT_NE(actions, nullptr);
                                      // The action a screen reader offers first.
                                      ASSERT_EQ(actions->actionNames().value(0),
                                                QAccessibleActionInterface::pressAction());
                                      actions->doAction(QAccessibleActionInterface::pressAction());
                                  }}),
    testing::CaseName());

// ---- Values kept current

TEST_F(AccessibilityTest, TheReadOutsFollowEveryStep) {
    // The options window opens first because it holds the graphs box. The heater is on before the
    // run begins, so power, lamp and temperature have something to report from the first step.
    user_.OpenOptions();
    user_.ToggleGraphs();
    user_.SwitchHeater();
    user_.Simulate();
    auto& time = user_.OnMain<QLabel>(testing::kTimeLabel);
    auto& temperature = user_.OnMain<QLabel>(testing::kTemperatureLabel);
    auto& gauge = user_.OnMain<ThermometerGauge>(testing::kGauge);
    auto& meter = user_.OnMain<NeedleMeter>(testing::kPowerMeter);
    // Taken before the first step, so that step too has to change the spoken temperature.
    QString previousTemperature = Description(temperature);
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(user_.Tick());
        // The time step is 10 s, as kControls lists it, so the three steps read 10, 20 and 30.
        const QString seconds = QString::number(step * 10);
        EXPECT_EQ(time.text(), seconds);
        EXPECT_EQ(Description(time), seconds + QStringLiteral(" s"));
        EXPECT_EQ(Description(temperature), temperature.text() + QStringLiteral(" \u00b0C"));
        // Guards against a label and a description that agree only because both stand still.
        EXPECT_NE(Description(temperature), previousTemperature) << "step " << step;
        previousTemperature = Description(temperature);
        EXPECT_EQ(Description(gauge), QString::number(gauge.value()) + QStringLiteral(" \u00b0C"));
        EXPECT_EQ(Description(meter), QString::number(meter.position()) + QStringLiteral(" %"));
        // The meter starts at "0 %"; a position other than 0 shows that the text just compared is
        // not the one from the start.
        EXPECT_NE(meter.position(), 0);
        EXPECT_EQ(Description(user_.OnMain(testing::kHeatingLamp)), QStringLiteral("allum\u00e9"));
        // The graph describes its latest point, as the engine recorded it.
        const Sample& latest = user_.State().SampleHistory.Slot(user_.State().SampleCount);
        // The four values go through a single arg() call, which replaces the markers in one pass,
        // so a substituted text is not itself searched for markers. Each figure is trimmed because
        // DisplayText may put a blank in front, as in " 1.2E3".
        EXPECT_EQ(
            Description(user_.OnGraph(testing::kGraphImage)),
            QStringLiteral("t = %1 s, temp\u00e9rature %2 \u00b0C, puissance %3 W, "
                           "consigne %4 \u00b0C")
                .arg(seconds, DisplayText(latest.Temperature).trimmed(),
                     DisplayText(latest.Power).trimmed(), DisplayText(latest.SetPoint).trimmed()));
    }
}

// One user action and what a single control must say afterwards. The cases differ from kControls
// in that each sets up only the state it needs.
struct ChangeCase {
    const char* name;
    // May contain ASSERT macros, as "ResetAfterARun" does, so it returns void and has to be run
    // under ASSERT_NO_FATAL_FAILURE.
    std::function<void(testing::User&)> act;
    Window window;
    const char* control;
    const char* accessibleName;
    const char* value;  // as SpokenValue gives it
};

std::ostream& operator<<(std::ostream& os, const ChangeCase& c) {
    return os << c.name;
}

// Joins the shared fixture, whose user_ is handed to the action, with one ChangeCase.
class ChangeAccessibilityTest : public AccessibilityTest,
                                public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeAccessibilityTest, TheValueFollowsTheUser) {
    const ChangeCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(c.act(user_));
    QWidget& control = Control(user_.WindowOf(c.window), c.control);
    // The name is checked along with the value because it can change too: the box kModeValue is
    // "Gain proportionnel" in one mode and "Hystérésis du thermostat" in another.
    EXPECT_EQ(Accessible(control).text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
    EXPECT_EQ(SpokenValue(control), QString::fromUtf8(c.value));
}

// Each expected value differs from the starting one, except after the reset, where returning to
// the starting value is the point. Keep this so when adding a case, or a control that does not
// follow the user would pass.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeAccessibilityTest,
    ::testing::Values(
        ChangeCase{"WindowOpened", [](testing::User& s) { s.OpenWindowFurther(); }, Window::Main,
                   testing::kWindowPicture, "Fen\u00eatre", "ouverte \u00e0 10 %"},
        ChangeCase{"WindowOpenedTwice",
                   [](testing::User& s) {
                       // Two presses move on by two openings, from closed through 10 % to 35 %.
                       s.OpenWindowFurther();
                       s.OpenWindowFurther();
                   },
                   Window::Main, testing::kWindowPicture, "Fen\u00eatre", "ouverte \u00e0 35 %"},
        ChangeCase{"HeaterOn", [](testing::User& s) { s.SwitchHeater(); }, Window::Main,
                   testing::kHeaterSwitch, "Mise en chauffe", "allum\u00e9"},
        ChangeCase{"LampWithTheHeater", [](testing::User& s) { s.SwitchHeater(); }, Window::Main,
                   testing::kHeatingLamp, "Chauffe", "allum\u00e9"},
        ChangeCase{"ResetAfterARun",
                   [](testing::User& s) {
                       // The run must really advance before the reset: without a completed step
                       // the time would still be "0 s", and the case would pass with a reset that
                       // does nothing.
                       s.SwitchHeater();
                       s.Simulate();
                       ASSERT_TRUE(s.Tick());
                       s.Reset();
                   },
                   Window::Main, testing::kTimeLabel, "Temps \u00e9coul\u00e9", "0 s"},
        ChangeCase{"SetPointRaised",
                   [](testing::User& s) {
                       s.OpenOptions();
                       // The key goes to the track bar while the expectation is on the separate
                       // figure, so the case covers the link between them: one step up from 20
                       // gives 21.
                       s.ChooseMode(kBimetal);
                       QTest::keyClick(&s.OnMain(testing::kSetPointBar), Qt::Key_Up);
                   },
                   Window::Main, testing::kSetPointFigure, "Consigne affich\u00e9e", "21 \u00b0C"},
        ChangeCase{"ExteriorTemperatureEntered",
                   [](testing::User& s) {
                       s.OpenOptions();
                       // Replaces the 0 °C listed in kControls; only the figure is entered, and
                       // the unit has to be added to the spoken text.
                       s.EnterValue(Parameter::ExteriorTemperature, QStringLiteral("5"));
                   },
                   Window::Options, testing::ValueBox(Parameter::ExteriorTemperature),
                   "Temp\u00e9rature ext\u00e9rieure", "5 \u00b0C"},
        ChangeCase{"HysteresisInTheBimetalMode",
                   [](testing::User& s) {
                       s.OpenOptions();
                       // The mode alone changes both name and text of the shared box. Here the
                       // expected text has no blank between figure and unit.
                       s.ChooseMode(kBimetal);
                   },
                   Window::Options, testing::kModeValue, "Hyst\u00e9r\u00e9sis du thermostat",
                   ".1\u00b0C"},
        ChangeCase{"GainRaised",
                   [](testing::User& s) {
                       s.OpenOptions();
                       s.ChooseMode(kProportional);
                       // One key step is worth 0.2, so the gain goes from 5 to 5.2, and the slider
                       // must speak the gain itself.
                       QTest::keyClick(&s.OnOptions(testing::kGainSlider), Qt::Key_Up);
                   },
                   Window::Options, testing::kGainSlider, "Gain proportionnel", "5.2"},
        ChangeCase{"GainBoxWithTheSlider",
                   [](testing::User& s) {
                       s.OpenOptions();
                       s.ChooseMode(kProportional);
                       // The same key press as in the case before, but the expectation is on the
                       // box, which has to follow the slider.
                       QTest::keyClick(&s.OnOptions(testing::kGainSlider), Qt::Key_Up);
                   },
                   Window::Options, testing::kModeValue, "Gain proportionnel", "5.2"},
        ChangeCase{"ManualPace",
                   [](testing::User& s) {
                       s.OpenOptions();
                       // Home jumps to the end of the switch that is spoken as a word, "manuel",
                       // instead of a delay.
                       QTest::keyClick(&s.OnOptions(testing::kPaceSwitch), Qt::Key_Home);
                   },
                   Window::Options, testing::kPaceSwitch, "Cadence des calculs", "manuel"},
        ChangeCase{"FastestPace",
                   [](testing::User& s) {
                       s.OpenOptions();
                       // One position to the left of the 100 ms setting is the 10 ms one.
                       QTest::keyClick(&s.OnOptions(testing::kPaceSwitch), Qt::Key_Left);
                   },
                   Window::Options, testing::kPaceSwitch, "Cadence des calculs",
                   "un calcul toutes les 10 ms"}),
    testing::CaseName());

}  // namespace
}  // namespace caloriva
