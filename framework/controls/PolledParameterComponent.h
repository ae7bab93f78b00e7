#pragma once

#include "framework/parameters/ParameterManager.h"

namespace kivo
{
/** A bare control that reads its parameter on the editor's timer, and writes it without telling the
    host where a gesture begins and ends. */
class PolledParameterComponent : public juce::Component
{
public:
    PolledParameterComponent(ParameterManager& owner, juce::StringRef parameterID)
        : parameter(owner.getParameter(parameterID)), value(parameter.getPlainValue())
    {}

    void refreshFromParameter()
    {
        const float current = parameter.getPlainValue();
        if (std::exchange(value, current) != current) repaint();
    }

protected:
    const ParameterDefinition& getDefinition() const { return parameter.getDefinition(); }

    /** The plain value that is on show. */
    float getValue() const { return value; }

    /** A plain value, which is held to the parameter's range. */
    void write(float newValue)
    {
        parameter.setValueNotifyingHost(parameter.convertTo0to1(newValue));
        refreshFromParameter();
    }

private:
    Parameter& parameter;
    float value;
};
} // namespace kivo
