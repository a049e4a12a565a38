#pragma once

/// Turns the time that really passes into whole steps.
class StepPacer {
public:
    static constexpr int MostStepsPerPicture = 5;

    /// The steps to run now. Time beyond the most is dropped: a stalled game slows down rather than jumps.
    int StepsDue(double secondsPassed);
    double SecondsToNextStep() const;

private:
    double stepsOwed = 1;
};
