// The options window driven as a user drives it: the nine parameter entries through the real
// input box, the starting temperature locked by "Simuler", the control modes and what they show
// in both windows, the gain slider, the pace switch and run mode against the step timer and the
// main window's "Stop", the graph switch, closing and reopening, and the hints.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <deque>
#include <optional>
#include <ostream>
#include <vector>

#include "case_name.h"
#include "tests/program_test.h"
#include "tests/state_checks.h"
#include "tests/user_actions.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/power_button.h"
#include "ui/instruments/seven_segment_display.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/track_bar.h"
#include "ui/instruments/track_scale.h"
#include "ui/instruments/vertical_slider.h"

namespace caloriva {
namespace {

using testing::BoxesSeen;
using testing::Click;
using testing::ClickChoice;
using testing::Control;

// The parameter as the program stores it.
double ParameterOf(const SimulationState& state, Parameter parameter) {
    // The value is read through the parameter's own rule, so one helper serves the entry and
    // overflow tests for whichever parameter a case names. It comes back in the stored unit, not
    // the typed one: 33.3 typed as the perturbation percentage reads as 0.333.
    return testing::RuleOf(parameter).field(state);
}

// Common ground of the tests below: the options window is already open when a test body starts.
// The parameterised fixtures derive from this class and add only their case type.
class OptionsWindowTest : public testing::ProgramTest {
  protected:
    // The base class is constructed first, so user_ is ready to be driven here.
    OptionsWindowTest() { user_.OpenOptions(); }

    // A run under way that a restart must undo: heater on, window open, two steps made.
    void StartARun() {
        // The heater and the window are set before "Simuler", so both steps are computed with them
        // in force and a later restart has something to undo in each place.
        user_.SwitchHeater();
        user_.OpenWindowFurther();
        user_.Simulate();
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would carry on with a
        // half-made run.
        ASSERT_TRUE(user_.Tick());
        ASSERT_TRUE(user_.Tick());
        // These values differ from those a restart leaves: 2 samples against 0, heater 1.0 against
        // 0.0, window position 1 against 0. Without that difference the restart checks could pass
        // though nothing had been reset.
        ASSERT_EQ(user_.State().SampleCount, 2);
        ASSERT_EQ(user_.State().HeaterEnabled, 1.0);
        ASSERT_EQ(user_.State().WindowPosition, 1);
    }
};

// ---- Parameter entries -------------------------------------------------------------------------

struct BoxCase {
    const char* name;
    Parameter parameter;
    const char* title;
    const char* prompt;
    // The text offered in the input box is fixed and does not follow the value in force: the time
    // constant offers "0" while 2500 is stored, and the resistance offers "0.02" while 0.025 is
    // stored.
    const char* defaultText;
};

// googletest prints the parameter of a failing case through this operator. Without it the report
// would show the raw bytes of the struct, which are mostly pointers and say nothing about the
// case.
std::ostream& operator<<(std::ostream& os, const BoxCase& c) {
    return os << c.name;
}

// The layout's texts verbatim, typos and doubled blanks included: a correction would be a change.
class EntryBoxTest : public OptionsWindowTest, public ::testing::WithParamInterface<BoxCase> {};

// Only the wording of the box is checked here. Which values are then taken is settled by
// ParameterEntryTest.
TEST_P(EntryBoxTest, OpensWithItsTitlePromptAndDefault) {
    const BoxCase& c = GetParam();
    user_.ChooseMode(kBimetal);  // the hysteresis is entered in this mode only
    // nullopt answers the box with Cancel. The box has to be answered for the click to come to an
    // end, and its texts are recorded in what the call returns.
    const BoxesSeen seen = user_.ClickValueBox(c.parameter, {std::nullopt});
    // Fatal on purpose: the next lines index the first box, which would be out of bounds if none
    // had opened.
    ASSERT_EQ(seen.inputBoxes.size(), 1U);
    // The expected texts hold accents and degree signs, so they must be decoded as UTF-8; Latin-1
    // would turn one such character into two.
    EXPECT_EQ(seen.inputBoxes[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(seen.inputBoxes[0].prompt, QString::fromUtf8(c.prompt));
    EXPECT_EQ(seen.inputBoxes[0].defaultText, QString::fromUtf8(c.defaultText));
}

// The defaults are compared as text, not as numbers. The hysteresis box offers "0.1" with its
// zero, although the same value is displayed as ".1" once entered.
INSTANTIATE_TEST_SUITE_P(
    Labels, EntryBoxTest,
    ::testing::Values(BoxCase{"Hysteresis", Parameter::Hysteresis, "Hysteresis",
                              "Entrer la nouvelle valeur de l hysteresis <5°C", "0.1"},
                      BoxCase{"Exterior", Parameter::ExteriorTemperature, "Température ext",
                              "Entrer la nouvelle valeur -10 °C <T ext <35°C", "0"},
                      BoxCase{"Starting", Parameter::StartingTemperature, "Température int",
                              "Entrer la nouvelle valeur -10 °C <T ext <35°C", "16"},
                      BoxCase{"MaxPower", Parameter::MaxPower, "Puissance maxi",
                              "Entrer la nouvelle valeur 0 W <P max <3000 W", "1200"},
                      BoxCase{"TimeConstant", Parameter::TimeConstant, "Constante de temps",
                              "Entrer la nouvelle valeur de 100s <Tau<10000s", "0"},
                      BoxCase{"Resistance", Parameter::ThermalResistance, "Résistance Thermique",
                              "Entrer la nouvelle valeur de 1m°C/W<Rth<1°C/W", "0.02"},
                      BoxCase{"Perturbation", Parameter::PerturbationPercent,
                              "Importance perturbation", "Entrer la nouvelle valeur 0 <T ext <100",
                              "80"},
                      BoxCase{"TimeStep", Parameter::TimeStep, "Incrément temps",
                              "Entrer la nouvelle valeur 0.5 s <T ext <180", "10"},
                      BoxCase{"Count", Parameter::CalculationCount, "Nbcalculs",
                              "Entrer la nouvelle valeur 2 < nb <1000", "200"}),
    testing::CaseName());

// One history of clicks on a value box and its outcome. Two answers in a row tell a refusal from a
// fall back to the default: "12" then "-10" must end at 12, not at the exterior default of 0.
struct EntryCase {
    const char* name;
    Parameter parameter;
    std::vector<std::optional<QString>> answers;  // one click each; nullopt is Cancel
    // Given in the stored unit, so a perturbation of 50 percent is expected as 0.5.
    double expected;                              // the parameter afterwards
    // The display format is part of the expectation: no zero before the decimal point (".6"), and
    // a leading blank in the exponent form (" 1.2E3"). Dropping that blank from a case makes it
    // fail.
    const char* shown;                            // the box afterwards
};

std::ostream& operator<<(std::ostream& os, const EntryCase& c) {
    return os << c.name;
}

// One test body serves the nine instantiations below, one for each parameter, so a change to it
// affects the rules of them all.
class ParameterEntryTest : public OptionsWindowTest,
                           public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ParameterEntryTest, StoresWhatItAcceptsAndShowsTheValueInForce) {
    const EntryCase& c = GetParam();
    // In the other modes the label that shows the hysteresis opens no input box, and the count of
    // boxes checked in the loop would be 0.
    if (c.parameter == Parameter::Hysteresis) {
        user_.ChooseMode(kBimetal);
    }
    // Each answer gets a click of its own, so the first value is already in force when the second
    // is judged.
    for (const std::optional<QString>& answer : c.answers) {
        const BoxesSeen seen = user_.ClickValueBox(c.parameter, {answer});
        // Exactly one box for each click also means that a refused value does not bring the box up
        // again.
        ASSERT_EQ(seen.inputBoxes.size(), 1U);
        // A refused value is simply not taken: the user is not told.
        EXPECT_TRUE(seen.messageBoxes.empty());
    }
    // The stored value can be the result of a division, as with 33.3 percent, so the comparison
    // allows for the last bits of a double.
    EXPECT_DOUBLE_EQ(ParameterOf(user_.State(), c.parameter), c.expected);
    EXPECT_EQ(user_.BoxText(c.parameter), QString::fromUtf8(c.shown));
}

// Lets the cases below be written with plain literals, nullptr standing for Cancel: {"2000",
// nullptr} becomes two answers, the text 2000 and then nullopt.
std::vector<std::optional<QString>> Typed(std::initializer_list<const char*> texts) {
    std::vector<std::optional<QString>> answers;
    for (const char* text : texts) {
        // The second branch has to name std::optional<QString>, because nullopt and a bare QString
        // share no type that the conditional expression could take. Latin-1 is enough here, as the
        // typed texts are plain ASCII.
        answers.emplace_back(text == nullptr ? std::nullopt
                                             : std::optional<QString>(QString::fromLatin1(text)));
    }
    return answers;
}

// Both ends of the range are excluded: -9.5 and 34.9 pass, -10 and 35 do not. Text must be a
// number as a whole, so "1.5x" is not read as 1.5 and "12 " is not trimmed to 12; both leave the
// starting 0. Cancel after 12 enters the default text "0", so it changes the value.
INSTANTIATE_TEST_SUITE_P(
    Exterior, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"Accepted", Parameter::ExteriorTemperature, Typed({"12.5"}), 12.5, "12.5"},
        EntryCase{"KeepsItsSign", Parameter::ExteriorTemperature, Typed({"-5"}), -5, "-5"},
        EntryCase{"JustAboveTheLowest", Parameter::ExteriorTemperature, Typed({"-9.5"}), -9.5,
                  "-9.5"},
        EntryCase{"JustBelowTheHighest", Parameter::ExteriorTemperature, Typed({"34.9"}), 34.9,
                  "34.9"},
        EntryCase{"LowestRefused", Parameter::ExteriorTemperature, Typed({"12", "-10"}), 12, "12"},
        EntryCase{"HighestRefused", Parameter::ExteriorTemperature, Typed({"12", "35"}), 12, "12"},
        EntryCase{"CancelEntersTheDefault", Parameter::ExteriorTemperature, Typed({"12", nullptr}),
                  0, "0"},
        EntryCase{"TrailingLetterRefused", Parameter::ExteriorTemperature, Typed({"1.5x"}), 0, "0"},
        EntryCase{"LettersRefused", Parameter::ExteriorTemperature, Typed({"12", "abc"}), 12, "12"},
        EntryCase{"TrailingBlankRefused", Parameter::ExteriorTemperature, Typed({"12 "}), 0, "0"}),
    testing::CaseName());

// The limits are those of the exterior temperature, but the value at the start is 16, so a first
// answer that is refused leaves 16 in force. Cancel after 20 goes back to 16 because that is the
// default text.
INSTANTIATE_TEST_SUITE_P(
    Starting, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"Accepted", Parameter::StartingTemperature, Typed({"20.5"}), 20.5, "20.5"},
        EntryCase{"KeepsItsSign", Parameter::StartingTemperature, Typed({"-9.5"}), -9.5, "-9.5"},
        EntryCase{"JustBelowTheHighest", Parameter::StartingTemperature, Typed({"34.9"}), 34.9,
                  "34.9"},
        EntryCase{"LowestRefused", Parameter::StartingTemperature, Typed({"-10"}), 16, "16"},
        EntryCase{"HighestRefused", Parameter::StartingTemperature, Typed({"35"}), 16, "16"},
        EntryCase{"CancelEntersTheDefault", Parameter::StartingTemperature, Typed({"20", nullptr}),
                  16, "16"}),
    testing::CaseName());

// The sign is dropped, so -500 is stored as 500 even though the range starts above 0. Both ends, 0
// and 3000, are refused and leave 1200. Here even 500 is shown in the exponent form, as " 5E2".
INSTANTIATE_TEST_SUITE_P(
    MaxPower, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"Accepted", Parameter::MaxPower, Typed({"2000"}), 2000, " 2E3"},
        EntryCase{"MagnitudeCounts", Parameter::MaxPower, Typed({"-500"}), 500, " 5E2"},
        EntryCase{"ZeroRefused", Parameter::MaxPower, Typed({"0"}), 1200, " 1.2E3"},
        EntryCase{"HighestRefused", Parameter::MaxPower, Typed({"3000"}), 1200, " 1.2E3"},
        EntryCase{"CancelEntersTheDefault", Parameter::MaxPower, Typed({"2000", nullptr}), 1200,
                  " 1.2E3"}),
    testing::CaseName());

// The program starts with 2500, which is what a refused 100 leaves behind. As with the maximum
// power, only the magnitude counts: -1500 gives 1500.
INSTANTIATE_TEST_SUITE_P(
    TimeConstant, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"Accepted", Parameter::TimeConstant, Typed({"5000"}), 5000, " 5E3"},
        EntryCase{"MagnitudeCounts", Parameter::TimeConstant, Typed({"-1500"}), 1500, " 1.5E3"},
        EntryCase{"LowestRefused", Parameter::TimeConstant, Typed({"100"}), 2500, " 2.5E3"},
        // Its default text "0" is out of range: Cancel leaves the value.
        EntryCase{"CancelKeepsTheValue", Parameter::TimeConstant, Typed({"5000", nullptr}), 5000,
                  " 5E3"}),
    testing::CaseName());

// The lower end belongs to the range and the upper one does not: 0.001 is taken, 0.0009 and 1 are
// refused. Cancel has an effect even on an untouched program, since the default text 0.02 differs
// from the 0.025 in force.
INSTANTIATE_TEST_SUITE_P(
    Resistance, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"LowestAccepted", Parameter::ThermalResistance, Typed({"0.001"}), 0.001, " 1E-3"},
        EntryCase{"BelowTheLowestRefused", Parameter::ThermalResistance, Typed({"0.0009"}), 0.025,
                  ".025"},
        EntryCase{"OneRefused", Parameter::ThermalResistance, Typed({"1"}), 0.025, ".025"},
        EntryCase{"CancelEntersTheDefault", Parameter::ThermalResistance, Typed({nullptr}), 0.02,
                  ".02"}),
    testing::CaseName());

// The percentage is stored as a fraction and shown as a whole number: 33.3 is kept as 0.333 but
// appears as "33", so the box does not reveal the full stored value. The limits apply to the typed
// percentage, with 0 and 100 both excluded.
INSTANTIATE_TEST_SUITE_P(
    Perturbation, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"PercentShownWhole", Parameter::PerturbationPercent, Typed({"33.3"}), 0.333,
                  "33"},
        EntryCase{"MagnitudeCounts", Parameter::PerturbationPercent, Typed({"-50"}), 0.5, "50"},
        EntryCase{"ZeroRefused", Parameter::PerturbationPercent, Typed({"0"}), 0.8, "80"},
        EntryCase{"HundredRefused", Parameter::PerturbationPercent, Typed({"100"}), 0.8, "80"},
        EntryCase{"AboveHundredRefused", Parameter::PerturbationPercent, Typed({"150"}), 0.8, "80"},
        EntryCase{"CancelEntersTheDefault", Parameter::PerturbationPercent, Typed({"50", nullptr}),
                  0.8, "80"}),
    testing::CaseName());

// Both ends are excluded: 0.5 and 180 leave the starting 10, while 0.6 is taken and shown as ".6".
INSTANTIATE_TEST_SUITE_P(
    TimeStep, ParameterEntryTest,
    ::testing::Values(EntryCase{"Accepted", Parameter::TimeStep, Typed({"0.6"}), 0.6, ".6"},
                      EntryCase{"LowestRefused", Parameter::TimeStep, Typed({"0.5"}), 10, "10"},
                      EntryCase{"HighestRefused", Parameter::TimeStep, Typed({"180"}), 10, "10"},
                      EntryCase{"CancelEntersTheDefault", Parameter::TimeStep,
                                Typed({"60", nullptr}), 10, "10"}),
    testing::CaseName());

// The limits are applied to the typed number before it is rounded. So 2 is refused, yet 2.4 passes
// and is stored as 2; 1000 is refused, yet 999.6 passes and becomes 1000. Halves go to the even
// neighbour: 4.5 gives 4 and 5.5 gives 6. Swapping the check and the rounding would break these
// cases.
INSTANTIATE_TEST_SUITE_P(
    Count, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"TwoRefused", Parameter::CalculationCount, Typed({"2"}), 200, "200"},
        EntryCase{"ThousandRefused", Parameter::CalculationCount, Typed({"1000"}), 200, "200"},
        EntryCase{"RoundedDown", Parameter::CalculationCount, Typed({"2.4"}), 2, "2"},
        EntryCase{"HalfToEvenDown", Parameter::CalculationCount, Typed({"4.5"}), 4, "4"},
        EntryCase{"HalfToEvenUp", Parameter::CalculationCount, Typed({"5.5"}), 6, "6"},
        EntryCase{"RoundedUpToAThousand", Parameter::CalculationCount, Typed({"999.6"}), 1000,
                  " 1E3"},
        EntryCase{"CancelEntersTheDefault", Parameter::CalculationCount, Typed({"500", nullptr}),
                  200, "200"}),
    testing::CaseName());

// Too large a value is cut to the limit here instead of being refused: 7 becomes 5. Zero is
// allowed, and the sign is dropped. A typed value is shown without its unit, as ".5", whereas a
// reset or a change to bimetal mode writes ".1°C".
INSTANTIATE_TEST_SUITE_P(
    Hysteresis, ParameterEntryTest,
    ::testing::Values(EntryCase{"AcceptedWithoutUnit", Parameter::Hysteresis, Typed({"0.5"}), 0.5,
                                ".5"},
                      EntryCase{"HeldAtFive", Parameter::Hysteresis, Typed({"7"}), 5, "5"},
                      EntryCase{"MagnitudeCounts", Parameter::Hysteresis, Typed({"-2"}), 2, "2"},
                      EntryCase{"ZeroAccepted", Parameter::Hysteresis, Typed({"0"}), 0, "0"},
                      EntryCase{"CancelEntersTheDefault", Parameter::Hysteresis,
                                Typed({"2", nullptr}), 0.1, ".1"}),
    testing::CaseName());

// A parameter for which a number too large for a double is typed, followed by an ordinary entry.
struct OverflowCase {
    const char* name;
    Parameter parameter;
    const char* followUp;  // a good value typed after the warning
    double followUpValue;
};

std::ostream& operator<<(std::ostream& os, const OverflowCase& c) {
    return os << c.name;
}

// Kept apart from ParameterEntryTest because an overflow is reported in a message box, while a
// value merely out of range is dropped in silence.
class OverflowTest : public OptionsWindowTest,
                     public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowTest, WarnsOnceStoresNothingAndCarriesOn) {
    const OverflowCase& c = GetParam();
    // The value and its text are noted before the entry, so the test holds whatever the parameter
    // starts with.
    const double before = ParameterOf(user_.State(), c.parameter);
    const QString shownBefore = user_.BoxText(c.parameter);

    // 1e400 is well formed but lies beyond the largest double, about 1.8e308, so it fails in the
    // conversion and not at the parameter's limits.
    const BoxesSeen seen = user_.ClickValueBox(c.parameter, {QStringLiteral("1e400")});
    EXPECT_EQ(seen.inputBoxes.size(), 1U);
    ASSERT_EQ(seen.messageBoxes.size(), 1U);
    EXPECT_EQ(seen.messageBoxes[0].title, QStringLiteral("Caloriva"));
    // Compared exactly, because nothing may be written at all; even a rewrite that altered the
    // last bits would be wrong.
    EXPECT_EQ(ParameterOf(user_.State(), c.parameter), before);
    EXPECT_EQ(user_.BoxText(c.parameter), shownBefore);

    // A good entry after the warning shows that the box still opens and stores, so the overflow
    // has left nothing blocked behind it.
    user_.EnterValue(c.parameter, QString::fromLatin1(c.followUp));
    EXPECT_DOUBLE_EQ(ParameterOf(user_.State(), c.parameter), c.followUpValue);
}

// Each follow-up differs from the value at the start (0, 16, 2500 and 200), so it can only be
// found afterwards if the second entry was really stored.
INSTANTIATE_TEST_SUITE_P(
    Labels, OverflowTest,
    ::testing::Values(OverflowCase{"Exterior", Parameter::ExteriorTemperature, "5", 5},
                      OverflowCase{"Starting", Parameter::StartingTemperature, "20", 20},
                      OverflowCase{"TimeConstant", Parameter::TimeConstant, "3000", 3000},
                      OverflowCase{"Count", Parameter::CalculationCount, "50", 50}),
    testing::CaseName());

// Separates the values a reset puts back from the two it leaves alone, by changing them first and
// looking at the boxes afterwards.
TEST_F(OptionsWindowTest, ResetShowsTheRoomDefaultsAndKeepsTheRest) {
    // Bimetal mode comes first because the hysteresis typed below would otherwise open no box. It
    // also makes the mode label show the hysteresis that is checked after the reset.
    user_.ChooseMode(kBimetal);
    // The eight values entered here differ from the defaults, so a box that shows its default
    // afterwards was really reset, and one that shows its entry was really kept.
    user_.EnterValue(Parameter::ExteriorTemperature, QStringLiteral("5"));
    user_.EnterValue(Parameter::TimeConstant, QStringLiteral("5000"));
    user_.EnterValue(Parameter::ThermalResistance, QStringLiteral("0.5"));
    user_.EnterValue(Parameter::MaxPower, QStringLiteral("2000"));
    user_.EnterValue(Parameter::TimeStep, QStringLiteral("60"));
    user_.EnterValue(Parameter::Hysteresis, QStringLiteral("2"));
    user_.EnterValue(Parameter::PerturbationPercent, QStringLiteral("50"));
    user_.EnterValue(Parameter::CalculationCount, QStringLiteral("100"));

    user_.Reset();

    EXPECT_EQ(user_.BoxText(Parameter::ExteriorTemperature), QStringLiteral("0"));
    // A reset gives 1500, not the 2500 the program starts with, so the two sets of defaults must
    // not be merged.
    EXPECT_EQ(user_.BoxText(Parameter::TimeConstant), QStringLiteral(" 1.5E3"));
    EXPECT_EQ(user_.BoxText(Parameter::ThermalResistance), QStringLiteral(".025"));
    EXPECT_EQ(user_.BoxText(Parameter::MaxPower), QStringLiteral(" 1.2E3"));
    EXPECT_EQ(user_.BoxText(Parameter::TimeStep), QStringLiteral("10"));
    // The entry of 2 had left the label without a unit; the reset writes it afresh with "°C".
    EXPECT_EQ(user_.OptionsText(testing::kModeValue), QStringLiteral(".1°C"));
    EXPECT_EQ(user_.BoxText(Parameter::StartingTemperature), QStringLiteral("16"));
    // The perturbation and the count survive a reset.
    EXPECT_EQ(user_.BoxText(Parameter::PerturbationPercent), QStringLiteral("50"));
    // The stored fields are checked as well as the texts, so a box that merely went on showing an
    // old value would not pass. 50 percent is exactly 0.5 as a double, which allows a plain
    // comparison.
    EXPECT_EQ(user_.BoxText(Parameter::CalculationCount), QStringLiteral("100"));
    EXPECT_EQ(user_.State().PerturbationStrength, 0.5);
    EXPECT_EQ(user_.State().CalculationCount, 100);
}

// ---- Starting temperature ----------------------------------------------------------------------

TEST_F(OptionsWindowTest, StartingTemperatureShowsInBothWindowsAtOnce) {
    // The entry writes the interior temperature itself, so the main window follows without a run
    // being started or a step made.
    user_.EnterValue(Parameter::StartingTemperature, QStringLiteral("22.5"));
    EXPECT_EQ(user_.State().InteriorTemperature, 22.5);
    EXPECT_EQ(user_.BoxText(Parameter::StartingTemperature), QStringLiteral("22.5"));
    EXPECT_EQ(user_.OnMain<QLabel>(testing::kTemperatureLabel).text(), QStringLiteral("22.5"));
}

struct UnlockCase {
    const char* name;
    // Tells which window to search for the control, since the lookup is made in one window at a
    // time.
    bool onMain;
    const char* control;  // what the user clicks to start afresh
};

std::ostream& operator<<(std::ostream& os, const UnlockCase& c) {
    return os << c.name;
}

class StartingTemperatureLockTest : public OptionsWindowTest,
                                    public ::testing::WithParamInterface<UnlockCase> {};

// Follows one lock and unlock from beginning to end: open to entry, locked by "Simuler", then open
// again after the restart.
TEST_P(StartingTemperatureLockTest, SimulerLocksItUntilTheRunStartsAfresh) {
    // The reference stays good through the test because the same label is kept and only its cursor
    // changes. The pointing hand is what tells the user that the label can be clicked.
    QWidget& start = user_.OnOptions(testing::ValueBox(Parameter::StartingTemperature));
    EXPECT_EQ(start.cursor().shape(), Qt::PointingHandCursor);

    // No step is made here: pressing "Simuler" is enough to lock the entry.
    user_.Simulate();
    EXPECT_EQ(start.cursor().shape(), Qt::ArrowCursor);
    // While the label is locked the prepared answer goes unused. That no box opened proves the
    // click itself was ignored, not that 25 was refused.
    EXPECT_TRUE(user_.ClickValueBox(Parameter::StartingTemperature, {QStringLiteral("25")})
                    .inputBoxes.empty());
    EXPECT_EQ(user_.State().InteriorTemperature, 16);

    // Without a widget type both lookups return a plain QWidget reference, so one variable can
    // hold a button of either window.
    QWidget& restart =
        GetParam().onMain ? user_.OnMain(GetParam().control) : user_.OnOptions(GetParam().control);
    // The cast gives null for anything but a radio button, so the reset button takes the other
    // branch. The two kinds are clicked through different helpers.
    if (auto* choice = qobject_cast<QRadioButton*>(&restart)) {
        ClickChoice(*choice);
    } else {
        Click(restart);
    }
    EXPECT_EQ(start.cursor().shape(), Qt::PointingHandCursor);
    // The same answer that was ignored under the lock now opens one box and is stored, so the
    // earlier silence was due to the lock alone.
    EXPECT_EQ(user_.ClickValueBox(Parameter::StartingTemperature, {QStringLiteral("25")})
                  .inputBoxes.size(),
              1U);
    EXPECT_EQ(user_.State().InteriorTemperature, 25);
    EXPECT_EQ(user_.OnMain<QLabel>(testing::kTemperatureLabel).text(), QStringLiteral("25"));
}

// The bimetal choice restarts the run only because the program starts in another mode; choosing
// the mode in force resets nothing, as SameModeTest shows.
INSTANTIATE_TEST_SUITE_P(Unlocks, StartingTemperatureLockTest,
                         ::testing::Values(UnlockCase{"Reset", true, testing::kResetButton},
                                           UnlockCase{"ModeChange", false,
                                                      testing::kBimetalChoice}),
                         testing::CaseName());

// ---- Control modes -----------------------------------------------------------------------------

TEST_F(OptionsWindowTest, TheModeLabelOpensTheHysteresisInBimetalModeOnly) {
    // One label serves two modes: it shows the gain in proportional mode and the hysteresis in
    // bimetal mode. A click in proportional mode must alter neither, so both stored values are
    // checked.
    user_.ChooseMode(kProportional);
    EXPECT_TRUE(
        user_.ClickValueBox(Parameter::Hysteresis, {QStringLiteral("3")}).inputBoxes.empty());
    EXPECT_EQ(user_.State().ProportionalGain, 5);
    EXPECT_EQ(user_.State().Hysteresis, 0.1);

    user_.ChooseMode(kBimetal);
    const BoxesSeen seen = user_.ClickValueBox(Parameter::Hysteresis, {QStringLiteral("3")});
    ASSERT_EQ(seen.inputBoxes.size(), 1U);
    EXPECT_EQ(seen.inputBoxes[0].title, QStringLiteral("Hysteresis"));
    EXPECT_EQ(user_.State().Hysteresis, 3);
}

// A path to a mode and what both windows must show on arrival. The control's earlier modes matter,
// since controls shown by one mode have to be hidden again by the next.
struct ModeCase {
    const char* name;
    std::vector<int> modes;  // chosen in turn; the run is started before the last
    const char* title;       // nullptr: the title is hidden
    const char* value;       // nullptr: the value is hidden
    bool sliderShown;
    bool loopShown;
    bool setPointShown;  // track bar, figure and "THERMOSTAT" on the main window
};

std::ostream& operator<<(std::ostream& os, const ModeCase& c) {
    return os << c.name;
}

class ModeChangeTest : public OptionsWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeChangeTest, RestartsTheRunAndShowsTheModesControls) {
    const ModeCase& c = GetParam();
    // Goes through the modes before the last one. With a single mode, 0 + 1 < 1 is false and the
    // run starts in the program's own first mode. The list must not be empty, because back() is
    // read below.
    for (std::size_t i = 0; i + 1 < c.modes.size(); ++i) {
        user_.ChooseMode(c.modes[i]);
    }
    ASSERT_NO_FATAL_FAILURE(StartARun());
    // Makes sure the history holds something before the change. Otherwise the later check for 0 in
    // the same slot would prove nothing.
    ASSERT_NE(user_.State().SampleHistory.Slot(1).Temperature, 0);

    user_.ChooseMode(c.modes.back());

    EXPECT_EQ(user_.State().ControlMode, c.modes.back());
    EXPECT_EQ(user_.State().InteriorTemperature, 16);
    EXPECT_EQ(user_.State().ElapsedTime, 0);
    EXPECT_EQ(user_.State().SampleCount, 0);
    // The recorded samples are wiped too, not just their count, so old readings cannot show up in
    // a new run.
    EXPECT_EQ(user_.State().SampleHistory.Slot(1).Temperature, 0);
    // The running flag and the timer are separate: a timer left active would go on making steps
    // after the flag was cleared.
    EXPECT_FALSE(user_.State().SimulationRunning);
    EXPECT_FALSE(user_.Timer().isActive());
    EXPECT_EQ(user_.State().HeaterEnabled, 0.0);
    // The stored state and the widget that displays it are checked in pairs, here for the heater
    // and below for the window, because one could be reset without the other.
    EXPECT_FALSE(user_.OnMain<PowerButton>(testing::kHeaterSwitch).isActive());
    EXPECT_EQ(user_.State().WindowPosition, 0);
    EXPECT_EQ(user_.OnMain<PictureSwitcher>(testing::kWindowPicture).index(), 0);
    EXPECT_EQ(user_.OnMain<QLabel>(testing::kTemperatureLabel).text(), QStringLiteral("16"));
    EXPECT_EQ(user_.BoxText(Parameter::StartingTemperature), QStringLiteral("16"));

    // A widget counts as visible only while its window is too, so these checks rely on the options
    // window opened by the fixture. The text is compared only when the label is meant to be seen.
    EXPECT_EQ(user_.OnOptions(testing::kModeTitle).isVisible(), c.title != nullptr);
    if (c.title != nullptr) {
        EXPECT_EQ(user_.OptionsText(testing::kModeTitle), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(user_.OnOptions(testing::kModeValue).isVisible(), c.value != nullptr);
    if (c.value != nullptr) {
        EXPECT_EQ(user_.OptionsText(testing::kModeValue), QString::fromUtf8(c.value));
    }
    EXPECT_EQ(user_.OnOptions(testing::kGainSlider).isVisible(), c.sliderShown);
    if (c.sliderShown) {
        // The slider counts in tenths, so position 50 and a gain of 5 are the same setting and
        // have to agree after the change.
        EXPECT_EQ(user_.OnOptions<VerticalSlider>(testing::kGainSlider).position(), 50);
        EXPECT_EQ(user_.State().ProportionalGain, 5);
    }
    EXPECT_EQ(user_.OnOptions(testing::kLoopBox).isVisible(), c.loopShown);
    if (c.loopShown) {
        EXPECT_TRUE(user_.OnOptions<QCheckBox>(testing::kLoopBox).isChecked());
    }
    EXPECT_EQ(user_.OnMain(testing::kSetPointBar).isVisible(), c.setPointShown);
    EXPECT_EQ(user_.OnMain(testing::kSetPointFigure).isVisible(), c.setPointShown);
    EXPECT_EQ(user_.OnMain(testing::kThermostatLabel).isVisible(), c.setPointShown);
    // Checked in every mode, even where the controls are hidden: the set point is 20 there as
    // well.
    EXPECT_EQ(user_.State().SetPoint, 20);
    if (c.setPointShown) {
        EXPECT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 20);
    }
}

// The open loop case goes through bimetal first, because the program already starts in the open
// loop and choosing it then would change nothing. The two cases with "After" check that the slider
// and the loop box go away or come back when one regulated mode follows the other.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeChangeTest,
    ::testing::Values(
        ModeCase{"OpenLoop", {kBimetal, kOpenLoop}, nullptr, nullptr, false, false, false},
        ModeCase{"Bimetal", {kBimetal}, "Hysteresis thermostat", ".1°C", false, false, true},
        ModeCase{"Proportional", {kProportional}, "Commande proportionelle", "5", true, true, true},
        ModeCase{"BimetalAfterProportional",
                 {kProportional, kBimetal},
                 "Hysteresis thermostat",
                 ".1°C",
                 false,
                 false,
                 true},
        ModeCase{"ProportionalAfterBimetal",
                 {kBimetal, kProportional},
                 "Commande proportionelle",
                 "5",
                 true,
                 true,
                 true}),
    testing::CaseName());

// The counterpart of ModeChangeTest: the same run under way, but a choice that changes nothing.
class SameModeTest : public OptionsWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SameModeTest, ChoosingTheModeInForceResetsNothing) {
    user_.ChooseMode(GetParam());
    ASSERT_NO_FATAL_FAILURE(StartARun());
    // This second choice of the same mode is the step under test; the first merely brought the
    // program into that mode before the run began.
    user_.ChooseMode(GetParam());
    EXPECT_EQ(user_.State().ControlMode, GetParam());
    EXPECT_EQ(user_.State().SampleCount, 2);
    EXPECT_TRUE(user_.State().SimulationRunning);
    EXPECT_TRUE(user_.Timer().isActive());
    EXPECT_EQ(user_.State().HeaterEnabled, 1.0);
    EXPECT_EQ(user_.State().WindowPosition, 1);
}

// The parameter is a plain int without a name of its own, so a small function supplies the label.
// googletest accepts only letters, digits and underscores in it, and each must be unique.
INSTANTIATE_TEST_SUITE_P(Modes, SameModeTest, ::testing::Values(kOpenLoop, kBimetal, kProportional),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The branches yield character pointers, while googletest wants a
                             // std::string back from the generator.
                             return std::string(info.param == kOpenLoop  ? "OpenLoop"
                                                : info.param == kBimetal ? "Bimetal"
                                                                         : "Proportional");
                         });

// The loop box and the mode both govern the set-point figure, and the last of the two to be
// changed decides. The steps below alternate between them to show it.
TEST_F(OptionsWindowTest, AnOpenLoopHidesTheSetPointUntilARegulatedModeShowsItAgain) {
    user_.ChooseMode(kProportional);
    auto& loop = user_.OnOptions<QCheckBox>(testing::kLoopBox);
    // The loop starts closed, so the first click clears the box.
    ClickChoice(loop);
    EXPECT_FALSE(loop.isChecked());
    EXPECT_FALSE(user_.State().LoopClosed);
    // Opening the loop hides the figure and the "THERMOSTAT" label but leaves the track bar. Open
    // loop mode is different: it hides all three.
    EXPECT_FALSE(user_.OnMain(testing::kSetPointFigure).isVisible());
    EXPECT_FALSE(user_.OnMain(testing::kThermostatLabel).isVisible());
    EXPECT_TRUE(user_.OnMain(testing::kSetPointBar).isVisible());

    user_.ChooseMode(kBimetal);
    EXPECT_TRUE(user_.OnMain(testing::kSetPointFigure).isVisible());
    EXPECT_TRUE(user_.OnMain(testing::kThermostatLabel).isVisible());

    // The box stays cleared, yet the mode change shows the set-point figure again.
    user_.ChooseMode(kProportional);
    // The visible figure is therefore no sign that the loop is closed; code that needs to know
    // must look at LoopClosed.
    EXPECT_FALSE(loop.isChecked());
    EXPECT_FALSE(user_.State().LoopClosed);
    EXPECT_TRUE(user_.OnMain(testing::kSetPointFigure).isVisible());
    EXPECT_TRUE(user_.OnMain(testing::kThermostatLabel).isVisible());

    // The box was still clear, so this click sets it and closes the loop.
    ClickChoice(loop);
    EXPECT_TRUE(user_.State().LoopClosed);
    EXPECT_TRUE(user_.OnMain(testing::kSetPointFigure).isVisible());
}

TEST_F(OptionsWindowTest, TheSetPointSurvivesRegulatedModesButNotTheOpenLoop) {
    user_.ChooseMode(kBimetal);
    // Home sends the track bar to its lowest position, 5, which differs from the usual 20 and so
    // can be followed through the mode changes.
    QTest::keyClick(&user_.OnMain(testing::kSetPointBar), Qt::Key_Home);
    ASSERT_EQ(user_.State().SetPoint, 5);

    // A change between regulated modes restarts the run but leaves the set point. State, track bar
    // and figure are compared separately, as they are three places that have to agree.
    user_.ChooseMode(kProportional);
    EXPECT_EQ(user_.State().SetPoint, 5);
    EXPECT_EQ(user_.OnMain<TrackBar>(testing::kSetPointBar).position(), 5);
    EXPECT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 5);

    // Entering the open loop puts the set point back to 20 at once, while its controls are hidden.
    user_.ChooseMode(kOpenLoop);
    EXPECT_EQ(user_.State().SetPoint, 20);

    // The earlier 5 is not remembered: going back to bimetal shows the 20 set by the open loop.
    user_.ChooseMode(kBimetal);
    EXPECT_EQ(user_.State().SetPoint, 20);
    EXPECT_EQ(user_.OnMain<TrackBar>(testing::kSetPointBar).position(), 20);
    EXPECT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 20);
}

// ---- Gain slider -------------------------------------------------------------------------------

struct GainKeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    // In tenths of the gain, so 52 stands for 5.2.
    int position;
    double gain;
    const char* shown;
};

std::ostream& operator<<(std::ostream& os, const GainKeysCase& c) {
    return os << c.name;
}

class GainKeysTest : public OptionsWindowTest,
                     public ::testing::WithParamInterface<GainKeysCase> {};

// Every case begins at position 50, where the change to proportional mode puts the slider.
TEST_P(GainKeysTest, SetTheGainInTenths) {
    user_.ChooseMode(kProportional);
    auto& slider = user_.OnOptions<VerticalSlider>(testing::kGainSlider);
    for (const Qt::Key key : GetParam().keys) {
        QTest::keyClick(&slider, key);
    }
    EXPECT_EQ(slider.position(), GetParam().position);
    EXPECT_DOUBLE_EQ(user_.State().ProportionalGain, GetParam().gain);
    EXPECT_EQ(user_.OptionsText(testing::kModeValue), QString::fromUtf8(GetParam().shown));
}

// An arrow key moves the slider by 2, so one Up gives 52 and two Down give 46. End and Home go to
// 120 and 0, and the arrow pressed after each shows that the slider stays there instead of running
// past its range.
INSTANTIATE_TEST_SUITE_P(
    Keys, GainKeysTest,
    ::testing::Values(GainKeysCase{"UpAddsTwoTenths", {Qt::Key_Up}, 52, 5.2, "5.2"},
                      GainKeysCase{
                          "DownTakesTwoTenths", {Qt::Key_Down, Qt::Key_Down}, 46, 4.6, "4.6"},
                      GainKeysCase{"HeldAtTwelve", {Qt::Key_End, Qt::Key_Up}, 120, 12, "12"},
                      GainKeysCase{"HeldAtZero", {Qt::Key_Home, Qt::Key_Down}, 0, 0, "0"}),
    testing::CaseName());

TEST_F(OptionsWindowTest, TheMouseSetsTheGainWithinZeroToTwelve) {
    user_.ChooseMode(kProportional);
    auto& slider = user_.OnOptions<VerticalSlider>(testing::kGainSlider);
    // The pixel is worked out from the slider's own track, so the test does not depend on the size
    // of the widget. Position 80 corresponds to a gain of 8.
    const QPoint at80(slider.width() / 2, PixelOfValue(slider.ThumbTrack(), 80));
    // The gain must follow the press itself, before the button is released.
    QTest::mousePress(&slider, Qt::LeftButton, {}, at80);
    EXPECT_DOUBLE_EQ(user_.State().ProportionalGain, 8);
    EXPECT_EQ(user_.OptionsText(testing::kModeValue), QStringLiteral("8"));
    // A height of -100 is well above the widget. The button is still held, so the move is a drag
    // and the thumb has to stop at its upper end: 120, a gain of 12.
    const QPoint farAbove(slider.width() / 2, -100);
    QTest::mouseMove(&slider, farAbove);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, farAbove);
    EXPECT_DOUBLE_EQ(user_.State().ProportionalGain, 12);
    EXPECT_EQ(user_.OptionsText(testing::kModeValue), QStringLiteral("12"));
}

// ---- Pace switch and run mode ------------------------------------------------------------------

// One thing the user does to the pace or the run mode.
struct PaceStep {
    enum class Kind { Pace, Fixed, Continuous } kind;
    // Read only for Pace steps. The default lets the two run mode constants leave it out.
    int position = 0;
};

constexpr PaceStep kFixed{PaceStep::Kind::Fixed};
constexpr PaceStep kContinuous{PaceStep::Kind::Continuous};
// Switch positions run from 0, which is manual, through 1 to 4, which give 10, 100, 1000 and 10000
// ms.
constexpr PaceStep MoveTo(int position) {
    return {PaceStep::Kind::Pace, position};
}

struct PaceCase {
    const char* name;
    std::vector<PaceStep> steps;  // made during a run started at the pace of 100 ms
    bool timerActive;
    // Compared even when the timer is stopped, because the timer keeps its last interval.
    int interval;
    bool stopShown;
};

std::ostream& operator<<(std::ostream& os, const PaceCase& c) {
    return os << c.name;
}

class PaceTest : public OptionsWindowTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, DrivesTheTimerAndStop) {
    // The run is started before the steps, so each of them acts on a live timer.
    user_.Simulate();
    ASSERT_TRUE(user_.Timer().isActive());
    for (const PaceStep& step : GetParam().steps) {
        switch (step.kind) {
            case PaceStep::Kind::Pace:
                user_.SlidePaceTo(step.position);
                // Confirms that the slide ended on the wanted position. Otherwise a missed drag
                // would look like a wrong timer.
                ASSERT_EQ(user_.OnOptions<SlideSwitch>(testing::kPaceSwitch).offset(),
                          step.position);
                break;
            case PaceStep::Kind::Fixed:
                user_.ChooseFixedCount();
                break;
            case PaceStep::Kind::Continuous:
                user_.ChooseContinuous();
                break;
        }
    }
    // Timer and button follow different rules: the timer depends on the pace alone here, while
    // "Stop" needs the continuous mode and a pace other than manual.
    EXPECT_EQ(user_.Timer().isActive(), GetParam().timerActive);
    EXPECT_EQ(user_.Timer().interval(), GetParam().interval);
    EXPECT_EQ(user_.OnMain(testing::kStopButton).isVisible(), GetParam().stopShown);
}

// The order of steps is what is tested. With manual, continuous, position 1, the timer first
// stops, "Stop" stays hidden, and then both come on with 10 ms. "Hundred" goes by way of position
// 3, since the run already starts at 100 ms and a direct move to 2 would prove nothing. Manual
// after position 4 leaves 10000 ms in the stopped timer.
INSTANTIATE_TEST_SUITE_P(
    Steps, PaceTest,
    ::testing::Values(
        PaceCase{"ContinuousShowsStop", {kContinuous}, true, 100, true},
        PaceCase{"FixedCountHidesStop", {kContinuous, kFixed}, true, 100, false},
        PaceCase{"ManualStopsTheRun", {kContinuous, MoveTo(0)}, false, 100, false},
        PaceCase{"ContinuousAtManualKeepsStopHidden", {MoveTo(0), kContinuous}, false, 100, false},
        PaceCase{"LeavingManualInContinuousShowsStop",
                 {MoveTo(0), kContinuous, MoveTo(1)},
                 true,
                 10,
                 true},
        PaceCase{"LeavingManualInFixedCountGoesOn", {MoveTo(0), MoveTo(1)}, true, 10, false},
        PaceCase{"Hundred", {kContinuous, MoveTo(3), MoveTo(2)}, true, 100, true},
        PaceCase{"OneSecond", {MoveTo(3)}, true, 1000, false},
        PaceCase{"TenSeconds", {kContinuous, MoveTo(4)}, true, 10000, true},
        PaceCase{"ManualKeepsTheLastInterval", {MoveTo(4), MoveTo(0)}, false, 10000, false}),
    testing::CaseName());

// A calculation count set against the five steps already made.
struct CountCase {
    const char* name;
    const char* count;  // typed after 5 steps, at the manual pace
    bool timerRestarts;
};

std::ostream& operator<<(std::ostream& os, const CountCase& c) {
    return os << c.name;
}

class CountBelowSamplesTest : public OptionsWindowTest,
                              public ::testing::WithParamInterface<CountCase> {};

TEST_P(CountBelowSamplesTest, LeavingManualRestartsOnlyWithinTheCount) {
    user_.Simulate();
    // Each step must really be made, or the counts of the cases would be compared with fewer than
    // five samples.
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(user_.Tick());
    }
    // The manual pace stops the timer first, so the number of steps stays at five while the count
    // is typed.
    user_.SlidePaceTo(0);
    user_.EnterValue(Parameter::CalculationCount, QString::fromLatin1(GetParam().count));
    user_.SlidePaceTo(1);
    // The run goes on as long as the steps made do not exceed the count: 5 steps with a count of 5
    // still restart the timer, 5 steps with a count of 3 do not.
    EXPECT_EQ(user_.Timer().isActive(), GetParam().timerRestarts);
    // The new pace is stored even when the timer stays stopped, so this holds for all three cases.
    EXPECT_EQ(user_.Timer().interval(), 10);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountBelowSamplesTest,
                         ::testing::Values(CountCase{"CountAboveTheSteps", "100", true},
                                           CountCase{"CountEqualToTheSteps", "5", true},
                                           CountCase{"CountBelowTheSteps", "3", false}),
                         testing::CaseName());

// ---- Graphs, closing, hints --------------------------------------------------------------------

TEST_F(OptionsWindowTest, GraphiquesShowsAndHidesTheGraphWindow) {
    // The window's visibility and the run's own flag are checked together after each click, since
    // they have to change in step.
    auto& graphs = user_.OnOptions<QCheckBox>(testing::kGraphsBox);
    ASSERT_FALSE(user_.Graph().isVisible());
    ClickChoice(graphs);
    EXPECT_TRUE(user_.Graph().isVisible());
    EXPECT_TRUE(user_.Run().GraphsEnabled());
    ClickChoice(graphs);
    EXPECT_FALSE(user_.Graph().isVisible());
    EXPECT_FALSE(user_.Run().GraphsEnabled());
}

TEST_F(OptionsWindowTest, FermerHidesTheWindowAndOptionsBringsItBackAsItWas) {
    // Several settings are moved away from their initial state first: gain 5.2, continuous mode,
    // pace position 3 and exterior temperature 5. A window rebuilt with its defaults on reopening
    // would then be noticed.
    user_.ChooseMode(kProportional);
    QTest::keyClick(&user_.OnOptions(testing::kGainSlider), Qt::Key_Up);
    user_.ChooseContinuous();
    user_.SlidePaceTo(3);
    user_.EnterValue(Parameter::ExteriorTemperature, QStringLiteral("5"));

    // The window is closed and opened through its real buttons, so their connections are tested
    // along with the hiding.
    Click(user_.OnOptions(testing::kCloseOptionsButton));
    EXPECT_FALSE(user_.Options().isVisible());
    Click(user_.OnMain(testing::kOptionsButton));
    EXPECT_TRUE(user_.Options().isVisible());

    // Widgets and stored state are both compared: closing must neither lose what the controls show
    // nor change what the program uses.
    EXPECT_TRUE(user_.OnOptions<QRadioButton>(testing::kProportionalChoice).isChecked());
    EXPECT_EQ(user_.OnOptions<VerticalSlider>(testing::kGainSlider).position(), 52);
    EXPECT_EQ(user_.OptionsText(testing::kModeValue), QStringLiteral("5.2"));
    EXPECT_TRUE(user_.OnOptions<QRadioButton>(testing::kContinuousChoice).isChecked());
    EXPECT_EQ(user_.OnOptions<SlideSwitch>(testing::kPaceSwitch).offset(), 3);
    EXPECT_EQ(user_.BoxText(Parameter::ExteriorTemperature), QStringLiteral("5"));
    EXPECT_EQ(user_.State().ControlMode, kProportional);
    EXPECT_EQ(user_.State().ExteriorTemperature, 5);
}

struct HintCase {
    const char* name;
    const char* control;
    const char* hint;
};

// Printed by googletest in place of the addresses held in the struct.
std::ostream& operator<<(std::ostream& os, const HintCase& c) {
    return os << c.name;
}

// The layout's texts verbatim, typos and doubled blanks included: a correction would be a change.
class HintTest : public OptionsWindowTest, public ::testing::WithParamInterface<HintCase> {};

// The property is read directly, without hovering, so an empty text means the label sets no hint
// of its own, whatever the user may see on screen.
TEST_P(HintTest, ValueLabelsSayHowToChangeThem) {
    EXPECT_EQ(user_.OnOptions(GetParam().control).toolTip(), QString::fromUtf8(GetParam().hint));
}

// The expected hints differ from one label to the next in wording and blanks, so they cannot be
// folded into one shared constant.
INSTANTIATE_TEST_SUITE_P(
    Labels, HintTest,
    ::testing::Values(HintCase{"Exterior", testing::ValueBox(Parameter::ExteriorTemperature),
                               "Cliquer pour entrer la valeur"},
                      HintCase{"ModeValue", testing::kModeValue, "Cliquer pour entrer la valeur"},
                      HintCase{"TimeConstant", testing::ValueBox(Parameter::TimeConstant),
                               "Clique pour entrer  la valeur"},
                      HintCase{"TimeStep", testing::ValueBox(Parameter::TimeStep),
                               "Cliquer pour entrer la valeur"},
                      HintCase{"Count", testing::ValueBox(Parameter::CalculationCount),
                               "Cliquer pour changer la valeur"},
                      HintCase{"Perturbation", testing::ValueBox(Parameter::PerturbationPercent),
                               "Cliquer  pour netrer la valeur"},
                      // It has none of its own and shows the window's.
                      HintCase{"Resistance", testing::ValueBox(Parameter::ThermalResistance), ""}),
    testing::CaseName());

TEST_F(OptionsWindowTest, TheWindowHasItsOwnHint) {
    // Qt passes a hint request on to the parent when a widget has no text of its own, so this is
    // also what appears over the resistance label.
    EXPECT_EQ(user_.Options().toolTip(), QStringLiteral("Cliquer pour entrer  la valeur"));
}

}  // namespace
}  // namespace caloriva
