// The three windows driven from the keyboard alone, with real key presses sent where the keyboard
// focus is: the Tab chains in reading order, each key acting on the focused control, a whole
// experiment without the mouse, the focus shown on every control, and the graph's context menu
// from the right button and from the Menu key.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointingDevice>
#include <QRadioButton>
#include <QStringList>
#include <QStyleHints>
#include <QWindow>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "case_name.h"
#include "charting/point_table.h"
#include "tests/control_test_support.h"
#include "tests/program_test.h"
#include "tests/user_actions.h"
#include "ui/graph_image.h"
#include "ui/instruments/picture_switcher.h"
#include "ui/instruments/power_button.h"
#include "ui/instruments/seven_segment_display.h"

namespace caloriva {
namespace {

using testing::Click;
using testing::Control;
using testing::ModalAnswerer;
using testing::Window;

// The Tab chains with every optional control on show (see ShowEveryControl): of each group of
// exclusive radio buttons only the checked one is on the chain, the arrows move between them.
const std::vector<const char*> kMainChain{testing::kWindowPicture,  testing::kSetPointBar,
                                          testing::kStopButton,     testing::kHeaterSwitch,
                                          testing::kSimulateButton, testing::kResetButton,
                                          testing::kOptionsButton,  testing::kQuitButton};
const std::vector<const char*> kOptionsChain{testing::kProportionalChoice,
                                             testing::kModeValue,
                                             testing::kGainSlider,
                                             testing::kLoopBox,
                                             testing::ValueBox(Parameter::ExteriorTemperature),
                                             testing::ValueBox(Parameter::StartingTemperature),
                                             testing::ValueBox(Parameter::MaxPower),
                                             testing::ValueBox(Parameter::TimeConstant),
                                             testing::ValueBox(Parameter::ThermalResistance),
                                             testing::ValueBox(Parameter::PerturbationPercent),
                                             testing::ValueBox(Parameter::TimeStep),
                                             testing::ValueBox(Parameter::CalculationCount),
                                             testing::kContinuousChoice,
                                             testing::kPaceSwitch,
                                             testing::kCloseOptionsButton,
                                             testing::kGraphsBox};
const std::vector<const char*> kGraphChain{
    testing::kCopyPointsButton, testing::kTemperatureCurveBox,  testing::kPowerCurveBox,
    testing::kSetPointCurveBox, testing::kPerturbationCurveBox, testing::kGraphImage};

::testing::AssertionResult Activate(QWidget& window) {
    if (!testing::ActivateAndWait(window)) {
        return ::testing::AssertionFailure()
               << window.objectName().toStdString() << " does not become the active window";
    }
    return ::testing::AssertionSuccess();
}

// The focused control's name, or what stands in its place when the focus is not in `window`.
std::string FocusIn(const QWidget& window) {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        return "<no focus>";
    }
    if (focus->window() != &window) {
        return "<outside " + window.objectName().toStdString() + ">";
    }
    return focus->objectName().toStdString();
}

// Presses Tab in the active window until the named control has the focus.
::testing::AssertionResult TabTo(QWidget& window, const char* name) {
    QStringList passed;
    for (int presses = 0; presses < 40; ++presses) {
        const std::string focus = FocusIn(window);
        if (focus == name) {
            return ::testing::AssertionSuccess();
        }
        passed << QString::fromStdString(focus);
        if (QApplication::focusWidget() == nullptr) {
            break;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return ::testing::AssertionFailure()
           << "Tab never reaches " << name << "; it passes " << passed.join(' ').toStdString();
}

// A key pressed where the focus is, which must be in `window`.
::testing::AssertionResult Press(QWidget& window, Qt::Key key) {
    if (QApplication::focusWidget() == nullptr ||
        QApplication::focusWidget()->window() != &window) {
        return ::testing::AssertionFailure() << "the focus is " << FocusIn(window);
    }
    QTest::keyClick(QApplication::focusWidget(), key);
    return ::testing::AssertionSuccess();
}

class KeyboardTest : public testing::ProgramTest {
  protected:
    // The proportional mode (gain slider, loop box, set-point), the continuous run at a timed
    // pace ("Stop") and the graphs, chosen with the mouse in the options window once the window
    // system has made it the active one.
    void ShowEveryControl() {
        user_.OpenOptions();
        ASSERT_TRUE(Activate(user_.Options()));
        user_.ChooseMode(kProportional);
        user_.ChooseContinuous();
        user_.ToggleGraphs();
        ASSERT_TRUE(user_.OnMain(testing::kStopButton).isVisible());
        ASSERT_TRUE(user_.OnOptions(testing::kGainSlider).isVisible());
        ASSERT_TRUE(user_.Graph().isVisible());
    }
};

// ---- Tab chains

struct TabChainCase {
    const char* name;
    Window window;
    bool everyControlShown;  // otherwise only the options window is opened
    std::vector<const char*> chain;
};

std::ostream& operator<<(std::ostream& os, const TabChainCase& c) {
    return os << c.name;
}

class TabChainTest : public KeyboardTest, public ::testing::WithParamInterface<TabChainCase> {};

TEST_P(TabChainTest, TabAndShiftTabGoRoundInReadingOrder) {
    const TabChainCase& c = GetParam();
    if (c.everyControlShown) {
        ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    } else {
        user_.OpenOptions();
    }
    QWidget& window = user_.WindowOf(c.window);
    ASSERT_TRUE(Activate(window));
    ASSERT_TRUE(TabTo(window, c.chain.front()));

    std::vector<std::string> expected(c.chain.begin(), c.chain.end());
    expected.push_back(c.chain.front());
    std::vector<std::string> forward{FocusIn(window)};
    for (std::size_t press = 1; press < expected.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(FocusIn(window));
    }
    EXPECT_EQ(forward, expected);

    std::vector<std::string> backward{FocusIn(window)};
    for (std::size_t press = 1; press < expected.size(); ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        backward.push_back(FocusIn(window));
    }
    EXPECT_EQ(backward, std::vector<std::string>(expected.rbegin(), expected.rend()));
}

INSTANTIATE_TEST_SUITE_P(
    Windows, TabChainTest,
    ::testing::Values(
        // Hidden controls are left out: no set-point, no "Stop".
        TabChainCase{"MainAtStart",
                     Window::Main,
                     false,
                     {testing::kWindowPicture, testing::kHeaterSwitch, testing::kSimulateButton,
                      testing::kResetButton, testing::kOptionsButton, testing::kQuitButton}},
        TabChainCase{"MainWithEveryControl", Window::Main, true, kMainChain},
        TabChainCase{
            "OptionsAtStart",
            Window::Options,
            false,
            {testing::kOpenLoopChoice, testing::ValueBox(Parameter::ExteriorTemperature),
             testing::ValueBox(Parameter::StartingTemperature),
             testing::ValueBox(Parameter::MaxPower), testing::ValueBox(Parameter::TimeConstant),
             testing::ValueBox(Parameter::ThermalResistance),
             testing::ValueBox(Parameter::PerturbationPercent),
             testing::ValueBox(Parameter::TimeStep), testing::kFixedCountChoice,
             testing::ValueBox(Parameter::CalculationCount), testing::kPaceSwitch,
             testing::kCloseOptionsButton, testing::kGraphsBox}},
        TabChainCase{"OptionsWithEveryControl", Window::Options, true, kOptionsChain},
        TabChainCase{"Graph", Window::Graph, true, kGraphChain}),
    testing::CaseName());

// ---- Each key on the focused control

// Keys that must do the same on one focused control: each is pressed on a fresh program.
struct KeyRow {
    const char* name;  // with each key's name, the name of the key's case
    Window window;
    const char* control;
    std::vector<Qt::Key> keys;
    std::function<void(testing::User&)> prepare;  // with the mouse, before the key; may be empty
    std::function<void(testing::User&)> expect;
    std::size_t inputBoxes = 0;  // how many input boxes the key must open
};

// One key of a row, named after the row and the key.
struct KeyCase {
    std::string name;
    KeyRow row;
    Qt::Key key;
};

std::ostream& operator<<(std::ostream& os, const KeyCase& c) {
    return os << c.name;
}

void ExpectHeaterOn(testing::User& s) {
    EXPECT_TRUE(s.OnMain<PowerButton>(testing::kHeaterSwitch).isActive());
    EXPECT_EQ(s.State().HeaterEnabled, 1.0);
}

void ExpectWindowOpened(testing::User& s) {
    EXPECT_EQ(s.State().WindowPosition, 1);
    EXPECT_EQ(s.OnMain<PictureSwitcher>(testing::kWindowPicture).index(), 1);
}

void ClickSimulate(testing::User& s) {
    s.Simulate();
}

void ExpectTimerStopped(testing::User& s) {
    EXPECT_FALSE(s.Timer().isActive());
}

void ExpectOptionsHidden(testing::User& s) {
    EXPECT_FALSE(s.Options().isVisible());
}

void ExpectExteriorTemperatureEntered(testing::User& s) {
    EXPECT_EQ(s.State().ExteriorTemperature, 5.0);
    EXPECT_EQ(s.OnOptions<QLabel>(testing::ValueBox(Parameter::ExteriorTemperature)).text(),
              QStringLiteral("5"));
}

std::vector<KeyRow> KeyRows() {
    using testing::User;
    return {
        {"PowerButton",
         Window::Main,
         testing::kHeaterSwitch,
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         {},
         ExpectHeaterOn},
        {"WindowPicture",
         Window::Main,
         testing::kWindowPicture,
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         {},
         ExpectWindowOpened},
        {"Simulate",
         Window::Main,
         testing::kSimulateButton,
         {Qt::Key_Return},
         {},
         [](User& s) {
             EXPECT_TRUE(s.State().SimulationRunning);
             EXPECT_TRUE(s.Timer().isActive());
         }},
        {"Stop",
         Window::Main,
         testing::kStopButton,
         {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter},
         ClickSimulate,
         ExpectTimerStopped},
        {"Reset",
         Window::Main,
         testing::kResetButton,
         {Qt::Key_Enter},
         [](User& s) {
             ClickSimulate(s);
             ASSERT_TRUE(s.Tick());
             ASSERT_GT(s.State().ElapsedTime, 0.0);
         },
         [](User& s) {
             EXPECT_EQ(s.State().ElapsedTime, 0.0);
             EXPECT_EQ(s.OnMain<QLabel>(testing::kTimeLabel).text(), QStringLiteral("0"));
         }},
        {"Options",
         Window::Main,
         testing::kOptionsButton,
         {Qt::Key_Space},
         [](User& s) { Click(s.OnOptions(testing::kCloseOptionsButton)); },
         [](User& s) { EXPECT_TRUE(s.Options().isVisible()); }},
        {"Quit",
         Window::Main,
         testing::kQuitButton,
         {Qt::Key_Return},
         {},
         [](User& s) { EXPECT_FALSE(s.Main().isVisible()); }},
        {"SetPoint",
         Window::Main,
         testing::kSetPointBar,
         {Qt::Key_Up},
         {},
         [](User& s) {
             EXPECT_EQ(s.State().SetPoint, 21.0);
             EXPECT_EQ(s.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 21);
         }},
        {"SetPoint",
         Window::Main,
         testing::kSetPointBar,
         {Qt::Key_Down},
         {},
         [](User& s) { EXPECT_EQ(s.State().SetPoint, 19.0); }},
        {"Mode",
         Window::Options,
         testing::kProportionalChoice,
         {Qt::Key_Up},
         {},
         [](User& s) {
             EXPECT_TRUE(s.OnOptions<QRadioButton>(testing::kBimetalChoice).isChecked());
             EXPECT_EQ(s.State().ControlMode, kBimetal);
             EXPECT_FALSE(s.OnOptions(testing::kGainSlider).isVisible());
         }},
        {"Gain",
         Window::Options,
         testing::kGainSlider,
         {Qt::Key_Up},
         {},
         [](User& s) { EXPECT_DOUBLE_EQ(s.State().ProportionalGain, 5.2); }},
        {"Gain",
         Window::Options,
         testing::kGainSlider,
         {Qt::Key_Down},
         {},
         [](User& s) { EXPECT_DOUBLE_EQ(s.State().ProportionalGain, 4.8); }},
        {"Loop",
         Window::Options,
         testing::kLoopBox,
         {Qt::Key_Space},
         {},
         [](User& s) {
             EXPECT_FALSE(s.State().LoopClosed);
             EXPECT_FALSE(s.OnMain(testing::kSetPointFigure).isVisible());
         }},
        {"RunMode",
         Window::Options,
         testing::kContinuousChoice,
         {Qt::Key_Left},
         {},
         [](User& s) {
             EXPECT_TRUE(s.OnOptions<QRadioButton>(testing::kFixedCountChoice).isChecked());
             EXPECT_FALSE(s.OnMain(testing::kStopButton).isVisible());
         }},
        {"Pace",
         Window::Options,
         testing::kPaceSwitch,
         {Qt::Key_Left},
         {},
         [](User& s) { EXPECT_EQ(s.Timer().interval(), 10); }},
        {"Pace",
         Window::Options,
         testing::kPaceSwitch,
         {Qt::Key_Right},
         {},
         [](User& s) { EXPECT_EQ(s.Timer().interval(), 1000); }},
        {"ValueBox",
         Window::Options,
         testing::ValueBox(Parameter::ExteriorTemperature),
         {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space},
         {},
         ExpectExteriorTemperatureEntered,
         1},
        {"ValueBoxLetter",
         Window::Options,
         testing::ValueBox(Parameter::ExteriorTemperature),
         {Qt::Key_A},
         {},
         [](User& s) { EXPECT_EQ(s.State().ExteriorTemperature, 0.0); }},
        {"ValueBox",
         Window::Options,
         testing::ValueBox(Parameter::PerturbationPercent),
         {Qt::Key_Escape},
         {},
         ExpectOptionsHidden},
        {"Gain", Window::Options, testing::kGainSlider, {Qt::Key_Escape}, {}, ExpectOptionsHidden},
        {"Close",
         Window::Options,
         testing::kCloseOptionsButton,
         {Qt::Key_Space},
         {},
         ExpectOptionsHidden},
        {"Graphs",
         Window::Options,
         testing::kGraphsBox,
         {Qt::Key_Space},
         {},
         [](User& s) { EXPECT_FALSE(s.Graph().isVisible()); }},
        {"CurveBox",
         Window::Graph,
         testing::kPowerCurveBox,
         {Qt::Key_Space},
         {},
         [](User& s) { EXPECT_TRUE(s.OnGraph<QCheckBox>(testing::kPowerCurveBox).isChecked()); }},
        {"CopyPoints",
         Window::Graph,
         testing::kCopyPointsButton,
         {Qt::Key_Return},
         [](User& s) {
             ClickSimulate(s);
             ASSERT_TRUE(s.Tick());
             QGuiApplication::clipboard()->clear();
         },
         [](User& s) {
             EXPECT_EQ(QGuiApplication::clipboard()->text(),
                       QString::fromStdString(PointTable(s.State())));
         }},
    };
}

// One case per key of every row, named after the row and the key ("PowerButtonSpace").
std::vector<KeyCase> KeyCases() {
    std::vector<KeyCase> cases;
    for (const KeyRow& row : KeyRows()) {
        for (const Qt::Key key : row.keys) {
            cases.push_back({row.name + QKeySequence(key).toString().toStdString(), row, key});
        }
    }
    return cases;
}

class KeyTest : public KeyboardTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, TheKeyActsOnTheFocusedControl) {
    const KeyRow& row = GetParam().row;
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    if (row.prepare) {
        ASSERT_NO_FATAL_FAILURE(row.prepare(user_));
    }
    QWidget& window = user_.WindowOf(row.window);
    ASSERT_TRUE(Activate(window));
    ASSERT_TRUE(TabTo(window, row.control));
    ModalAnswerer answers({QStringLiteral("5")});
    ASSERT_TRUE(Press(window, GetParam().key));
    EXPECT_EQ(answers.inputBoxes().size(), row.inputBoxes);
    row.expect(user_);
}

INSTANTIATE_TEST_SUITE_P(Controls, KeyTest, ::testing::ValuesIn(KeyCases()), testing::CaseName());

// ---- A whole experiment

TEST_F(KeyboardTest, AWholeExperimentWithTheKeyboardAlone) {
    ASSERT_TRUE(Activate(user_.Main()));
    ASSERT_TRUE(TabTo(user_.Main(), testing::kOptionsButton));
    ASSERT_TRUE(Press(user_.Main(), Qt::Key_Return));
    ASSERT_TRUE(user_.Options().isVisible());

    // The thermostat with a wider hysteresis, and the graphs.
    ASSERT_TRUE(Activate(user_.Options()));
    ASSERT_TRUE(TabTo(user_.Options(), testing::kOpenLoopChoice));
    ASSERT_TRUE(Press(user_.Options(), Qt::Key_Down));
    EXPECT_TRUE(user_.OnOptions<QRadioButton>(testing::kBimetalChoice).isChecked());
    ASSERT_EQ(user_.State().ControlMode, kBimetal);
    ASSERT_TRUE(TabTo(user_.Options(), testing::kModeValue));
    {
        ModalAnswerer answers({QStringLiteral("0.5")});
        ASSERT_TRUE(Press(user_.Options(), Qt::Key_Enter));
        ASSERT_EQ(answers.inputBoxes().size(), 1U);
    }
    EXPECT_EQ(user_.State().Hysteresis, 0.5);
    // The window system gives the activation back to the window the box came from.
    ASSERT_TRUE(Activate(user_.Options()));
    ASSERT_TRUE(TabTo(user_.Options(), testing::kGraphsBox));
    ASSERT_TRUE(Press(user_.Options(), Qt::Key_Space));
    ASSERT_TRUE(user_.Graph().isVisible());

    // Heater on, set-point up, a run at the 100 ms pace.
    ASSERT_TRUE(Activate(user_.Main()));
    ASSERT_TRUE(TabTo(user_.Main(), testing::kHeaterSwitch));
    ASSERT_TRUE(Press(user_.Main(), Qt::Key_Space));
    EXPECT_EQ(user_.State().HeaterEnabled, 1.0);
    ASSERT_TRUE(TabTo(user_.Main(), testing::kSetPointBar));
    ASSERT_TRUE(Press(user_.Main(), Qt::Key_Up));
    ASSERT_TRUE(Press(user_.Main(), Qt::Key_Up));
    EXPECT_EQ(user_.State().SetPoint, 22.0);
    EXPECT_EQ(user_.OnMain<SevenSegmentDisplay>(testing::kSetPointFigure).value(), 22);
    ASSERT_TRUE(TabTo(user_.Main(), testing::kSimulateButton));
    ASSERT_TRUE(Press(user_.Main(), Qt::Key_Return));
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(user_.Tick());
    }
    EXPECT_EQ(user_.OnMain<QLabel>(testing::kTimeLabel).text(), QStringLiteral("50"));
    EXPECT_GT(user_.State().InteriorTemperature, 16.0);
    EXPECT_GT(user_.State().HeaterPower, 0.0);

    // The room's window opened half-way through the run.
    ASSERT_TRUE(TabTo(user_.Main(), testing::kWindowPicture));
    ASSERT_TRUE(Press(user_.Main(), Qt::Key_Space));
    EXPECT_EQ(user_.State().WindowPosition, 1);
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(user_.Tick());
    }
    EXPECT_EQ(user_.State().SampleCount, 10);
    EXPECT_FALSE(user_.OnGraph<GraphImage>(testing::kGraphImage).image().isNull());

    // The points to the clipboard: a table of ten filled lines ending at 100 s.
    ASSERT_TRUE(Activate(user_.Graph()));
    ASSERT_TRUE(TabTo(user_.Graph(), testing::kCopyPointsButton));
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(Press(user_.Graph(), Qt::Key_Space));
    const QString points = QGuiApplication::clipboard()->text();
    EXPECT_EQ(points, QString::fromStdString(PointTable(user_.State())));
    EXPECT_TRUE(points.contains(QStringLiteral("\r\n100\t"))) << points.left(400).toStdString();

    // Escape closes the options from the value box last used.
    ASSERT_TRUE(Activate(user_.Options()));
    ASSERT_TRUE(TabTo(user_.Options(), testing::kModeValue));
    ASSERT_TRUE(Press(user_.Options(), Qt::Key_Escape));
    EXPECT_FALSE(user_.Options().isVisible());
    EXPECT_TRUE(user_.Graph().isVisible());
}

// ---- The focus shown

struct FocusCase {
    std::string name;
    Window window;
    const char* control;
};

std::ostream& operator<<(std::ostream& os, const FocusCase& c) {
    return os << c.name;
}

std::vector<FocusCase> FocusCases() {
    std::vector<FocusCase> cases;
    const auto add = [&cases](const char* prefix, Window window,
                              const std::vector<const char*>& controls) {
        for (const char* control : controls) {
            cases.push_back({std::string(prefix) + control, window, control});
        }
    };
    add("Main_", Window::Main, kMainChain);
    add("Options_", Window::Options, kOptionsChain);
    add("Graph_", Window::Graph, kGraphChain);
    return cases;
}

class FocusShownTest : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(FocusShownTest, TheFocusedControlLooksDifferent) {
    const FocusCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    QWidget& window = user_.WindowOf(c.window);
    QWidget& control = Control(window, c.control);
    // Reached with Tab, even when a click has already put the focus there: some styles show the
    // focus only once the keyboard has moved it.
    ASSERT_TRUE(Activate(window));
    ASSERT_TRUE(Press(window, Qt::Key_Tab));
    ASSERT_TRUE(TabTo(window, c.control));
    const QImage focused = control.grab().toImage();
    ASSERT_TRUE(Press(window, Qt::Key_Tab));
    ASSERT_FALSE(control.hasFocus());
    EXPECT_NE(control.grab().toImage(), focused);
}

INSTANTIATE_TEST_SUITE_P(Controls, FocusShownTest, ::testing::ValuesIn(FocusCases()),
                         testing::CaseName());

// ---- The graph's context menu

// The menus that opened, and what the last one offered.
struct MenusSeen {
    int count = 0;
    QStringList offered;
};

// Chooses "Copier le graphique" in the graph's menu as soon as it opens, with the mouse, and
// records what the menu offered; any other menu is left for the answerer to close.
void ChooseCopyInGraphMenu(QWidget& opened, MenusSeen& seen) {
    auto* menu = qobject_cast<QMenu*>(&opened);
    if (menu == nullptr) {
        return;
    }
    ++seen.count;
    seen.offered.clear();
    QAction* copy = nullptr;
    for (QAction* action : menu->actions()) {
        seen.offered << action->text();
        if (action->text() == QStringLiteral("Copier le graphique")) {
            copy = action;
        }
    }
    if (menu->objectName() == QLatin1String(testing::kGraphMenu) && copy != nullptr) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
    }
}

struct MenuCase {
    const char* name;
    std::function<void(QWidget& graph, GraphImage& image)> open;
};

std::ostream& operator<<(std::ostream& os, const MenuCase& c) {
    return os << c.name;
}

class GraphMenuTest : public KeyboardTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(GraphMenuTest, CopiesTheGraphAtTheWindowsSize) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    user_.Simulate();
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(user_.Tick());
    }
    // Dragged larger by its frame: the graph follows the window.
    user_.Graph().resize(560, 380);
    auto& image = user_.OnGraph<GraphImage>(testing::kGraphImage);
    ASSERT_EQ(image.image().size(), QSize(520, 280));
    ASSERT_TRUE(Activate(user_.Graph()));
    QGuiApplication::clipboard()->clear();

    MenusSeen menus;
    const ModalAnswerer answerer(
        {}, [&menus](QWidget& opened) { ChooseCopyInGraphMenu(opened, menus); });
    GetParam().open(user_.Graph(), image);
    EXPECT_EQ(menus.count, 1);
    EXPECT_EQ(menus.offered, QStringList{QStringLiteral("Copier le graphique")});
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(520, 280));
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              image.image().convertToFormat(QImage::Format_RGB32));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, GraphMenuTest,
    ::testing::Values(
        // Through the window, as the window system delivers it: Qt makes the context menu event.
        MenuCase{"RightClick",
                 [](QWidget& graph, GraphImage& image) {
                     QTest::mouseClick(graph.windowHandle(), Qt::RightButton, {},
                                       image.mapTo(&graph, image.rect().center()));
                 }},
        // The Menu key on the focused graph; the window system turns the key into this event.
        MenuCase{"MenuKey",
                 [](QWidget& graph, GraphImage& /*image*/) {
                     ASSERT_TRUE(TabTo(graph, testing::kGraphImage));
                     QWidget* focus = QApplication::focusWidget();
                     QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(),
                                               focus->mapToGlobal(QPoint()));
                     QApplication::sendEvent(focus, &menuKey);
                 }},
        // A finger held still on the picture, as on a tablet: the menu opens under it, and the
        // finger lifts once the copy is made.
        MenuCase{"FingerHeldStill",
                 [](QWidget& graph, GraphImage& image) {
                     static QPointingDevice* const finger = QTest::createTouchDevice();
                     const QPoint at = image.mapTo(&graph, image.rect().center());
                     QTest::touchEvent(graph.windowHandle(), finger).press(0, at);
                     EXPECT_TRUE(QTest::qWaitFor(
                         [] { return !QGuiApplication::clipboard()->image().isNull(); }));
                     QTest::touchEvent(graph.windowHandle(), finger).release(0, at);
                 }}),
    testing::CaseName());

// Held as long as a finger, neither a mouse's press nor a finger that moves opens the menu.
TEST_F(KeyboardTest, OnlyAStillFingerHeldOpensTheGraphMenu) {
    ASSERT_NO_FATAL_FAILURE(ShowEveryControl());
    auto& image = user_.OnGraph<GraphImage>(testing::kGraphImage);
    QWidget& graph = user_.Graph();
    const QPoint at = image.mapTo(&graph, image.rect().center());
    const int hold = 2 * QGuiApplication::styleHints()->mousePressAndHoldInterval();
    MenusSeen menus;
    const ModalAnswerer answerer({}, [&menus](QWidget& opened) {
        if (qobject_cast<QMenu*>(&opened) != nullptr) {
            ++menus.count;
            opened.close();
        }
    });

    QTest::mousePress(graph.windowHandle(), Qt::LeftButton, {}, at);
    QTest::qWait(hold);
    QTest::mouseRelease(graph.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(menus.count, 0) << "a mouse's press held";

    static QPointingDevice* const finger = QTest::createTouchDevice();
    QTest::touchEvent(graph.windowHandle(), finger).press(0, at);
    QTest::touchEvent(graph.windowHandle(), finger).move(0, at + QPoint(30, 0));
    QTest::qWait(hold);
    QTest::touchEvent(graph.windowHandle(), finger).release(0, at + QPoint(30, 0));
    EXPECT_EQ(menus.count, 0) << "a finger that moved";
}

}  // namespace
}  // namespace caloriva
