// Aids shared by the tests of the three windows: a fresh program per test, the user's clicks on
// controls found by name, timer ticks delivered as the event loop delivers them, and answers to
// the input boxes and message boxes the program opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "ui/simulator.h"

namespace caloriva::testing {

// The control named `name` in `window`; fails the test when there is none.
template <typename Widget = QWidget>
Widget& Control(QWidget& window, const char* name) {
    auto* widget = window.findChild<Widget*>(QLatin1String(name));
    if (widget == nullptr) {
        ADD_FAILURE() << "no control " << name;
        throw std::runtime_error(name);
    }
    return *widget;
}

// A left click in the middle of the widget, as the user makes it.
inline void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

inline QTimer& Timer(Simulator& simulator) {
    return Control<QTimer>(simulator.Main(), "Timer1");
}

// One tick of the main window's timer, delivered as the event loop delivers it; a disabled timer
// does not tick. Returns whether it ticked.
inline bool Tick(Simulator& simulator) {
    QTimer& timer = Timer(simulator);
    if (!timer.isActive()) {
        return false;
    }
    QTimerEvent tick(timer.timerId());
    QApplication::sendEvent(&timer, &tick);
    return true;
}

// Ticks until the timer stops or `most` ticks have passed; returns the number of ticks.
inline int TickUntilStopped(Simulator& simulator, int most) {
    int ticks = 0;
    while (ticks < most && Tick(simulator)) {
        ++ticks;
    }
    return ticks;
}

// What a modal box showed the user.
struct BoxSeen {
    QString title;
    QString prompt;  // the input box's label or the message box's text
    QString defaultText;
};

// Answers the modal boxes the program opens, in order, while the answerer lives: each input box
// gets the next scripted answer (a text typed and confirmed, or nullopt for Cancel), each message
// box is acknowledged. Every box is recorded.
class ModalAnswerer {
  public:
    explicit ModalAnswerer(std::deque<std::optional<QString>> answers = {})
        : answers_(std::move(answers)) {
        poll_.setInterval(0);
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        poll_.start();
    }

    const std::vector<BoxSeen>& inputBoxes() const { return inputBoxes_; }
    const std::vector<BoxSeen>& messageBoxes() const { return messageBoxes_; }

  private:
    void AnswerOpenBox() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            inputBoxes_.push_back({input->windowTitle(), input->labelText(), input->textValue()});
            std::optional<QString> answer;
            if (!answers_.empty()) {
                answer = answers_.front();
                answers_.pop_front();
            }
            if (answer) {
                input->setTextValue(*answer);
                input->accept();
            } else {
                input->reject();
            }
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            messageBoxes_.push_back({message->windowTitle(), message->text(), {}});
            message->accept();
        }
    }

    std::deque<std::optional<QString>> answers_;
    std::vector<BoxSeen> inputBoxes_;
    std::vector<BoxSeen> messageBoxes_;
    QTimer poll_;
};

// A fresh program with its main window shown, as at start-up.
class SimulatorTest : public ::testing::Test {
  protected:
    SimulatorTest() {
        PrepareApplication(*qApp);
        simulator_.Main().show();
    }

    SimulationState& state() { return simulator_.State(); }
    MainWindow& main() { return simulator_.Main(); }
    OptionsWindow& options() { return simulator_.Options(); }
    GraphWindow& graph() { return simulator_.Graph(); }

    Simulator simulator_;
};

}  // namespace caloriva::testing
