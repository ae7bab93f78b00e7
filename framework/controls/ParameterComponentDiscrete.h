#pragma once

#include "framework/parameters/ParameterManager.h"

namespace kivo
{
/** A toggle button that is bound to an on/off parameter, both ways, and leaves its look to a subclass. */
class ParameterComponentDiscrete : public juce::ToggleButton
{
public:
    ParameterComponentDiscrete(ParameterManager& parameters, const juce::String& parameterID)
        : parameter(parameters.getParameter(parameterID)), attachment(parameter, *this)
    {
        getProperties().set(COMPONENT_PARAM_ID, parameterID);
    }

private:
    virtual void drawState(juce::Graphics& g, bool on, bool hovered) = 0;

    void paintButton(juce::Graphics& g, bool highlighted, bool /*down*/) final
    {
        drawState(g, kivo::isOn(parameter.getPlainValue()), highlighted);
    }

    Parameter& parameter;
    juce::ButtonParameterAttachment attachment;
};
} // namespace kivo
