// A random user: a seeded generator drives the three windows through their real controls (clicks
// and drags anywhere on what is on show, keys to whatever has the focus, timer ticks, input boxes
// answered with odd and plain texts) and after every action checks that the state keeps its
// invariants, that every value label shows the value in force and that the exported point table
// has one line per calculation. "Quitter" and the main window's close box are left alone: they
// end the program.
//
// A failure names the seed and the last actions. Replay one seed with
//     CALORIVA_RANDOM_USER_SEED=<seed> ./tests/test_random_user
// (CALORIVA_RANDOM_USER_ACTIONS=<n> changes the number of actions per seed).
//
// The run depends on the seed alone: the timer ticks only when the generator says so, because
// the ticks that the clock would deliver while an input box waits are held back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "charting/point_table.h"
#include "engine/simulation_state.h"
#include "numbers/rounding.h"
#include "tests/state_checks.h"
#include "tests/user_actions.h"
#include "ui/instruments/seven_segment_display.h"
#include "ui/program.h"
#include "ui/window_look.h"

namespace caloriva {
namespace {

constexpr int kDefaultActionsPerSeed = 20000;
// The sanitizer build runs about ten times slower: one seed there, each as long, and not one
// of the plain build's, so that the two builds walk four different runs.
#if defined(__SANITIZE_ADDRESS__)
constexpr std::uint64_t kDefaultSeeds[] = {4};
#else
constexpr std::uint64_t kDefaultSeeds[] = {1, 2, 3};
#endif
constexpr std::size_t kActionsRemembered = 25;

// splitmix64: the same sequence from a seed on every machine and library.
class Generator {
  public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        state_ += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 to count - 1.
    int Below(int count) { return static_cast<int>(Next() % static_cast<std::uint64_t>(count)); }
    bool Chance(int percent) { return Below(100) < percent; }
    QPoint PointIn(const QRect& area) {
        return {area.left() + Below(std::max(1, area.width())),
                area.top() + Below(std::max(1, area.height()))};
    }

  private:
    std::uint64_t state_;
};

// What the user types into an input box: the odd texts of test_robustness.cpp (nullopt cancels
// the box), and plain numbers inside, on and outside every parameter's accepted range.
std::vector<std::optional<QString>> Answers() {
    std::vector<std::optional<QString>> answers{
        QString(),
        QStringLiteral("   "),
        QStringLiteral("-"),
        QStringLiteral("+"),
        QStringLiteral("1e400"),
        QStringLiteral("-1e400"),
        QStringLiteral("1e-400"),
        QString(200, QLatin1Char('7')),
        QStringLiteral("nan"),
        QStringLiteral("inf"),
        QStringLiteral("0x10"),
        QStringLiteral("1,5"),
        QStringLiteral("\u4e8c\u5341\u0663\u0665"),
        std::nullopt,
    };
    for (const char* number :
         {"-50",   "-10",  "-9.5", "-0",   "0",    "0.0009", "0.001", "0.05", "0.5",
          "0.6",   "2",    "2.5",  "3",    "4.5",  "7",      "12.5",  "20",   "34.9",
          "35",    "60",   "99.5", "100",  "150",  "179",    "180",   "400",  "999",
          "999.5", "1000", "2999", "3000", "4000", "9999",   "10000", "12000"}) {
        answers.emplace_back(QString::fromLatin1(number));
    }
    return answers;
}

// The keys a user presses on whatever has the focus.
constexpr std::array kKeys{
    Qt::Key_Tab,    Qt::Key_Backtab,  Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape,
    Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Home,  Qt::Key_End,
    Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Plus,  Qt::Key_Minus,  Qt::Key_5,     Qt::Key_A};

QString KeyName(int key) {
    return QKeySequence(key).toString();
}

// Lets through only the ticks the test sends: a tick the clock delivers while an input box
// waits would make the run depend on the machine's speed.
class TickGate : public QObject {
  public:
    bool open = false;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer && !open) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The main window's read-outs and the text each shows for the state in force.
struct ReadOutRule {
    const char* label;
    QString (*expected)(const SimulationState&);
};

const ReadOutRule kReadOuts[] = {
    {testing::kTimeLabel, [](const SimulationState& s) { return DisplayText(s.ElapsedTime); }},
    {testing::kTemperatureLabel,
     [](const SimulationState& s) { return DisplayText(s.InteriorTemperature); }},
};

// The texts the mode's value may show: the hysteresis, with its unit after a mode change and
// without after an entry, or the proportional gain.
QStringList ModeValueTexts(const SimulationState& s) {
    if (s.ControlMode == kBimetal) {
        const QString hysteresis = testing::RuleOf(Parameter::Hysteresis).shown(s);
        return {hysteresis, hysteresis + QStringLiteral("\u00b0C")};
    }
    return {DisplayText(s.ProportionalGain)};
}

// How much of the program a run reached, so that a run which stopped reaching it fails.
struct Reached {
    int steps = 0;
    int boxesAnswered = 0;
    std::array<int, 3> modeActions{};
    int actionsWithGraphs = 0;
};

class RandomUser {
  public:
    RandomUser(std::uint64_t seed, int actions)
        : seed_(seed), actions_(actions), random_(seed), answers_(Answers()) {
        PrepareApplication(*qApp);
        main_ = &user_.Main();
        options_ = &user_.Options();
        graph_ = &user_.Graph();
        timer_ = &user_.Timer();
        main_->show();
        timer_->installEventFilter(&gate_);
        startText_ = DisplayText(user_.State().InteriorTemperature);
    }

    // Runs every action; returns the first fault met, with what led to it.
    std::optional<std::string> Run() {
        if (main_ == nullptr || options_ == nullptr || graph_ == nullptr || timer_ == nullptr) {
            return std::string("the three windows and their timer were not found");
        }
        if (auto fault = Check(false)) {
            return Report(-1, *fault);
        }
        for (int action = 0; action < actions_; ++action) {
            const double elapsedBefore = user_.State().ElapsedTime;
            Act();
            const bool lastWasStep = user_.State().ElapsedTime != elapsedBefore &&
                                     user_.State().ElapsedTime != 0 && !answeredBox_;
            reached_.steps += lastWasStep ? 1 : 0;
            reached_.boxesAnswered += answeredBox_ ? 1 : 0;
            ++reached_.modeActions[static_cast<std::size_t>(user_.State().ControlMode)];
            reached_.actionsWithGraphs += graph_->isVisible() ? 1 : 0;
            if (auto fault = Check(lastWasStep)) {
                return Report(action, *fault);
            }
        }
        return std::nullopt;
    }

    const Reached& reached() const { return reached_; }

  private:
    void Remember(const QString& what) {
        if (done_.size() == kActionsRemembered) {
            done_.pop_front();
        }
        done_.push_back(what.toStdString());
    }

    std::string Report(int action, const std::string& fault) const {
        std::ostringstream out;
        out << "seed " << seed_ << ", action " << action << ": " << fault
            << "\nreplay with CALORIVA_RANDOM_USER_SEED=" << seed_ << "\nlast actions:";
        for (const std::string& done : done_) {
            out << "\n  " << done;
        }
        return out.str();
    }

    std::vector<QWidget*> VisibleWindows() const {
        std::vector<QWidget*> windows;
        for (QWidget* window : {main_, options_, graph_}) {
            if (window->isVisible()) {
                windows.push_back(window);
            }
        }
        return windows;
    }

    // Everything on show that a click or a drag may land on, "Quitter" excepted.
    std::vector<QWidget*> VisibleControls() const {
        std::vector<QWidget*> controls;
        for (QWidget* window : VisibleWindows()) {
            controls.push_back(window);
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (child->isVisible() &&
                    child->objectName() != QLatin1String(testing::kQuitButton)) {
                    controls.push_back(child);
                }
            }
        }
        return controls;
    }

    static QString Describe(const QWidget& widget) {
        return widget.window()->objectName() + u'.' + widget.objectName() + u'(' +
               QString::fromLatin1(widget.metaObject()->className()) + u')';
    }

    bool Tick() {
        if (!timer_->isActive()) {
            return false;
        }
        gate_.open = true;
        QTimerEvent tick(timer_->timerId());
        QApplication::sendEvent(timer_, &tick);
        gate_.open = false;
        return true;
    }

    void Act() {
        answeredBox_ = false;
        const int roll = random_.Below(100);
        if (roll < 30) {
            Remember(Tick() ? QStringLiteral("tick") : QStringLiteral("no tick: timer off"));
        } else if (roll < 65) {
            ClickSomewhere();
        } else if (roll < 75) {
            DragSomewhere();
        } else if (roll < 95) {
            PressKey();
        } else if (roll < 98) {
            ActivateWindow();
        } else {
            CloseSideWindow();
        }
    }

    void ClickSomewhere() {
        const std::vector<QWidget*> controls = VisibleControls();
        QWidget* control =
            controls[static_cast<std::size_t>(random_.Below(static_cast<int>(controls.size())))];
        // Most clicks go to the middle, as a user aims; the rest anywhere on the control.
        const QPoint at =
            random_.Chance(60) ? control->rect().center() : random_.PointIn(control->rect());
        Remember(
            QStringLiteral("click %1 at %2,%3").arg(Describe(*control)).arg(at.x()).arg(at.y()));
        QTest::mouseClick(control, Qt::LeftButton, {}, at);
    }

    void DragSomewhere() {
        const std::vector<QWidget*> controls = VisibleControls();
        QPointer<QWidget> control =
            controls[static_cast<std::size_t>(random_.Below(static_cast<int>(controls.size())))];
        // Drags may leave the control on any side.
        const QRect reach = control->rect().adjusted(-30, -30, 30, 30);
        const QPoint from = random_.PointIn(control->rect());
        QString what = QStringLiteral("drag %1 from %2,%3")
                           .arg(Describe(*control))
                           .arg(from.x())
                           .arg(from.y());
        QTest::mousePress(control, Qt::LeftButton, {}, from);
        QPoint to = from;
        for (int move = random_.Below(3) + 1; move > 0 && control; --move) {
            to = random_.PointIn(reach);
            what += QStringLiteral(" to %1,%2").arg(to.x()).arg(to.y());
            QTest::mouseMove(control, to);
        }
        Remember(what);
        if (control) {
            QTest::mouseRelease(control, Qt::LeftButton, {}, to);
        }
    }

    void PressKey() {
        const Qt::Key key =
            kKeys[static_cast<std::size_t>(random_.Below(static_cast<int>(kKeys.size())))];
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr || !target->isVisible()) {
            QWidget* window = QApplication::activeWindow();
            target = window != nullptr && window->isVisible() ? window : main_;
        }
        const bool quits = target->objectName() == QLatin1String(testing::kQuitButton) &&
                           (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter);
        if (quits) {
            Remember(QStringLiteral("key %1 skipped on Quitter").arg(KeyName(key)));
            return;
        }
        Remember(QStringLiteral("key %1 to %2").arg(KeyName(key), Describe(*target)));
        QTest::keyClick(target, key);
    }

    void ActivateWindow() {
        const std::vector<QWidget*> windows = VisibleWindows();
        QWidget* window =
            windows[static_cast<std::size_t>(random_.Below(static_cast<int>(windows.size())))];
        Remember(QStringLiteral("activate %1").arg(window->objectName()));
        QApplication::setActiveWindow(window);
    }

    // The close box of the options or the graph window; the main window's would end the program.
    void CloseSideWindow() {
        QWidget* window = random_.Chance(50) ? options_ : graph_;
        Remember(QStringLiteral("close box of %1").arg(window->objectName()));
        window->close();
    }

    // Notes whatever modal box or menu the last action opened, and answers an input box at
    // random: a few ticks may pass first, as the timer keeps stepping under it. The answerer
    // acknowledges a message and closes a menu.
    void AnswerOpenBox(QWidget& box) {
        if (auto* input = qobject_cast<QInputDialog*>(&box)) {
            answeredBox_ = true;
            const int ticks = random_.Chance(20) ? random_.Below(3) + 1 : 0;
            for (int tick = 0; tick < ticks; ++tick) {
                Tick();
            }
            const std::optional<QString>& answer = answers_[static_cast<std::size_t>(
                random_.Below(static_cast<int>(answers_.size())))];
            Remember(QStringLiteral("  box \"%1\" after %2 ticks: %3")
                         .arg(input->windowTitle())
                         .arg(ticks)
                         .arg(answer ? QStringLiteral("\"%1\"").arg(answer->left(20))
                                     : QStringLiteral("Cancel")));
            testing::Answer(*input, answer);
        } else if (auto* message = qobject_cast<QMessageBox*>(&box)) {
            Remember(QStringLiteral("  message \"%1\" acknowledged").arg(message->text().left(40)));
        } else {
            Remember(QStringLiteral("  menu closed"));
        }
    }

    static QString ShownText(const QWidget& window, const char* name) {
        auto* label = window.findChild<QLabel*>(QLatin1String(name));
        return label == nullptr ? QStringLiteral("<missing>") : label->text();
    }

    static bool Shown(const QWidget& window, const char* name) {
        auto* label = window.findChild<QWidget*>(QLatin1String(name));
        return label != nullptr && !label->isHidden();
    }

    // A label on show whose text is none of `expected`, in words; a label the program has hidden
    // is not read.
    static std::optional<std::string> LabelFault(const QWidget& window, const char* name,
                                                 const QStringList& expected) {
        if (!Shown(window, name)) {
            return std::nullopt;
        }
        const QString shown = ShownText(window, name);
        if (expected.contains(shown)) {
            return std::nullopt;
        }
        return window.objectName().toStdString() + "." + name + " shows \"" + shown.toStdString() +
               "\", the value in force is \"" + expected.front().toStdString() + "\"";
    }

    bool ExportInputsChanged(const SimulationState& s) const {
        if (s.CalculationCount != exportedCount_) {
            return true;
        }
        for (std::int32_t slot = 1; slot <= s.CalculationCount; ++slot) {
            if (!(s.SampleHistory.Slot(slot) == exportedHistory_.Slot(slot))) {
                return true;
            }
        }
        return false;
    }

    std::optional<std::string> Check(bool afterStep) {
        const SimulationState& s = user_.State();
        const std::string fault = testing::StateFault(s, afterStep);
        if (!fault.empty()) {
            return fault;
        }

        // The value labels: the main window's read-outs, the options' value boxes (the starting
        // temperature's below) and the mode's value.
        for (const ReadOutRule& rule : kReadOuts) {
            if (auto wrong = LabelFault(*main_, rule.label, {rule.expected(s)})) {
                return wrong;
            }
        }
        for (const testing::ValueBoxRule& rule : testing::kValueBoxRules) {
            if (rule.parameter == Parameter::StartingTemperature ||
                rule.parameter == Parameter::Hysteresis) {
                continue;
            }
            if (auto wrong =
                    LabelFault(*options_, testing::ValueBox(rule.parameter), {rule.shown(s)})) {
                return wrong;
            }
        }
        if (auto wrong = LabelFault(*options_, testing::kModeValue, ModeValueTexts(s))) {
            return wrong;
        }
        // The starting temperature: the one in force while it may be typed, then kept.
        if (s.InitialTemperatureEditable) {
            startText_ = DisplayText(s.InteriorTemperature);
        }
        const char* startBox = testing::ValueBox(Parameter::StartingTemperature);
        if (ShownText(*options_, startBox) != startText_) {
            return options_->objectName().toStdString() + "." + startBox + " shows \"" +
                   ShownText(*options_, startBox).toStdString() +
                   "\", the starting temperature is \"" + startText_.toStdString() + "\"";
        }
        // The set-point figure, while on show, follows the set-point.
        auto* figure =
            main_->findChild<SevenSegmentDisplay*>(QLatin1String(testing::kSetPointFigure));
        if (figure != nullptr && !figure->isHidden() &&
            figure->value() != RoundHalfEven(s.SetPoint)) {
            return main_->objectName().toStdString() + "." + testing::kSetPointFigure + " shows " +
                   std::to_string(figure->value()) + ", the set-point is " +
                   std::to_string(s.SetPoint);
        }

        // The export: one data line per calculation, after the four header lines. It reads the
        // count and the history alone, so it is rebuilt whenever either changed since it was last
        // counted (building it after every action would take the sanitizer run minutes).
        if (ExportInputsChanged(s)) {
            const std::string table = PointTable(s);
            std::int32_t lineEnds = 0;
            for (std::size_t at = table.find("\r\n"); at != std::string::npos;
                 at = table.find("\r\n", at + 2)) {
                ++lineEnds;
            }
            if (lineEnds - 4 != s.CalculationCount) {
                return "the point table has " + std::to_string(lineEnds - 4) + " data lines for " +
                       std::to_string(s.CalculationCount) + " calculations";
            }
            exportedCount_ = s.CalculationCount;
            exportedHistory_ = s.SampleHistory;
        }
        return std::nullopt;
    }

    Program program_;
    testing::User user_{program_};
    const std::uint64_t seed_;
    const int actions_;
    Generator random_;
    const std::vector<std::optional<QString>> answers_;
    QWidget* main_ = nullptr;
    QWidget* options_ = nullptr;
    QWidget* graph_ = nullptr;
    QTimer* timer_ = nullptr;
    TickGate gate_;
    testing::ModalAnswerer answerer_{{}, [this](QWidget& box) { AnswerOpenBox(box); }};
    bool answeredBox_ = false;
    QString startText_;
    std::deque<std::string> done_;
    Reached reached_;
    // What the export was last built from; no count at first, so the first check builds it.
    std::int32_t exportedCount_ = -1;
    SampleHistory exportedHistory_;
};

std::vector<std::uint64_t> Seeds() {
    if (const char* seed = std::getenv("CALORIVA_RANDOM_USER_SEED")) {
        return {std::strtoull(seed, nullptr, 10)};
    }
    return {std::begin(kDefaultSeeds), std::end(kDefaultSeeds)};
}

int ActionsPerSeed() {
    if (const char* actions = std::getenv("CALORIVA_RANDOM_USER_ACTIONS")) {
        return std::atoi(actions);
    }
    return kDefaultActionsPerSeed;
}

class RandomUserTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomUserTest, KeepsTheStateSoundTheLabelsTrueAndTheExportWhole) {
    const int actions = ActionsPerSeed();
    RandomUser user(GetParam(), actions);
    const std::optional<std::string> fault = user.Run();
    ASSERT_FALSE(fault.has_value()) << fault.value_or("");
    // A full run steps, answers boxes, visits every mode and draws graphs; a short replay need not.
    if (actions >= kDefaultActionsPerSeed) {
        const Reached& reached = user.reached();
        EXPECT_GT(reached.steps, 500);
        EXPECT_GT(reached.boxesAnswered, 100);
        for (const int modeActions : reached.modeActions) {
            EXPECT_GT(modeActions, 1000);
        }
        EXPECT_GT(reached.actionsWithGraphs, 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomUserTest, ::testing::ValuesIn(Seeds()),
                         [](const ::testing::TestParamInfo<std::uint64_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace caloriva
