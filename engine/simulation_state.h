// The one set of variables describing the simulated room, its heater, its control, the clock
// and the history of recorded steps. The program owns a single instance; tests build their own.
#pragma once

#include <array>
#include <cstdint>

namespace caloriva {

// What one step did: the time at its end, the temperature at its start, the power applied,
// the set-point and the window perturbation in percent.
struct Sample {
    double Time = 0;
    double Temperature = 0;
    double Power = 0;
    double SetPoint = 0;
    double Perturbation = 0;

    friend bool operator==(const Sample&, const Sample&) = default;
};

// A fixed window of 1000 samples numbered 1 to 1000, allocated once with the state.
class SampleHistory {
  public:
    static constexpr std::int32_t kSlotCount = 1000;

    // Slots are numbered from 1, as everything that reads the history counts them.
    const Sample& Slot(std::int32_t slot) const {
        return slots_[static_cast<std::size_t>(slot - 1)];
    }
    Sample& Slot(std::int32_t slot) { return slots_[static_cast<std::size_t>(slot - 1)]; }

  private:
    std::array<Sample, kSlotCount> slots_{};
};

enum ControlModes : std::int32_t { kOpenLoop = 0, kBimetal = 1, kProportional = 2 };

// Openings of the window for positions 0 to 4, in the order clicks visit them. This table is the
// one place that says how many positions there are: the window pictures (assets/) are drawn and
// loaded one per entry.
inline constexpr std::array<double, 5> kWindowOpenings{0.0, 0.1, 0.35, 0.45, 0.9};
inline constexpr std::int32_t kWindowPositionCount =
    static_cast<std::int32_t>(kWindowOpenings.size());

struct SimulationState {
    // The room, the heater and the control.
    double ExteriorTemperature = 0;       // degrees C
    double MaxPower = 1200;               // W
    double TimeConstant = 2500;           // s, window closed
    double ThermalResistance = 0.025;     // degrees C per W, window closed
    double PerturbationStrength = 0.8;    // fraction cut by a fully open window
    double TimeStep = 10;                 // s per step
    std::int32_t CalculationCount = 200;  // history slots in use
    double Hysteresis = 0.1;              // degrees C
    double ProportionalGain = 5;          // fraction of MaxPower per degree C
    double FeedbackGain = 1;
    std::int32_t ControlMode = kOpenLoop;
    bool LoopClosed = true;
    double SetPoint = 20;      // degrees C
    double HeaterEnabled = 0;  // exactly 0.0 or 1.0
    std::int32_t WindowPosition = 0;
    double WindowOpening = 0;

    // The run.
    double InteriorTemperature = 16;
    double ElapsedTime = 0;
    double PreviousTime = 0;
    double HeaterPower = 0;
    double ControlError = 0;  // meaningful only inside a step
    std::int32_t SampleCount = 0;
    bool SimulationRunning = false;
    bool InitialTemperatureEditable = true;

    caloriva::SampleHistory SampleHistory;
};

}  // namespace caloriva
