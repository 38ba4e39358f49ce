// The user's hand on the running program, shared by the window tests and the measurements: the
// controls by what they are (under the layout's names the windows give them), and the User at one
// program, who makes the clicks, ticks, pace moves and box answers a person makes, with the timer
// ticking as the event loop makes it tick. An action that cannot be done as asked throws: the
// windows changed under the test or the measurement, which must then stop rather than check or
// time something else.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLatin1String>
#include <QMessageBox>
#include <QPoint>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/parameter_entry.h"
#include "ui/instruments/slide_switch.h"
#include "ui/instruments/track_scale.h"
#include "ui/options_window.h"
#include "ui/program.h"

namespace caloriva::testing {

// ---- The controls, by what they are --------------------------------------------------------

// Main window.
inline constexpr char kOptionsButton[] = "VrDemoButton1";
inline constexpr char kResetButton[] = "VrDemoButton2";
inline constexpr char kQuitButton[] = "VrDemoButton3";
inline constexpr char kSimulateButton[] = "VrDemoButton5";
inline constexpr char kStopButton[] = "Button1";
inline constexpr char kHeaterSwitch[] = "VrPowerButton1";
inline constexpr char kWindowPicture[] = "VrBitmapImage1";
inline constexpr char kSetPointBar[] = "VrTrackBar1";
inline constexpr char kSetPointFigure[] = "VrNum1";
inline constexpr char kThermostatLabel[] = "Label2";
inline constexpr char kTimeLabel[] = "Label5";
inline constexpr char kTemperatureLabel[] = "Label6";
inline constexpr char kGauge[] = "vrThermoMeter1";
inline constexpr char kPowerMeter[] = "VrMeter1";
inline constexpr char kHeatingLamp[] = "VrUserLed1";
inline constexpr char kTimer[] = "Timer1";

// Options window. The value boxes are named by their parameter, with ValueBox() below.
inline constexpr char kOpenLoopChoice[] = "RadioGroup1Item0";
inline constexpr char kBimetalChoice[] = "RadioGroup1Item1";
inline constexpr char kProportionalChoice[] = "RadioGroup1Item2";
inline constexpr char kFixedCountChoice[] = "RadioButton1";
inline constexpr char kContinuousChoice[] = "RadioButton2";
inline constexpr char kPaceSwitch[] = "VrSwitch1";
inline constexpr char kGainSlider[] = "VrSlider1";
inline constexpr char kLoopBox[] = "CheckBox2";
inline constexpr char kGraphsBox[] = "CheckBox1";
inline constexpr char kCloseOptionsButton[] = "XiButton1";
inline constexpr char kModeTitle[] = "Label1";
// The first panel's box: the hysteresis in the bimetal mode, the gain in the proportional one.
inline constexpr char kModeValue[] = "Label2";

// The value box of a parameter, by the name the options window gives it.
constexpr const char* ValueBox(Parameter parameter) {
    return ValueBoxName(parameter);
}

// Graph window.
inline constexpr char kCopyPointsButton[] = "XiButton2";
inline constexpr char kTemperatureCurveBox[] = "CheckBox1";
inline constexpr char kPowerCurveBox[] = "CheckBox2";
inline constexpr char kSetPointCurveBox[] = "CheckBox3";
inline constexpr char kPerturbationCurveBox[] = "CheckBox4";
inline constexpr char kGraphImage[] = "Image";
// The graph's context menu, while it is open.
inline constexpr char kGraphMenu[] = "GraphMenu";

// The three windows, for tables of cases that name a control by window and name.
enum class Window { Main, Options, Graph };

// The control named `name` in `window`.
template <typename Widget = QWidget>
Widget& Control(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) {
        throw std::runtime_error(std::string("no control ") + name);
    }
    return *widget;
}

// The name of control mode `mode`'s radio button (0 open loop, 1 bimetal, 2 proportional).
inline const char* ModeChoiceName(int mode) {
    switch (mode) {
        case kOpenLoop:
            return kOpenLoopChoice;
        case kBimetal:
            return kBimetalChoice;
        case kProportional:
            return kProportionalChoice;
        default:
            break;
    }
    throw std::runtime_error("no control mode " + std::to_string(mode));
}

// ---- Clicks ----------------------------------------------------------------------------------

// A left click in the middle of the widget, as the user makes it.
inline void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

// A click on a radio button's or check box's mark and caption, the only part that takes clicks:
// the middle of a wide box with a short caption is empty.
inline void ClickChoice(QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QStyle::SubElement area = qobject_cast<QRadioButton*>(&button) != nullptr
                                        ? QStyle::SE_RadioButtonClickRect
                                        : QStyle::SE_CheckBoxClickRect;
    const QRect clickable = button.style()->subElementRect(area, &option, &button);
    QTest::mouseClick(&button, Qt::LeftButton, {}, clickable.center());
}

// A box is ticked by clicking it only when it is clear: a click on a ticked box clears it.
inline void TickBox(QAbstractButton& box) {
    if (!box.isChecked()) {
        ClickChoice(box);
    }
    if (!box.isChecked()) {
        throw std::runtime_error("could not tick " + box.objectName().toStdString());
    }
}

// ---- Input boxes -----------------------------------------------------------------------------

// What a modal box showed the user.
struct BoxSeen {
    QString title;
    QString prompt;  // the input box's label or the message box's text
    QString defaultText;
};

// The boxes one action made the program open.
struct BoxesSeen {
    std::vector<BoxSeen> inputBoxes;
    std::vector<BoxSeen> messageBoxes;
};

// Types the answer into an open input box and presses OK, or presses Cancel for no answer.
inline void Answer(QInputDialog& box, const std::optional<QString>& answer) {
    if (answer) {
        box.setTextValue(*answer);
        box.accept();
    } else {
        box.reject();
    }
}

// Answers the modal boxes and menus the program opens, in order, while the answerer lives. Each
// input or message box is recorded; each box or menu is then handed to the on-open hook if there is
// one, which may read it, act while it waits (the timer keeps stepping under an input box) or
// answer it itself. Whatever the hook leaves open gets the usual answer: an input box the next
// scripted answer (a text typed and confirmed, or nullopt for Cancel), a message box its button; a
// menu is closed.
class ModalAnswerer {
  public:
    using OnOpen = std::function<void(QWidget& opened)>;

    explicit ModalAnswerer(std::deque<std::optional<QString>> answers = {}, OnOpen onOpen = {})
        : answers_(std::move(answers)), onOpen_(std::move(onOpen)) {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        poll_.start();
    }

    const std::vector<BoxSeen>& inputBoxes() const { return seen_.inputBoxes; }
    const std::vector<BoxSeen>& messageBoxes() const { return seen_.messageBoxes; }
    const BoxesSeen& seen() const { return seen_; }

  private:
    // The open menu, else the open input or message box; a menu stands above the box that may
    // have opened it. Each one found is answered, so none is found twice.
    static QWidget* OpenBox() {
        QWidget* popup = QApplication::activePopupWidget();
        if (popup != nullptr && popup->isVisible()) {
            return popup;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (qobject_cast<QInputDialog*>(modal) != nullptr ||
            qobject_cast<QMessageBox*>(modal) != nullptr) {
            return modal;
        }
        return nullptr;
    }

    void AnswerOpenBox() {
        QWidget* box = OpenBox();
        if (box == nullptr) {
            return;
        }
        auto* input = qobject_cast<QInputDialog*>(box);
        auto* message = qobject_cast<QMessageBox*>(box);
        if (input != nullptr) {
            seen_.inputBoxes.push_back(
                {input->windowTitle(), input->labelText(), input->textValue()});
        } else if (message != nullptr) {
            seen_.messageBoxes.push_back({message->windowTitle(), message->text(), {}});
        }
        if (onOpen_) {
            onOpen_(*box);
            if (!box->isVisible()) {
                return;
            }
        }
        if (input != nullptr) {
            std::optional<QString> answer;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            Answer(*input, answer);
        } else if (message != nullptr) {
            message->accept();
        } else {
            box->close();
        }
    }

    std::deque<std::optional<QString>> answers_;
    OnOpen onOpen_;
    BoxesSeen seen_;
    QTimer poll_;
};

// ---- The timer -------------------------------------------------------------------------------

// One tick of the step timer, delivered as the event loop delivers it; a disabled timer does not
// tick. Returns whether it ticked.
inline bool Tick(QTimer& timer) {
    if (!timer.isActive()) {
        return false;
    }
    QTimerEvent tick(timer.timerId());
    QApplication::sendEvent(&timer, &tick);
    return true;
}

// ---- The user ------------------------------------------------------------------------------

// One person at one program: its windows and controls, read-only state, and every action a user
// takes on it, by name.
class User {
  public:
    explicit User(Program& program) : program_(program) {}

    const SimulationState& State() const { return program_.State(); }
    const SimulationRun& Run() const { return program_.Run(); }
    MainWindow& Main() { return program_.Main(); }
    OptionsWindow& Options() { return program_.Options(); }
    GraphWindow& Graph() { return program_.Graph(); }

    QWidget& WindowOf(Window window) {
        switch (window) {
            case Window::Main:
                return Main();
            case Window::Options:
                return Options();
            case Window::Graph:
                break;
        }
        return Graph();
    }

    template <typename Widget = QWidget>
    Widget& OnMain(const char* name) {
        return Control<Widget>(Main(), name);
    }
    template <typename Widget = QWidget>
    Widget& OnOptions(const char* name) {
        return Control<Widget>(Options(), name);
    }
    template <typename Widget = QWidget>
    Widget& OnGraph(const char* name) {
        return Control<Widget>(Graph(), name);
    }
    // The text a label of the main or the options window, or a value box, shows.
    QString MainText(const char* label) { return OnMain<QLabel>(label).text(); }
    QString OptionsText(const char* label) { return OnOptions<QLabel>(label).text(); }
    QString BoxText(Parameter parameter) { return OnOptions<QLabel>(ValueBox(parameter)).text(); }

    // The radio button of control mode `mode`.
    QRadioButton& ModeChoice(int mode) { return OnOptions<QRadioButton>(ModeChoiceName(mode)); }

    // The main window.
    void OpenOptions() { Click(OnMain(kOptionsButton)); }
    // "Simuler".
    void Simulate() { Click(OnMain(kSimulateButton)); }
    void Stop() { Click(OnMain(kStopButton)); }
    void Reset() { Click(OnMain(kResetButton)); }
    // "Mise en chauffe", on or off.
    void SwitchHeater() { Click(OnMain(kHeaterSwitch)); }
    // One click on the window picture: the room's window opens one notch further, or closes.
    void OpenWindowFurther() { Click(OnMain(kWindowPicture)); }

    // The options window.
    void ChooseMode(int mode) { ClickChoice(ModeChoice(mode)); }
    void ChooseFixedCount() { ClickChoice(OnOptions<QAbstractButton>(kFixedCountChoice)); }
    void ChooseContinuous() { ClickChoice(OnOptions<QAbstractButton>(kContinuousChoice)); }
    // "GRAPHIQUES", ticked or cleared.
    void ToggleGraphs() { ClickChoice(OnOptions<QAbstractButton>(kGraphsBox)); }
    // "Bouclage", ticked or cleared.
    void ToggleLoop() { ClickChoice(OnOptions<QAbstractButton>(kLoopBox)); }

    // Moves the pace switch by a click on the notch of `position` (0 is "M", the manual pace).
    void SlidePaceTo(int position) {
        auto& paceSwitch = OnOptions<SlideSwitch>(kPaceSwitch);
        const QPoint notch(PixelOfValue(paceSwitch.ThumbTrack(), position),
                           paceSwitch.height() / 2);
        QTest::mouseClick(&paceSwitch, Qt::LeftButton, {}, notch);
        if (paceSwitch.offset() != position) {
            throw std::runtime_error("the pace switch did not move to position " +
                                     std::to_string(position));
        }
    }

    // Clicks a value box of the options window; every input box the click opens gets the next
    // answer (nullopt is Cancel), after `onOpen` has seen it if given.
    BoxesSeen ClickValueBox(const char* box, std::deque<std::optional<QString>> answers = {},
                            ModalAnswerer::OnOpen onOpen = {}) {
        ModalAnswerer answerer(std::move(answers), std::move(onOpen));
        Click(OnOptions(box));
        return answerer.seen();
    }
    BoxesSeen ClickValueBox(Parameter parameter, std::deque<std::optional<QString>> answers = {},
                            ModalAnswerer::OnOpen onOpen = {}) {
        return ClickValueBox(ValueBox(parameter), std::move(answers), std::move(onOpen));
    }

    // Types `text` into the value box's input box and confirms it.
    void EnterValue(Parameter parameter, const QString& text) {
        const BoxesSeen seen = ClickValueBox(parameter, {text});
        if (seen.inputBoxes.size() != 1) {
            throw std::runtime_error(std::string("no input box opened for ") + ValueBox(parameter));
        }
    }

    // The step timer.
    QTimer& Timer() {
        auto* timer = program_.Run().findChild<QTimer*>(QLatin1String(kTimer));
        if (timer == nullptr) {
            throw std::runtime_error("no step timer");
        }
        return *timer;
    }
    // One tick, as the event loop delivers it; returns whether the timer ticked.
    bool Tick() { return testing::Tick(Timer()); }
    // Ticks until the timer stops or `most` ticks have passed; returns the number of ticks.
    int TickUntilStopped(int most) {
        int ticks = 0;
        while (ticks < most && Tick()) {
            ++ticks;
        }
        return ticks;
    }

    // The graph window: "Copier  points".
    void CopyPoints() { Click(OnGraph(kCopyPointsButton)); }

  private:
    Program& program_;
};

}  // namespace caloriva::testing
