// The running program against bad entries and odd sequences: every parameter entry given texts
// that are not plain numbers, the graph window at extreme sizes, the time step and the number of
// calculations changed in the middle of a run with the graphs on, and an entry made while the
// timer keeps stepping under the open input box. After each, the program runs on, every parameter
// lies in its accepted range and every label shows the value in force.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/simulation_state.h"
#include "tests/program_test.h"
#include "tests/state_checks.h"
#include "tests/user_actions.h"
#include "ui/graph_image.h"
#include "ui/instruments/slide_switch.h"

namespace caloriva::testing {
namespace {

// The state's invariants, and the starting temperature in the range its box accepts.
void ExpectStateSound(const SimulationState& s) {
    EXPECT_EQ(StateFault(s), "");
    EXPECT_TRUE(-10 < s.InteriorTemperature && s.InteriorTemperature < 35);
}

struct BadText {
    const char* name;
    std::optional<QString> text;  // nullopt: the box is cancelled
    bool overflows;
};

const BadText kBadTexts[] = {
    {"Empty", QString(), false},
    {"Blanks", QStringLiteral("   "), false},
    {"LoneMinus", QStringLiteral("-"), false},
    {"LonePlus", QStringLiteral("+"), false},
    {"HugePositive", QStringLiteral("1e400"), true},
    {"HugeNegative", QStringLiteral("-1e400"), true},
    {"Tiny", QStringLiteral("1e-400"), false},
    {"TwoHundredDigits", QString(200, QLatin1Char('7')), false},
    {"Nan", QStringLiteral("nan"), false},
    {"Inf", QStringLiteral("inf"), false},
    {"Hexadecimal", QStringLiteral("0x10"), false},
    {"DecimalComma", QStringLiteral("1,5"), false},
    {"NonLatin", QStringLiteral("\u4e8c\u5341\u0663\u0665"), false},
    {"Cancelled", std::nullopt, false},
};

struct BadEntryCase {
    std::string name;
    const ValueBoxRule* entry;
    const BadText* text;
};

std::ostream& operator<<(std::ostream& os, const BadEntryCase& c) {
    return os << c.name;
}

std::vector<BadEntryCase> BadEntryCases() {
    std::vector<BadEntryCase> cases;
    for (const ValueBoxRule& entry : kValueBoxRules) {
        for (const BadText& text : kBadTexts) {
            cases.push_back(
                {std::string(ValueBox(entry.parameter)) + "_" + text.name, &entry, &text});
        }
    }
    return cases;
}

class BadEntryTest : public ProgramTest, public ::testing::WithParamInterface<BadEntryCase> {};

TEST_P(BadEntryTest, LeavesTheProgramSoundAndTheLabelTrue) {
    const BadEntryCase& c = GetParam();
    user_.OpenOptions();
    // The hysteresis is entered in the thermostat mode, where its value is on show.
    user_.ChooseMode(kBimetal);
    user_.SwitchHeater();
    const double before = c.entry->field(user_.State());

    const BoxesSeen seen = user_.ClickValueBox(c.entry->parameter, {c.text->text});

    ASSERT_EQ(seen.inputBoxes.size(), 1u);
    EXPECT_EQ(seen.messageBoxes.size(), c.text->overflows ? 1u : 0u);
    if (c.text->overflows) {
        EXPECT_EQ(c.entry->field(user_.State()), before) << "an overflowing number was stored";
    }
    ExpectStateSound(user_.State());
    const QString& shown = user_.OnOptions<QLabel>(ValueBox(c.entry->parameter)).text();
    // In the thermostat mode the hysteresis shows with its unit until it is entered again.
    EXPECT_TRUE(shown == c.entry->shown(user_.State()) ||
                shown == c.entry->shown(user_.State()) + QStringLiteral("\u00b0C"))
        << shown.toStdString();

    // The program carries on: a step runs with whatever is in force.
    QTest::keyClick(&user_.OnOptions(kPaceSwitch), Qt::Key_Home);
    user_.Simulate();
    EXPECT_EQ(user_.State().ElapsedTime, user_.State().TimeStep);
    EXPECT_TRUE(std::isfinite(user_.State().InteriorTemperature));
    ExpectStateSound(user_.State());
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, BadEntryTest, ::testing::ValuesIn(BadEntryCases()),
                         CaseName());

// A run with the graphs on, the four curves chosen, in continuous mode at the fastest pace.
class RunningWithGraphsTest : public ProgramTest {
  protected:
    void StartRun() {
        user_.OpenOptions();
        user_.ChooseMode(kBimetal);
        user_.SwitchHeater();
        user_.ToggleGraphs();
        for (const char* curve : {kPowerCurveBox, kSetPointCurveBox, kPerturbationCurveBox}) {
            ClickChoice(user_.OnGraph<QAbstractButton>(curve));
        }
        user_.ChooseContinuous();
        QTest::keyClick(&user_.OnOptions(kPaceSwitch), Qt::Key_Left);
        ASSERT_EQ(user_.OnOptions<SlideSwitch>(kPaceSwitch).offset(), 1);
        user_.Simulate();
        ASSERT_EQ(user_.Timer().interval(), 10);
    }

    // The exported table's number of data lines.
    qsizetype ExportedLines() {
        user_.CopyPoints();
        const QString table = QGuiApplication::clipboard()->text();
        return table.count(QStringLiteral("\r\n")) - 4;
    }

    const QImage& Picture() { return user_.OnGraph<GraphImage>(kGraphImage).image(); }
};

TEST_F(RunningWithGraphsTest, GraphKeepsDrawingAtTheSmallestAndAHugeWindow) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    struct Size {
        QSize window;
        QSize graph;
    };
    for (const Size& size : {Size{{1, 1}, {100, 100}}, Size{{4000, 3000}, {3960, 2900}},
                             Size{{474, 286}, {434, 186}}}) {
        user_.Graph().resize(size.window);
        ASSERT_TRUE(user_.Tick());
        EXPECT_EQ(Picture().size(), size.graph)
            << size.window.width() << "x" << size.window.height();
    }
}

TEST_F(RunningWithGraphsTest, TimeStepAndCountChangedMidRunInEveryOrder) {
    struct Change {
        Parameter parameter;
        const char* text;
    };
    // Lowering the count below the samples held, raising it past them, the step before and after
    // either, and the extremes the entries accept.
    const std::vector<std::vector<Change>> orders = {
        {{Parameter::CalculationCount, "3"}, {Parameter::TimeStep, "0.6"}},
        {{Parameter::TimeStep, "179"}, {Parameter::CalculationCount, "999"}},
        {{Parameter::CalculationCount, "999"}, {Parameter::CalculationCount, "3"}},
        {{Parameter::TimeStep, "20"}, {Parameter::TimeStep, "0.6"}},
        {{Parameter::CalculationCount, "50"},
         {Parameter::TimeStep, "5"},
         {Parameter::CalculationCount, "400"}},
    };
    ASSERT_NO_FATAL_FAILURE(StartRun());
    for (const auto& order : orders) {
        SCOPED_TRACE(ValueBox(order.front().parameter) + std::string(" first"));
        user_.Reset();
        user_.Simulate();
        for (int tick = 0; tick < 120; ++tick) {
            ASSERT_TRUE(user_.Tick());
        }
        for (const Change& change : order) {
            user_.EnterValue(change.parameter, QString::fromLatin1(change.text));
            EXPECT_EQ(ExportedLines(), user_.State().CalculationCount) << "before a step";
            for (int tick = 0; tick < 5; ++tick) {
                ASSERT_TRUE(user_.Tick()) << "the run stopped";
            }
            // A lowered count is caught up at the next step; a raised one fills step by step.
            EXPECT_TRUE(user_.State().SampleCount >= 1 &&
                        user_.State().SampleCount <= user_.State().CalculationCount);
            EXPECT_EQ(ExportedLines(), user_.State().CalculationCount) << "after steps";
            EXPECT_FALSE(Picture().isNull());
            ExpectStateSound(user_.State());
        }
    }
}

TEST_F(RunningWithGraphsTest, EntryMadeWhileTheTimerStepsUnderTheOpenBox) {
    ASSERT_NO_FATAL_FAILURE(StartRun());
    ASSERT_TRUE(user_.Tick());
    double timeWhenOpened = -1;
    double timeWhenAnswered = -1;
    // Steps go on while the box waits for the user; then the user types and confirms.
    const auto slowUser = [&](QWidget& /*box*/) {
        timeWhenOpened = user_.State().ElapsedTime;
        for (int tick = 0; tick < 3; ++tick) {
            user_.Tick();
        }
        timeWhenAnswered = user_.State().ElapsedTime;
    };
    const BoxesSeen seen =
        user_.ClickValueBox(Parameter::ExteriorTemperature, {QStringLiteral("12.5")}, slowUser);

    ASSERT_EQ(seen.inputBoxes.size(), 1U);
    EXPECT_TRUE(seen.messageBoxes.empty());
    EXPECT_EQ(timeWhenAnswered, timeWhenOpened + 3 * user_.State().TimeStep);
    EXPECT_EQ(user_.State().ExteriorTemperature, 12.5);
    EXPECT_EQ(user_.OnOptions<QLabel>(ValueBox(Parameter::ExteriorTemperature)).text(),
              QStringLiteral("12.5"));
    EXPECT_TRUE(user_.State().SimulationRunning);
    EXPECT_TRUE(user_.Timer().isActive());
    const double before = user_.State().ElapsedTime;
    ASSERT_TRUE(user_.Tick());
    EXPECT_EQ(user_.State().ElapsedTime, before + user_.State().TimeStep);
}

}  // namespace
}  // namespace caloriva::testing
