#pragma once
// The speeds a pass tries for one coil, in the order of the chosen speed mode.
//
//     SpeedLoop speeds(mode, voltageSeries, numbers);
//     for (; speeds.Running(); ) {
//         if (speed i cannot be calculated) { speeds.Skip(); continue; }   // the next index
//         calculate speed speeds.Index();
//         speeds.Next();                                                 // the mode's next speed
//     }
//
// Every index is visited at most once, so the loop ends whatever the speed numbers are.
#include <cstdint>
#include <vector>

// The speed indices of a model at a pressure (speed numbers - 1; a missing 0-10 V step: -1).
struct SpeedNumbers {
    int max = 0;
    int med = 0;
    int min = 0;
    int step29 = -1;   // 0-10 V step between the minimum and the medium speed
    int step30 = -1;   // between the medium and the maximum speed
};

// The speed modes of the speed combo.
enum SpeedMode : int {
    kMinimumSpeed = 0,
    kMaximumSpeed = 1,
    kMediumSpeed = 2,
    kThreeSpeeds = 3,
    kAllSpeeds = 4,          // six speeds; 0-10 V series: the three speeds and the two steps
    kUserAirFlow = 5,        // the first speed that moves the user's air flow
    kAllVoltageSteps = 6,    // every step of a 0-10 V fan
};

// The indices beyond the sixth that the user-flow and voltage-step modes reach.
inline constexpr int kStepIndexEnd = 17;

class SpeedLoop {
public:
    SpeedLoop(int mode, bool voltageSeries, const SpeedNumbers& numbers);

    // The loop goes on: the index is below the mode's end and was not visited before.
    bool Running() const;
    int Index() const { return m_index; }
    // Passes over the current index to the one after it.
    void Skip() { Visit(m_index + 1); }
    // After a tried speed: the mode's next speed (the user-flow mode ends here).
    void Next();
    // Ends the loop.
    void Stop() { m_stopped = true; }

private:
    void Visit(int index);

    int m_mode;
    bool m_voltageSeries;
    SpeedNumbers m_n;
    int m_index = 0;
    int m_end = 0;
    bool m_stopped = false;
    bool m_revisited = false;
    std::vector<int> m_visited;
};
