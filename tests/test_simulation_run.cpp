// The run on its own, without any window: its step timer (named, precise, idle at start, left
// alone when enabled again), a step per tick once "Simuler" has started the run, the fixed-count
// stop after the last step, the pace rules with the offer of "Stop", a restart told before the new
// mode, and every change a window asks for applied by the program's rules, then told.
#include "ui/simulation_run.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "case_name.h"
#include "engine/initialization.h"
#include "tests/user_actions.h"

namespace caloriva {
namespace {

// Drives a SimulationRun by calling its requests and delivering its timer's ticks by hand, then
// compares the signals it sends with the state it works on. The fixture owns that state and the
// run refers to it, so a test can preset fields and read results directly. Simulate starts the
// run, and at a timed pace each later tick makes one step of 10 in elapsed time; at pace 0
// Simulate makes the step itself. Signal spies and listeners must be connected before the request
// they are to record.
class SimulationRunTest : public ::testing::Test {
  protected:
    SimulationRunTest() : state_(std::make_unique<SimulationState>()), run_(*state_) {
        InitializeSimulation(*state_);
    }

    // Looks the timer up by its object name among the run's children. The result is dereferenced
    // at once, so the name must match.
    QTimer& Timer() { return *run_.findChild<QTimer*>(QLatin1String(testing::kTimer)); }

    // A tick as the event loop delivers it; a stopped timer does not tick.
    bool Tick() { return testing::Tick(Timer()); }

    // Declared before the run, because members are built in this order and destroyed in reverse:
    // the run refers to this state for its whole life.
    std::unique_ptr<SimulationState> state_;
    SimulationRun run_;
};

TEST_F(SimulationRunTest, StartsIdleWithAPreciseTimerAtAHundredMilliseconds) {
    // Checked with ASSERT first, since Timer() below dereferences the same lookup.
    ASSERT_NE(run_.findChild<QTimer*>(QLatin1String(testing::kTimer)), nullptr);
    EXPECT_EQ(Timer().timerType(), Qt::PreciseTimer);
    EXPECT_EQ(Timer().interval(), 100);
    EXPECT_FALSE(Timer().isActive());
    EXPECT_EQ(run_.Pace(), 2);
    EXPECT_EQ(run_.Mode(), RunMode::FixedCount);
    EXPECT_FALSE(run_.GraphsEnabled());
}

TEST_F(SimulationRunTest, SimulerArmsTheTimerAndEachTickMakesOneStep) {
    QSignalSpy started(&run_, &SimulationRun::started);
    QSignalSpy stepped(&run_, &SimulationRun::stepped);
    run_.Simulate();
    EXPECT_EQ(started.count(), 1);
    EXPECT_FALSE(state_->InitialTemperatureEditable);
    EXPECT_EQ(stepped.count(), 0) << "the first step waits for the first tick";
    // Starting a QTimer that is already active gives it a new id, so an unchanged id after the
    // second Simulate shows that the current period was not cut short and begun again.
    const int id = Timer().timerId();
    run_.Simulate();
    EXPECT_EQ(Timer().timerId(), id) << "an enabled timer keeps its period";
    ASSERT_TRUE(Tick());
    EXPECT_EQ(stepped.count(), 1);
    EXPECT_EQ(state_->ElapsedTime, 10);
}

TEST_F(SimulationRunTest, TicksBeforeSimulerMakeNoStep) {
    QSignalSpy stepped(&run_, &SimulationRun::stepped);
    // A timed pace arms the timer by itself, so the tick is delivered; without Simulate before it,
    // it makes no step and the time stays at 0.
    run_.SetPace(1);
    ASSERT_TRUE(Tick());
    EXPECT_EQ(stepped.count(), 0);
    EXPECT_EQ(state_->ElapsedTime, 0);
}

TEST_F(SimulationRunTest, AFixedCountStopsAfterItsLastStepAndAContinuousRunGoesOn) {
    state_->CalculationCount = 5;
    QSignalSpy stepped(&run_, &SimulationRun::stepped);
    run_.Simulate();
    int ticks = 0;
    // Tick returns false once the timer is stopped, which ends the loop; the limit of 20 keeps a
    // run that fails to stop from looping forever. With a count of 5, the fifth tick makes its
    // step and stops the timer, so the sixth call ends it.
    while (ticks < 20 && Tick()) {
        ++ticks;
    }
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(stepped.count(), 5);
    EXPECT_EQ(state_->ElapsedTime, 50);
    // Only the timer has stopped: the run still counts as running, and Simulate can carry it
    // further without a restart.
    EXPECT_TRUE(state_->SimulationRunning);
    // Past the count, each "Simuler" arms the timer for one step more.
    for (const double expectedTime : {60.0, 70.0}) {
        run_.Simulate();
        EXPECT_EQ(state_->ElapsedTime, expectedTime - 10) << "no step before the tick";
        EXPECT_TRUE(Tick());
        // The timer stopped again after its single step, so a second tick finds it inactive.
        EXPECT_FALSE(Tick());
        EXPECT_EQ(state_->ElapsedTime, expectedTime);
    }

    run_.SetRunMode(RunMode::Continuous);
    run_.Simulate();
    for (int tick = 0; tick < 20; ++tick) {
        ASSERT_TRUE(Tick());
    }
    // The time was 50 after the fixed count and 70 after the two single steps; 20 ticks of 10
    // bring it to 270, although the count of 5 is long past.
    EXPECT_EQ(state_->ElapsedTime, 270);
}

TEST_F(SimulationRunTest, TheManualPaceStepsAtOncePastTheCount) {
    state_->CalculationCount = 3;
    run_.SetPace(0);
    for (int press = 1; press <= 5; ++press) {
        // At pace 0 each call makes its step directly and leaves the timer off. The count of 3
        // does not hold it back: presses 4 and 5 still reach 40 and 50.
        run_.Simulate();
        EXPECT_EQ(state_->ElapsedTime, 10 * press);
        EXPECT_FALSE(Timer().isActive());
    }
}

// One row of the pace rules: the positions are set one after the other, and timerActive and
// interval describe the timer after the last of them.
struct PaceCase {
    const char* name;
    RunMode mode;
    int samples;  // recorded before the switch moves, with a count of 5
    std::vector<int> positions;
    bool timerActive;
    int interval;
    std::vector<bool> stopOffers;  // every stopAvailabilityChanged, in order
};

std::ostream& operator<<(std::ostream& os, const PaceCase& c) {
    return os << c.name;
}

class PaceRuleTest : public SimulationRunTest, public ::testing::WithParamInterface<PaceCase> {};

TEST_P(PaceRuleTest, StartsAndStopsTheTimerAndOffersStop) {
    const PaceCase& c = GetParam();
    state_->CalculationCount = 5;
    // Written straight into the state, so a row can stand at or past the count without making any
    // steps.
    state_->SampleCount = c.samples;
    // Set before the spy is attached, because setting a run mode sends an offer of its own, which
    // would otherwise come first in the recorded list.
    run_.SetRunMode(c.mode);
    QSignalSpy offers(&run_, &SimulationRun::stopAvailabilityChanged);
    for (const int position : c.positions) {
        run_.SetPace(position);
    }
    EXPECT_EQ(Timer().isActive(), c.timerActive);
    EXPECT_EQ(Timer().interval(), c.interval);
    std::vector<bool> seen;
    for (const QList<QVariant>& offer : offers) {
        seen.push_back(offer.at(0).toBool());
    }
    EXPECT_EQ(seen, c.stopOffers);
}

// Positions 1, 3 and 4 give intervals of 10, 1000 and 10000 milliseconds, while position 0 stops
// the timer and leaves the interval as it was: 1 then 0 ends at 10. The limit lies just above the
// count: 5 samples with a count of 5 still start the timer, 6 do not.
INSTANTIATE_TEST_SUITE_P(
    Positions, PaceRuleTest,
    ::testing::Values(
        PaceCase{"ManualStops", RunMode::Continuous, 0, {1, 0}, false, 10, {true, false}},
        PaceCase{"FixedCountOffersNoStop", RunMode::FixedCount, 0, {3}, true, 1000, {}},
        PaceCase{"WithinTheCountStarts", RunMode::Continuous, 5, {4}, true, 10000, {true}},
        // Past the count the timer and the offer stay as they were; the interval still changes.
        PaceCase{"PastTheCountStaysStopped", RunMode::Continuous, 6, {1}, false, 10, {}}),
    testing::CaseName());

TEST_F(SimulationRunTest, ARunModeOffersStopOnlyWhenContinuousAtATimedPace) {
    QSignalSpy offers(&run_, &SimulationRun::stopAvailabilityChanged);
    run_.SetRunMode(RunMode::Continuous);
    run_.SetPace(0);
    run_.SetRunMode(RunMode::Continuous);
    // One offer comes from each call, even when the mode is set again to what it was: true for
    // continuous at the starting pace 2, false on moving to pace 0, and false again for continuous
    // at that manual pace.
    ASSERT_EQ(offers.count(), 3);
    EXPECT_TRUE(offers.at(0).at(0).toBool());
    EXPECT_FALSE(offers.at(1).at(0).toBool());
    EXPECT_FALSE(offers.at(2).at(0).toBool());
    EXPECT_FALSE(Timer().isActive()) << "a run mode never starts the timer";
}

TEST_F(SimulationRunTest, AModeChangeRestartsThenTellsTheModeOnceTheStateHoldsIt) {
    // Set to 25 so that the two mode changes differ visibly: the first keeps this value, the
    // second replaces it with 20.
    state_->SetPoint = 25;
    run_.Simulate();
    ASSERT_TRUE(Tick());
    std::vector<std::string> told;
    // The listener runs inside the signal, so it sees the state and the timer as they are at that
    // moment, not as they end up.
    QObject::connect(&run_, &SimulationRun::restarted, [&] {
        told.push_back("restarted at " + std::to_string(state_->ElapsedTime));
        EXPECT_FALSE(Timer().isActive());
    });
    QObject::connect(&run_, &SimulationRun::controlModeChanged, [&](int mode) {
        // Puts the mode carried by the signal beside the one in the state. Equal numbers, as in
        // "mode 1 over 1", show that the state was written before the signal was sent.
        told.push_back("mode " + std::to_string(mode) + " over " +
                       std::to_string(state_->ControlMode) + " at set-point " +
                       std::to_string(static_cast<int>(state_->SetPoint)));
    });
    run_.ChangeControlMode(kBimetal);
    run_.ChangeControlMode(kOpenLoop);
    // One tick had brought the time to 10, so the zero shows that the restart clears it before
    // telling. The second change restarts too, although the run already stood at zero. The six
    // decimals come from std::to_string on a double.
    EXPECT_EQ(told,
              (std::vector<std::string>{"restarted at 0.000000", "mode 1 over 1 at set-point 25",
                                        "restarted at 0.000000", "mode 0 over 0 at set-point 20"}));
    EXPECT_EQ(state_->ControlMode, kOpenLoop);
}

TEST_F(SimulationRunTest, ResetRestartsAndTellsTheDefaultsOnceTheStateHoldsThem) {
    // Any value other than the default of 1500 would do; it makes the reset visible.
    state_->TimeConstant = 4000;
    run_.Simulate();
    const QSignalSpy restarted(&run_, &SimulationRun::restarted);
    std::vector<double> toldDefaults;
    // Reads the field while the signal is being sent: a signal sent before the defaults were
    // written would record 4000.
    QObject::connect(&run_, &SimulationRun::defaultsRestored,
                     [&] { toldDefaults.push_back(state_->TimeConstant); });
    run_.Reset();
    EXPECT_EQ(restarted.count(), 1);
    EXPECT_EQ(toldDefaults, std::vector<double>{1500});
    EXPECT_FALSE(Timer().isActive());
    EXPECT_FALSE(state_->SimulationRunning);
}

// One row of the request table: ask makes the calls, and field reads the one value they should
// change. It returns a double, so numbers, flags and switches share a single comparison.
struct RequestCase {
    const char* name;
    std::function<void(SimulationRun&)> ask;
    std::function<double(const SimulationState&)> field;
    double expected;
    std::vector<std::string> told;  // every change told, in order
};

std::ostream& operator<<(std::ostream& os, const RequestCase& c) {
    return os << c.name;
}

class RequestTest : public SimulationRunTest, public ::testing::WithParamInterface<RequestCase> {
  protected:
    // Records every change the run tells, as "what value".
    void Listen() {
        // Formats any value through a stream, so a bool becomes 1 or 0, 27.0 becomes "27" and 7.4
        // stays "7.4". The expected texts in the table depend on this.
        const auto tell = [this](const std::string& what, auto value) {
            std::ostringstream text;
            text << what << ' ' << value;
            told_.push_back(text.str());
        };
        // Each listener keeps its own copy of tell, because the local one is gone when Listen
        // returns and the signals come later.
        QObject::connect(&run_, &SimulationRun::heaterSwitched,
                         [tell](bool on) { tell("heater", on); });
        QObject::connect(&run_, &SimulationRun::windowPositionChanged,
                         [tell](int position) { tell("window", position); });
        QObject::connect(&run_, &SimulationRun::setPointChanged,
                         [tell](double setPoint) { tell("set-point", setPoint); });
        QObject::connect(&run_, &SimulationRun::proportionalGainChanged,
                         [tell](double gain) { tell("gain", gain); });
        QObject::connect(&run_, &SimulationRun::loopClosedChanged,
                         [tell](bool closed) { tell("loop", closed); });
        // The signal names only the parameter, told here by its index; the value that was accepted
        // is checked through the row's field.
        QObject::connect(&run_, &SimulationRun::parameterEntered,
                         [tell](Parameter parameter) { tell("entered", IndexOf(parameter)); });
    }

    std::vector<std::string> told_;
};

TEST_P(RequestTest, IsAppliedByTheRulesThenTold) {
    const RequestCase& c = GetParam();
    // Must come before the request, or its signals would go unrecorded.
    Listen();
    c.ask(run_);
    EXPECT_EQ(c.field(*state_), c.expected);
    EXPECT_EQ(told_, c.told);
}

// An entered parameter is told whatever becomes of it: 9 is held at 5, -3000 is taken as 3000,
// 5000 is refused and leaves 1200, and a missing number leaves 0. A listener should therefore read
// the state and not assume that its own entry was taken.
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestTest,
    ::testing::Values(
        RequestCase{"HeaterOn",
                    [](SimulationRun& run) { run.SwitchHeater(true); },
                    [](const SimulationState& s) { return s.HeaterEnabled; },
                    1.0,
                    {"heater 1"}},
        RequestCase{"HeaterOff",
                    [](SimulationRun& run) {
                        // Switched on first, so that the final 0 is the result of switching off
                        // and both changes are told in order.
                        run.SwitchHeater(true);
                        run.SwitchHeater(false);
                    },
                    [](const SimulationState& s) { return s.HeaterEnabled; },
                    0.0,
                    {"heater 1", "heater 0"}},
        RequestCase{"WindowOpensNotchByNotch",
                    [](SimulationRun& run) {
                        run.OpenWindowFurther();
                        run.OpenWindowFurther();
                    },
                    [](const SimulationState& s) { return s.WindowOpening; },
                    0.35,
                    {"window 1", "window 2"}},
        RequestCase{"WindowClosesAfterTheWidestOpening",
                    [](SimulationRun& run) {
                        // As many clicks as there are positions go once round: 1, 2, 3, 4 and back
                        // to 0, which is the closed window.
                        for (int click = 0; click < kWindowPositionCount; ++click) {
                            run.OpenWindowFurther();
                        }
                    },
                    [](const SimulationState& s) { return s.WindowOpening; },
                    0.0,
                    {"window 1", "window 2", "window 3", "window 4", "window 0"}},
        RequestCase{"SetPoint",
                    [](SimulationRun& run) { run.SetSetPoint(27); },
                    [](const SimulationState& s) { return s.SetPoint; },
                    27,
                    {"set-point 27"}},
        RequestCase{"Gain",
                    [](SimulationRun& run) { run.SetProportionalGain(7.4); },
                    [](const SimulationState& s) { return s.ProportionalGain; },
                    7.4,
                    {"gain 7.4"}},
        RequestCase{"LoopOpened",
                    [](SimulationRun& run) { run.SetLoopClosed(false); },
                    [](const SimulationState& s) { return s.LoopClosed ? 1.0 : 0.0; },
                    0.0,
                    {"loop 0"}},
        RequestCase{"HysteresisHeldAtFive",
                    [](SimulationRun& run) { run.EnterParameter(Parameter::Hysteresis, 9); },
                    [](const SimulationState& s) { return s.Hysteresis; },
                    5,
                    {"entered 0"}},
        RequestCase{"TimeConstantByItsMagnitude",
                    [](SimulationRun& run) { run.EnterParameter(Parameter::TimeConstant, -3000); },
                    [](const SimulationState& s) { return s.TimeConstant; },
                    3000,
                    {"entered 4"}},
        RequestCase{"RefusedPowerKeptAndTold",
                    [](SimulationRun& run) { run.EnterParameter(Parameter::MaxPower, 5000); },
                    [](const SimulationState& s) { return s.MaxPower; },
                    1200,
                    {"entered 3"}},
        RequestCase{"NoNumberChangesNothingAndIsTold",
                    [](SimulationRun& run) {
                        // An empty optional stands for an entry that held no number.
                        run.EnterParameter(Parameter::ExteriorTemperature, std::nullopt);
                    },
                    [](const SimulationState& s) { return s.ExteriorTemperature; },
                    0,
                    {"entered 1"}}),
    testing::CaseName());

TEST_F(SimulationRunTest, GraphsAreSwitchedAndTold) {
    QSignalSpy told(&run_, &SimulationRun::graphsEnabledChanged);
    run_.SetGraphsEnabled(true);
    EXPECT_TRUE(run_.GraphsEnabled());
    // ASSERT, because the next line reads the first recorded signal and needs it to exist.
    ASSERT_EQ(told.count(), 1);
    EXPECT_TRUE(told.at(0).at(0).toBool());
}

}  // namespace
}  // namespace caloriva
