/*
 * Draws an on/off parameter's button from a filmstrip. Clicks, the toggle state and the binding to
 * the parameter are all inherited, so only the choice of frame is made here.
 */
#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/ParameterComponentDiscrete.h"

namespace kivo
{
/** A toggle drawn from two frames: on, then off. */
class ToggleSprite2 final : public ParameterComponentDiscrete
{
public:
    ToggleSprite2(ParameterManager& parameters, const juce::String& parameterID, Filmstrip stripToDraw)
        : ParameterComponentDiscrete(parameters, parameterID), strip(std::move(stripToDraw))
    {}

private:
    void drawState(juce::Graphics& g, bool on, bool) override { strip.drawFrame(g, on ? 0 : 1, getLocalBounds()); }

    Filmstrip strip;
};
} // namespace kivo
