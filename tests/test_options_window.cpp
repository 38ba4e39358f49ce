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
#include <string_view>
#include <vector>

#include "case_name.h"
#include "tests/program_test.h"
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
using testing::Tick;
using testing::Timer;

// The parameter a value label stands for, as the program stores it.
double ParameterOf(const SimulationState& state, std::string_view label) {
    struct Behind {
        std::string_view label;
        double (*read)(const SimulationState&);
    };
    static constexpr Behind kParameters[] = {
        {"Label2", [](const SimulationState& s) { return s.Hysteresis; }},
        {"Label4", [](const SimulationState& s) { return s.ExteriorTemperature; }},
        {"Label19", [](const SimulationState& s) { return s.InteriorTemperature; }},
        {"Label6", [](const SimulationState& s) { return s.MaxPower; }},
        {"Label8", [](const SimulationState& s) { return s.TimeConstant; }},
        {"Label10", [](const SimulationState& s) { return s.ThermalResistance; }},
        {"Label17", [](const SimulationState& s) { return s.PerturbationStrength; }},
        {"Label14", [](const SimulationState& s) { return s.TimeStep; }},
        {"Label15",
         [](const SimulationState& s) { return static_cast<double>(s.CalculationCount); }},
    };
    for (const Behind& parameter : kParameters) {
        if (parameter.label == label) {
            return parameter.read(state);
        }
    }
    ADD_FAILURE() << "no parameter behind " << label;
    return 0;
}

class OptionsWindowTest : public testing::ProgramTest {
  protected:
    OptionsWindowTest() { testing::OpenOptions(program_); }

    template <typename Widget = QWidget>
    Widget& Option(const char* name) {
        return Control<Widget>(options(), name);
    }
    template <typename Widget = QWidget>
    Widget& OnMain(const char* name) {
        return Control<Widget>(main(), name);
    }
    QString TextOf(const char* label) { return Option<QLabel>(label).text(); }

    void ChooseMode(int mode) { testing::ChooseMode(program_, mode); }
    void ChooseFixedCount() { testing::ChooseFixedCount(program_); }
    void ChooseContinuous() { testing::ChooseContinuous(program_); }
    void MovePace(int position) { testing::SlidePaceTo(program_, position); }
    BoxesSeen ClickValue(const char* label, std::deque<std::optional<QString>> answers = {}) {
        return testing::ClickValueBox(program_, label, std::move(answers));
    }
    void Enter(const char* label, const char* text) {
        testing::EnterValue(program_, label, QString::fromLatin1(text));
    }
    void Simulate() { testing::Simulate(program_); }
    void Reset() { testing::Reset(program_); }

    // A run under way that a restart must undo: heater on, window open, two steps made.
    void StartARun() {
        testing::SwitchHeater(program_);
        testing::OpenWindowFurther(program_);
        Simulate();
        ASSERT_TRUE(Tick(program_));
        ASSERT_TRUE(Tick(program_));
        ASSERT_EQ(state().SampleCount, 2);
        ASSERT_EQ(state().HeaterEnabled, 1.0);
        ASSERT_EQ(state().WindowPosition, 1);
    }
};

// ---- Parameter entries -------------------------------------------------------------------------

struct BoxCase {
    const char* name;
    const char* label;
    const char* title;
    const char* prompt;
    const char* defaultText;
};

std::ostream& operator<<(std::ostream& os, const BoxCase& c) {
    return os << c.name;
}

// The layout's texts verbatim, typos and doubled blanks included: a correction would be a change.
class EntryBoxTest : public OptionsWindowTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(EntryBoxTest, OpensWithItsTitlePromptAndDefault) {
    const BoxCase& c = GetParam();
    ChooseMode(kBimetal);  // the hysteresis is entered in this mode only
    const BoxesSeen seen = ClickValue(c.label, {std::nullopt});
    ASSERT_EQ(seen.inputBoxes.size(), 1U);
    EXPECT_EQ(seen.inputBoxes[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(seen.inputBoxes[0].prompt, QString::fromUtf8(c.prompt));
    EXPECT_EQ(seen.inputBoxes[0].defaultText, QString::fromUtf8(c.defaultText));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, EntryBoxTest,
    ::testing::Values(BoxCase{"Hysteresis", "Label2", "Hysteresis",
                              "Entrer la nouvelle valeur de l hysteresis <5°C", "0.1"},
                      BoxCase{"Exterior", "Label4", "Température ext",
                              "Entrer la nouvelle valeur -10 °C <T ext <35°C", "0"},
                      BoxCase{"Starting", "Label19", "Température int",
                              "Entrer la nouvelle valeur -10 °C <T ext <35°C", "16"},
                      BoxCase{"MaxPower", "Label6", "Puissance maxi",
                              "Entrer la nouvelle valeur 0 W <P max <3000 W", "1200"},
                      BoxCase{"TimeConstant", "Label8", "Constante de temps",
                              "Entrer la nouvelle valeur de 100s <Tau<10000s", "0"},
                      BoxCase{"Resistance", "Label10", "Résistance Thermique",
                              "Entrer la nouvelle valeur de 1m°C/W<Rth<1°C/W", "0.02"},
                      BoxCase{"Perturbation", "Label17", "Importance perturbation",
                              "Entrer la nouvelle valeur 0 <T ext <100", "80"},
                      BoxCase{"TimeStep", "Label14", "Incrément temps",
                              "Entrer la nouvelle valeur 0.5 s <T ext <180", "10"},
                      BoxCase{"Count", "Label15", "Nbcalculs",
                              "Entrer la nouvelle valeur 2 < nb <1000", "200"}),
    testing::CaseName());

struct EntryCase {
    const char* name;
    const char* label;
    std::vector<std::optional<QString>> answers;  // one click each; nullopt is Cancel
    double expected;                              // the parameter afterwards
    const char* shown;                            // the label afterwards
};

std::ostream& operator<<(std::ostream& os, const EntryCase& c) {
    return os << c.name;
}

class ParameterEntryTest : public OptionsWindowTest,
                           public ::testing::WithParamInterface<EntryCase> {};

TEST_P(ParameterEntryTest, StoresWhatItAcceptsAndShowsTheValueInForce) {
    const EntryCase& c = GetParam();
    if (std::string_view(c.label) == "Label2") {
        ChooseMode(kBimetal);
    }
    for (const std::optional<QString>& answer : c.answers) {
        const BoxesSeen seen = ClickValue(c.label, {answer});
        ASSERT_EQ(seen.inputBoxes.size(), 1U);
        // A refused value is simply not taken: the user is not told.
        EXPECT_TRUE(seen.messageBoxes.empty());
    }
    EXPECT_DOUBLE_EQ(ParameterOf(state(), c.label), c.expected);
    EXPECT_EQ(TextOf(c.label), QString::fromUtf8(c.shown));
}

std::vector<std::optional<QString>> Typed(std::initializer_list<const char*> texts) {
    std::vector<std::optional<QString>> answers;
    for (const char* text : texts) {
        answers.emplace_back(text == nullptr ? std::nullopt
                                             : std::optional<QString>(QString::fromLatin1(text)));
    }
    return answers;
}

INSTANTIATE_TEST_SUITE_P(
    Exterior, ParameterEntryTest,
    ::testing::Values(EntryCase{"Accepted", "Label4", Typed({"12.5"}), 12.5, "12.5"},
                      EntryCase{"KeepsItsSign", "Label4", Typed({"-5"}), -5, "-5"},
                      EntryCase{"JustAboveTheLowest", "Label4", Typed({"-9.5"}), -9.5, "-9.5"},
                      EntryCase{"JustBelowTheHighest", "Label4", Typed({"34.9"}), 34.9, "34.9"},
                      EntryCase{"LowestRefused", "Label4", Typed({"12", "-10"}), 12, "12"},
                      EntryCase{"HighestRefused", "Label4", Typed({"12", "35"}), 12, "12"},
                      EntryCase{"CancelEntersTheDefault", "Label4", Typed({"12", nullptr}), 0, "0"},
                      EntryCase{"TrailingLetterRefused", "Label4", Typed({"1.5x"}), 0, "0"},
                      EntryCase{"LettersRefused", "Label4", Typed({"12", "abc"}), 12, "12"},
                      EntryCase{"TrailingBlankRefused", "Label4", Typed({"12 "}), 0, "0"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Starting, ParameterEntryTest,
    ::testing::Values(EntryCase{"Accepted", "Label19", Typed({"20.5"}), 20.5, "20.5"},
                      EntryCase{"KeepsItsSign", "Label19", Typed({"-9.5"}), -9.5, "-9.5"},
                      EntryCase{"JustBelowTheHighest", "Label19", Typed({"34.9"}), 34.9, "34.9"},
                      EntryCase{"LowestRefused", "Label19", Typed({"-10"}), 16, "16"},
                      EntryCase{"HighestRefused", "Label19", Typed({"35"}), 16, "16"},
                      EntryCase{"CancelEntersTheDefault", "Label19", Typed({"20", nullptr}), 16,
                                "16"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    MaxPower, ParameterEntryTest,
    ::testing::Values(EntryCase{"Accepted", "Label6", Typed({"2000"}), 2000, " 2E3"},
                      EntryCase{"MagnitudeCounts", "Label6", Typed({"-500"}), 500, " 5E2"},
                      EntryCase{"ZeroRefused", "Label6", Typed({"0"}), 1200, " 1.2E3"},
                      EntryCase{"HighestRefused", "Label6", Typed({"3000"}), 1200, " 1.2E3"},
                      EntryCase{"CancelEntersTheDefault", "Label6", Typed({"2000", nullptr}), 1200,
                                " 1.2E3"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    TimeConstant, ParameterEntryTest,
    ::testing::Values(EntryCase{"Accepted", "Label8", Typed({"5000"}), 5000, " 5E3"},
                      EntryCase{"MagnitudeCounts", "Label8", Typed({"-1500"}), 1500, " 1.5E3"},
                      EntryCase{"LowestRefused", "Label8", Typed({"100"}), 2500, " 2.5E3"},
                      // Its default text "0" is out of range: Cancel leaves the value.
                      EntryCase{"CancelKeepsTheValue", "Label8", Typed({"5000", nullptr}), 5000,
                                " 5E3"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Resistance, ParameterEntryTest,
    ::testing::Values(
        EntryCase{"LowestAccepted", "Label10", Typed({"0.001"}), 0.001, " 1E-3"},
        EntryCase{"BelowTheLowestRefused", "Label10", Typed({"0.0009"}), 0.025, ".025"},
        EntryCase{"OneRefused", "Label10", Typed({"1"}), 0.025, ".025"},
        EntryCase{"CancelEntersTheDefault", "Label10", Typed({nullptr}), 0.02, ".02"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Perturbation, ParameterEntryTest,
    ::testing::Values(EntryCase{"PercentShownWhole", "Label17", Typed({"33.3"}), 0.333, "33"},
                      EntryCase{"MagnitudeCounts", "Label17", Typed({"-50"}), 0.5, "50"},
                      EntryCase{"ZeroRefused", "Label17", Typed({"0"}), 0.8, "80"},
                      EntryCase{"HundredRefused", "Label17", Typed({"100"}), 0.8, "80"},
                      EntryCase{"AboveHundredRefused", "Label17", Typed({"150"}), 0.8, "80"},
                      EntryCase{"CancelEntersTheDefault", "Label17", Typed({"50", nullptr}), 0.8,
                                "80"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    TimeStep, ParameterEntryTest,
    ::testing::Values(EntryCase{"Accepted", "Label14", Typed({"0.6"}), 0.6, ".6"},
                      EntryCase{"LowestRefused", "Label14", Typed({"0.5"}), 10, "10"},
                      EntryCase{"HighestRefused", "Label14", Typed({"180"}), 10, "10"},
                      EntryCase{"CancelEntersTheDefault", "Label14", Typed({"60", nullptr}), 10,
                                "10"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Count, ParameterEntryTest,
    ::testing::Values(EntryCase{"TwoRefused", "Label15", Typed({"2"}), 200, "200"},
                      EntryCase{"ThousandRefused", "Label15", Typed({"1000"}), 200, "200"},
                      EntryCase{"RoundedDown", "Label15", Typed({"2.4"}), 2, "2"},
                      EntryCase{"HalfToEvenDown", "Label15", Typed({"4.5"}), 4, "4"},
                      EntryCase{"HalfToEvenUp", "Label15", Typed({"5.5"}), 6, "6"},
                      EntryCase{"RoundedUpToAThousand", "Label15", Typed({"999.6"}), 1000, " 1E3"},
                      EntryCase{"CancelEntersTheDefault", "Label15", Typed({"500", nullptr}), 200,
                                "200"}),
    testing::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Hysteresis, ParameterEntryTest,
    ::testing::Values(EntryCase{"AcceptedWithoutUnit", "Label2", Typed({"0.5"}), 0.5, ".5"},
                      EntryCase{"HeldAtFive", "Label2", Typed({"7"}), 5, "5"},
                      EntryCase{"MagnitudeCounts", "Label2", Typed({"-2"}), 2, "2"},
                      EntryCase{"ZeroAccepted", "Label2", Typed({"0"}), 0, "0"},
                      EntryCase{"CancelEntersTheDefault", "Label2", Typed({"2", nullptr}), 0.1,
                                ".1"}),
    testing::CaseName());

struct OverflowCase {
    const char* name;
    const char* label;
    const char* followUp;  // a good value typed after the warning
    double followUpValue;
};

std::ostream& operator<<(std::ostream& os, const OverflowCase& c) {
    return os << c.name;
}

class OverflowTest : public OptionsWindowTest,
                     public ::testing::WithParamInterface<OverflowCase> {};

TEST_P(OverflowTest, WarnsOnceStoresNothingAndCarriesOn) {
    const OverflowCase& c = GetParam();
    const double before = ParameterOf(state(), c.label);
    const QString shownBefore = TextOf(c.label);

    const BoxesSeen seen = ClickValue(c.label, {QStringLiteral("1e400")});
    EXPECT_EQ(seen.inputBoxes.size(), 1U);
    ASSERT_EQ(seen.messageBoxes.size(), 1U);
    EXPECT_EQ(seen.messageBoxes[0].title, QStringLiteral("Caloriva"));
    EXPECT_EQ(ParameterOf(state(), c.label), before);
    EXPECT_EQ(TextOf(c.label), shownBefore);

    Enter(c.label, c.followUp);
    EXPECT_DOUBLE_EQ(ParameterOf(state(), c.label), c.followUpValue);
}

INSTANTIATE_TEST_SUITE_P(Labels, OverflowTest,
                         ::testing::Values(OverflowCase{"Exterior", "Label4", "5", 5},
                                           OverflowCase{"Starting", "Label19", "20", 20},
                                           OverflowCase{"TimeConstant", "Label8", "3000", 3000},
                                           OverflowCase{"Count", "Label15", "50", 50}),
                         testing::CaseName());

// The steps keep coming while the user is typing, and the entry does not stop the run.
TEST_F(OptionsWindowTest, AnEntryWhileRunningLeavesTheRunGoing) {
    Simulate();
    int samplesWhileOpen = -1;
    QTimer slowUser;
    slowUser.setInterval(0);
    QObject::connect(&slowUser, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        slowUser.stop();
        Tick(program_);
        Tick(program_);
        samplesWhileOpen = state().SampleCount;
        box->setTextValue(QStringLiteral("2000"));
        box->accept();
    });
    slowUser.start();
    Click(Option("Label6"));

    EXPECT_GE(samplesWhileOpen, 2);
    EXPECT_EQ(state().MaxPower, 2000);
    EXPECT_EQ(TextOf("Label6"), QStringLiteral(" 2E3"));
    EXPECT_TRUE(state().SimulationRunning);
    EXPECT_TRUE(Timer(program_).isActive());
}

TEST_F(OptionsWindowTest, ResetShowsTheRoomDefaultsAndKeepsTheRest) {
    ChooseMode(kBimetal);
    Enter("Label4", "5");
    Enter("Label8", "5000");
    Enter("Label10", "0.5");
    Enter("Label6", "2000");
    Enter("Label14", "60");
    Enter("Label2", "2");
    Enter("Label17", "50");
    Enter("Label15", "100");

    Reset();

    EXPECT_EQ(TextOf("Label4"), QStringLiteral("0"));
    EXPECT_EQ(TextOf("Label8"), QStringLiteral(" 1.5E3"));
    EXPECT_EQ(TextOf("Label10"), QStringLiteral(".025"));
    EXPECT_EQ(TextOf("Label6"), QStringLiteral(" 1.2E3"));
    EXPECT_EQ(TextOf("Label14"), QStringLiteral("10"));
    EXPECT_EQ(TextOf("Label2"), QStringLiteral(".1°C"));
    EXPECT_EQ(TextOf("Label19"), QStringLiteral("16"));
    // The perturbation and the count survive a reset.
    EXPECT_EQ(TextOf("Label17"), QStringLiteral("50"));
    EXPECT_EQ(TextOf("Label15"), QStringLiteral("100"));
    EXPECT_EQ(state().PerturbationStrength, 0.5);
    EXPECT_EQ(state().CalculationCount, 100);
}

// ---- Starting temperature ----------------------------------------------------------------------

TEST_F(OptionsWindowTest, StartingTemperatureShowsInBothWindowsAtOnce) {
    Enter("Label19", "22.5");
    EXPECT_EQ(state().InteriorTemperature, 22.5);
    EXPECT_EQ(TextOf("Label19"), QStringLiteral("22.5"));
    EXPECT_EQ(OnMain<QLabel>("Label6").text(), QStringLiteral("22.5"));
}

struct UnlockCase {
    const char* name;
    bool onMain;
    const char* control;  // what the user clicks to start afresh
};

std::ostream& operator<<(std::ostream& os, const UnlockCase& c) {
    return os << c.name;
}

class StartingTemperatureLockTest : public OptionsWindowTest,
                                    public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(StartingTemperatureLockTest, SimulerLocksItUntilTheRunStartsAfresh) {
    QWidget& start = Option("Label19");
    EXPECT_EQ(start.cursor().shape(), Qt::PointingHandCursor);

    Simulate();
    EXPECT_EQ(start.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(ClickValue("Label19", {QStringLiteral("25")}).inputBoxes.empty());
    EXPECT_EQ(state().InteriorTemperature, 16);

    QWidget& restart = GetParam().onMain ? OnMain(GetParam().control) : Option(GetParam().control);
    if (auto* choice = qobject_cast<QRadioButton*>(&restart)) {
        ClickChoice(*choice);
    } else {
        Click(restart);
    }
    EXPECT_EQ(start.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(ClickValue("Label19", {QStringLiteral("25")}).inputBoxes.size(), 1U);
    EXPECT_EQ(state().InteriorTemperature, 25);
    EXPECT_EQ(OnMain<QLabel>("Label6").text(), QStringLiteral("25"));
}

INSTANTIATE_TEST_SUITE_P(Unlocks, StartingTemperatureLockTest,
                         ::testing::Values(UnlockCase{"Reset", true, "VrDemoButton2"},
                                           UnlockCase{"ModeChange", false, "RadioGroup1Item1"}),
                         testing::CaseName());

// ---- Control modes -----------------------------------------------------------------------------

TEST_F(OptionsWindowTest, TheModeLabelOpensTheHysteresisInBimetalModeOnly) {
    ChooseMode(kProportional);
    EXPECT_TRUE(ClickValue("Label2", {QStringLiteral("3")}).inputBoxes.empty());
    EXPECT_EQ(state().ProportionalGain, 5);
    EXPECT_EQ(state().Hysteresis, 0.1);

    ChooseMode(kBimetal);
    const BoxesSeen seen = ClickValue("Label2", {QStringLiteral("3")});
    ASSERT_EQ(seen.inputBoxes.size(), 1U);
    EXPECT_EQ(seen.inputBoxes[0].title, QStringLiteral("Hysteresis"));
    EXPECT_EQ(state().Hysteresis, 3);
}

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
    for (std::size_t i = 0; i + 1 < c.modes.size(); ++i) {
        ChooseMode(c.modes[i]);
    }
    ASSERT_NO_FATAL_FAILURE(StartARun());
    ASSERT_NE(state().SampleHistory.Slot(1).Temperature, 0);

    ChooseMode(c.modes.back());

    EXPECT_EQ(state().ControlMode, c.modes.back());
    EXPECT_EQ(state().InteriorTemperature, 16);
    EXPECT_EQ(state().ElapsedTime, 0);
    EXPECT_EQ(state().SampleCount, 0);
    EXPECT_EQ(state().SampleHistory.Slot(1).Temperature, 0);
    EXPECT_FALSE(state().SimulationRunning);
    EXPECT_FALSE(Timer(program_).isActive());
    EXPECT_EQ(state().HeaterEnabled, 0.0);
    EXPECT_FALSE(OnMain<PowerButton>("VrPowerButton1").isActive());
    EXPECT_EQ(state().WindowPosition, 0);
    EXPECT_EQ(OnMain<PictureSwitcher>("VrBitmapImage1").index(), 0);
    EXPECT_EQ(OnMain<QLabel>("Label6").text(), QStringLiteral("16"));
    EXPECT_EQ(TextOf("Label19"), QStringLiteral("16"));

    EXPECT_EQ(Option("Label1").isVisible(), c.title != nullptr);
    if (c.title != nullptr) {
        EXPECT_EQ(TextOf("Label1"), QString::fromUtf8(c.title));
    }
    EXPECT_EQ(Option("Label2").isVisible(), c.value != nullptr);
    if (c.value != nullptr) {
        EXPECT_EQ(TextOf("Label2"), QString::fromUtf8(c.value));
    }
    EXPECT_EQ(Option("VrSlider1").isVisible(), c.sliderShown);
    if (c.sliderShown) {
        EXPECT_EQ(Option<VerticalSlider>("VrSlider1").position(), 50);
        EXPECT_EQ(state().ProportionalGain, 5);
    }
    EXPECT_EQ(Option("CheckBox2").isVisible(), c.loopShown);
    if (c.loopShown) {
        EXPECT_TRUE(Option<QCheckBox>("CheckBox2").isChecked());
    }
    EXPECT_EQ(OnMain("VrTrackBar1").isVisible(), c.setPointShown);
    EXPECT_EQ(OnMain("VrNum1").isVisible(), c.setPointShown);
    EXPECT_EQ(OnMain("Label2").isVisible(), c.setPointShown);
    EXPECT_EQ(state().SetPoint, 20);
    if (c.setPointShown) {
        EXPECT_EQ(OnMain<SevenSegmentDisplay>("VrNum1").value(), 20);
    }
}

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

class SameModeTest : public OptionsWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(SameModeTest, ChoosingTheModeInForceResetsNothing) {
    ChooseMode(GetParam());
    ASSERT_NO_FATAL_FAILURE(StartARun());
    ChooseMode(GetParam());
    EXPECT_EQ(state().ControlMode, GetParam());
    EXPECT_EQ(state().SampleCount, 2);
    EXPECT_TRUE(state().SimulationRunning);
    EXPECT_TRUE(Timer(program_).isActive());
    EXPECT_EQ(state().HeaterEnabled, 1.0);
    EXPECT_EQ(state().WindowPosition, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, SameModeTest, ::testing::Values(kOpenLoop, kBimetal, kProportional),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == kOpenLoop  ? "OpenLoop"
                                                : info.param == kBimetal ? "Bimetal"
                                                                         : "Proportional");
                         });

TEST_F(OptionsWindowTest, AnOpenLoopHidesTheSetPointUntilARegulatedModeShowsItAgain) {
    ChooseMode(kProportional);
    auto& loop = Option<QCheckBox>("CheckBox2");
    ClickChoice(loop);
    EXPECT_FALSE(loop.isChecked());
    EXPECT_FALSE(state().LoopClosed);
    EXPECT_FALSE(OnMain("VrNum1").isVisible());
    EXPECT_FALSE(OnMain("Label2").isVisible());
    EXPECT_TRUE(OnMain("VrTrackBar1").isVisible());

    ChooseMode(kBimetal);
    EXPECT_TRUE(OnMain("VrNum1").isVisible());
    EXPECT_TRUE(OnMain("Label2").isVisible());

    // The box stays cleared, yet the mode change shows the set-point figure again.
    ChooseMode(kProportional);
    EXPECT_FALSE(loop.isChecked());
    EXPECT_FALSE(state().LoopClosed);
    EXPECT_TRUE(OnMain("VrNum1").isVisible());
    EXPECT_TRUE(OnMain("Label2").isVisible());

    ClickChoice(loop);
    EXPECT_TRUE(state().LoopClosed);
    EXPECT_TRUE(OnMain("VrNum1").isVisible());
}

TEST_F(OptionsWindowTest, TheSetPointSurvivesRegulatedModesButNotTheOpenLoop) {
    ChooseMode(kBimetal);
    QTest::keyClick(&OnMain("VrTrackBar1"), Qt::Key_Home);
    ASSERT_EQ(state().SetPoint, 5);

    ChooseMode(kProportional);
    EXPECT_EQ(state().SetPoint, 5);
    EXPECT_EQ(OnMain<TrackBar>("VrTrackBar1").position(), 5);
    EXPECT_EQ(OnMain<SevenSegmentDisplay>("VrNum1").value(), 5);

    ChooseMode(kOpenLoop);
    EXPECT_EQ(state().SetPoint, 20);

    ChooseMode(kBimetal);
    EXPECT_EQ(state().SetPoint, 20);
    EXPECT_EQ(OnMain<TrackBar>("VrTrackBar1").position(), 20);
    EXPECT_EQ(OnMain<SevenSegmentDisplay>("VrNum1").value(), 20);
}

// ---- Gain slider -------------------------------------------------------------------------------

struct GainKeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    int position;
    double gain;
    const char* shown;
};

std::ostream& operator<<(std::ostream& os, const GainKeysCase& c) {
    return os << c.name;
}

class GainKeysTest : public OptionsWindowTest,
                     public ::testing::WithParamInterface<GainKeysCase> {};

TEST_P(GainKeysTest, SetTheGainInTenths) {
    ChooseMode(kProportional);
    auto& slider = Option<VerticalSlider>("VrSlider1");
    for (const Qt::Key key : GetParam().keys) {
        QTest::keyClick(&slider, key);
    }
    EXPECT_EQ(slider.position(), GetParam().position);
    EXPECT_DOUBLE_EQ(state().ProportionalGain, GetParam().gain);
    EXPECT_EQ(TextOf("Label2"), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, GainKeysTest,
    ::testing::Values(GainKeysCase{"UpAddsTwoTenths", {Qt::Key_Up}, 52, 5.2, "5.2"},
                      GainKeysCase{
                          "DownTakesTwoTenths", {Qt::Key_Down, Qt::Key_Down}, 46, 4.6, "4.6"},
                      GainKeysCase{"HeldAtTwelve", {Qt::Key_End, Qt::Key_Up}, 120, 12, "12"},
                      GainKeysCase{"HeldAtZero", {Qt::Key_Home, Qt::Key_Down}, 0, 0, "0"}),
    testing::CaseName());

TEST_F(OptionsWindowTest, TheMouseSetsTheGainWithinZeroToTwelve) {
    ChooseMode(kProportional);
    auto& slider = Option<VerticalSlider>("VrSlider1");
    const QPoint at80(slider.width() / 2, PixelOfValue(slider.thumbTrack(), 80));
    QTest::mousePress(&slider, Qt::LeftButton, {}, at80);
    EXPECT_DOUBLE_EQ(state().ProportionalGain, 8);
    EXPECT_EQ(TextOf("Label2"), QStringLiteral("8"));
    const QPoint farAbove(slider.width() / 2, -100);
    QTest::mouseMove(&slider, farAbove);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, farAbove);
    EXPECT_DOUBLE_EQ(state().ProportionalGain, 12);
    EXPECT_EQ(TextOf("Label2"), QStringLiteral("12"));
}

// ---- Pace switch and run mode ------------------------------------------------------------------

// One thing the user does to the pace or the run mode.
struct PaceStep {
    enum Kind { Pace, Fixed, Continuous } kind;
    int position = 0;
};

constexpr PaceStep kFixed{PaceStep::Fixed};
constexpr PaceStep kContinuous{PaceStep::Continuous};
constexpr PaceStep MoveTo(int position) {
    return {PaceStep::Pace, position};
}

struct PaceCase {
    const char* name;
    std::vector<PaceStep> steps;  // made during a run started at the pace of 100 ms
    bool timerActive;
    int interval;
    bool stopShown;
};

std::ostream& operator<<(std::ostream& os, const PaceCase& c) {
    return os << c.name;
}

class PaceTest : public OptionsWindowTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceTest, DrivesTheTimerAndStop) {
    Simulate();
    ASSERT_TRUE(Timer(program_).isActive());
    for (const PaceStep& step : GetParam().steps) {
        switch (step.kind) {
            case PaceStep::Pace:
                MovePace(step.position);
                ASSERT_EQ(Option<SlideSwitch>("VrSwitch1").offset(), step.position);
                break;
            case PaceStep::Fixed:
                ChooseFixedCount();
                break;
            case PaceStep::Continuous:
                ChooseContinuous();
                break;
        }
    }
    EXPECT_EQ(Timer(program_).isActive(), GetParam().timerActive);
    EXPECT_EQ(Timer(program_).interval(), GetParam().interval);
    EXPECT_EQ(OnMain("Button1").isVisible(), GetParam().stopShown);
}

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
    Simulate();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Tick(program_));
    }
    MovePace(0);
    Enter("Label15", GetParam().count);
    MovePace(1);
    EXPECT_EQ(Timer(program_).isActive(), GetParam().timerRestarts);
    EXPECT_EQ(Timer(program_).interval(), 10);
}

INSTANTIATE_TEST_SUITE_P(Counts, CountBelowSamplesTest,
                         ::testing::Values(CountCase{"CountAboveTheSteps", "100", true},
                                           CountCase{"CountEqualToTheSteps", "5", true},
                                           CountCase{"CountBelowTheSteps", "3", false}),
                         testing::CaseName());

// ---- Graphs, closing, hints --------------------------------------------------------------------

TEST_F(OptionsWindowTest, GraphiquesShowsAndHidesTheGraphWindow) {
    auto& graphs = Option<QCheckBox>("CheckBox1");
    ASSERT_FALSE(graph().isVisible());
    ClickChoice(graphs);
    EXPECT_TRUE(graph().isVisible());
    EXPECT_TRUE(program_.Run().GraphsEnabled());
    ClickChoice(graphs);
    EXPECT_FALSE(graph().isVisible());
    EXPECT_FALSE(program_.Run().GraphsEnabled());
}

TEST_F(OptionsWindowTest, FermerHidesTheWindowAndOptionsBringsItBackAsItWas) {
    ChooseMode(kProportional);
    QTest::keyClick(&Option("VrSlider1"), Qt::Key_Up);
    ChooseContinuous();
    MovePace(3);
    Enter("Label4", "5");

    Click(Option("XiButton1"));
    EXPECT_FALSE(options().isVisible());
    Click(OnMain("VrDemoButton1"));
    EXPECT_TRUE(options().isVisible());

    EXPECT_TRUE(Option<QRadioButton>("RadioGroup1Item2").isChecked());
    EXPECT_EQ(Option<VerticalSlider>("VrSlider1").position(), 52);
    EXPECT_EQ(TextOf("Label2"), QStringLiteral("5.2"));
    EXPECT_TRUE(Option<QRadioButton>("RadioButton2").isChecked());
    EXPECT_EQ(Option<SlideSwitch>("VrSwitch1").offset(), 3);
    EXPECT_EQ(TextOf("Label4"), QStringLiteral("5"));
    EXPECT_EQ(state().ControlMode, kProportional);
    EXPECT_EQ(state().ExteriorTemperature, 5);
}

struct HintCase {
    const char* name;
    const char* control;
    const char* hint;
};

std::ostream& operator<<(std::ostream& os, const HintCase& c) {
    return os << c.name;
}

// The layout's texts verbatim, typos and doubled blanks included: a correction would be a change.
class HintTest : public OptionsWindowTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ValueLabelsSayHowToChangeThem) {
    EXPECT_EQ(Option(GetParam().control).toolTip(), QString::fromUtf8(GetParam().hint));
}

INSTANTIATE_TEST_SUITE_P(
    Labels, HintTest,
    ::testing::Values(HintCase{"Exterior", "Label4", "Cliquer pour entrer la valeur"},
                      HintCase{"ModeValue", "Label2", "Cliquer pour entrer la valeur"},
                      HintCase{"TimeConstant", "Label8", "Clique pour entrer  la valeur"},
                      HintCase{"TimeStep", "Label14", "Cliquer pour entrer la valeur"},
                      HintCase{"Count", "Label15", "Cliquer pour changer la valeur"},
                      HintCase{"Perturbation", "Label17", "Cliquer  pour netrer la valeur"},
                      // It has none of its own and shows the window's.
                      HintCase{"Resistance", "Label10", ""}),
    testing::CaseName());

TEST_F(OptionsWindowTest, TheWindowHasItsOwnHint) {
    EXPECT_EQ(options().toolTip(), QStringLiteral("Cliquer pour entrer  la valeur"));
}

}  // namespace
}  // namespace caloriva
