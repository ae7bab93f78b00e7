#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/PolledParameterComponent.h"
#include "framework/editor/EditorShell.h"
#include "framework/meters/MeteringComponentContinuous.h"

namespace kivo
{
/** The content of an editor that is no more than one picture with controls and meters on it. */
class SpritePanel : public EditorContent
{
public:
    static constexpr int refreshIntervalMs = 20;

    /** The colour shows wherever the picture's proportions leave a margin. */
    SpritePanel(Filmstrip picture, juce::Colour marginColour) : background(std::move(picture)), margin(marginColour) {}

    void paint(juce::Graphics& g) final
    {
        g.fillAll(margin);
        background.drawFitted(g, getLocalBounds().toFloat());
    }

    void updateFromParameters() final
    {
        for (auto* control : controls)
            control->refreshFromParameter();
        for (auto* meter : meters)
            meter->refreshFromSource();
    }

protected:
    void place(PolledParameterComponent& control, juce::Rectangle<int> bounds)
    {
        controls.push_back(&control);
        EditorContent::place(control, bounds);
    }

    void place(MeteringComponentContinuous& meter, juce::Rectangle<int> bounds)
    {
        meters.push_back(&meter);
        EditorContent::place(meter, bounds);
    }

private:
    Filmstrip background;
    const juce::Colour margin;
    std::vector<PolledParameterComponent*> controls;
    std::vector<MeteringComponentContinuous*> meters;
};
} // namespace kivo
