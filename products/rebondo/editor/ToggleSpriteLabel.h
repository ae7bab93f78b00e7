#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/ParameterComponentDiscrete.h"
#include "framework/controls/Theme.h"
#include "framework/editor/Fonts.h"
#include "products/rebondo/editor/Layout.h"

namespace kivo::rebondo
{
/** A switch drawn from two frames, off and then on, which spells its state out while the pointer is over it. */
class ToggleSpriteLabel final : public ParameterComponentDiscrete
{
public:
    ToggleSpriteLabel(ParameterManager& manager, const juce::String& parameterID, Filmstrip stripToDraw,
                      CaptionColours colours)
        : ParameterComponentDiscrete(manager, parameterID), parameters(manager), strip(std::move(stripToDraw)),
          captionColours(colours)
    {}

private:
    void drawState(juce::Graphics& g, bool on, bool hovered) override
    {
        strip.drawFrame(g, on ? 1 : 0, getLocalBounds().withTrimmedTop(layout::toggleValueLine));
        if (!hovered) return;

        g.setFont(captionFont);
        g.setColour(captionColours.forTheme(currentTheme(parameters)));
        g.drawText(on ? "ON" : "OFF", 0, 0, getWidth(), layout::valueLine, juce::Justification::centred);
    }

    const ParameterManager& parameters;
    const Filmstrip strip;
    const CaptionColours captionColours;
    const juce::Font captionFont = fonts::label(10.0f).withHorizontalScale(0.9f); // "OFF" is wider than the switch.
};
} // namespace kivo::rebondo
