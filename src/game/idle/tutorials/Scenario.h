#pragma once

/// One step of a scripted tutorial, which runs only when its moment has come.
class Scenario {
public:
    explicit Scenario(int step) : _scenarioStep(step) {}
    virtual ~Scenario() = default;

    /// Runs the step if it is due.
    void Execute() const {
        if (IsExecutable()) OnExecute(_scenarioStep);
    }

protected:
    virtual bool IsExecutable() const = 0;
    virtual void OnExecute(int step) const = 0;

private:
    int _scenarioStep;
};
