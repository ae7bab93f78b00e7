#pragma once

#include "framework/controls/ParameterBinding.h"
#include "framework/parameters/ParameterManager.h"

namespace kivo
{
/** A toggle button that is bound to an on/off parameter, both ways, and leaves its look to a subclass. */
class ParameterComponentDiscrete : public BoundButton
{
public:
    ParameterComponentDiscrete(ParameterManager& parameters, const juce::String& parameterID)
        : BoundButton(parameters.getParameter(parameterID))
    {
        getProperties().set(COMPONENT_PARAM_ID, parameterID);
    }

private:
    virtual void drawState(juce::Graphics& g, bool on, bool hovered) = 0;

    void paintButton(juce::Graphics& g, bool highlighted, bool /*down*/) final
    {
        drawState(g, getToggleState(), highlighted);
    }
};
} // namespace kivo
