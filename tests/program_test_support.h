// Aids shared by the tests of the three windows: a fresh program per test, runs of timer ticks,
// and answers to the input boxes and message boxes the program opens (the clicks and single ticks
// are in user_actions.h).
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

#include "tests/user_actions.h"
#include "ui/program.h"

namespace caloriva::testing {

// Ticks until the timer stops or `most` ticks have passed; returns the number of ticks.
inline int TickUntilStopped(Program& program, int most) {
    int ticks = 0;
    while (ticks < most && Tick(program)) {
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

// The three windows, for tables of cases that name a control by window and name.
enum class Window { Main, Options, Graph };

inline QWidget& WindowOf(Program& program, Window window) {
    switch (window) {
        case Window::Main:
            return program.Main();
        case Window::Options:
            return program.Options();
        case Window::Graph:
            break;
    }
    return program.Graph();
}

// A fresh program with its main window shown, as at start-up.
class SimulatorTest : public ::testing::Test {
  protected:
    SimulatorTest() {
        PrepareApplication(*qApp);
        program_.Main().show();
    }

    SimulationState& state() { return program_.State(); }
    MainWindow& main() { return program_.Main(); }
    OptionsWindow& options() { return program_.Options(); }
    GraphWindow& graph() { return program_.Graph(); }

    Program program_;
};

}  // namespace caloriva::testing
