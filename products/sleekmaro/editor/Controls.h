#pragma once

#include "framework/editor/Captions.h"
#include "framework/parameters/Parameter.h"

namespace kivo::sleekmaro
{
/** A switch that tells its state in a label while the pointer is over it. */
class CaptionedToggle : public juce::ToggleButton
{
public:
    CaptionedToggle(Parameter& parameter, juce::Label& hoverLabel, const juce::String& offText,
                    const juce::String& onText);

    void mouseEnter(const juce::MouseEvent&) override { caption().setVisible(true); }
    void mouseExit(const juce::MouseEvent&) override { caption().setVisible(false); }

private:
    const HoverCaption& caption() const { return getToggleState() ? onCaption : offCaption; }

    const HoverCaption offCaption, onCaption;
    juce::ButtonParameterAttachment attachment;
};

/** The word "SOLO", lit while it is on. */
class SmoothToggle final : public CaptionedToggle
{
public:
    SmoothToggle(Parameter& parameter, juce::Label& hoverLabel) : CaptionedToggle(parameter, hoverLabel, "OFF", "ON") {}

    void setAccentColour(juce::Colour colour);
    void paint(juce::Graphics& g) override;

private:
    juce::Colour accent;
};

/** Veils its icon in the background's toolbar while it is off. */
class SmoothToggle2 final : public CaptionedToggle
{
public:
    using CaptionedToggle::CaptionedToggle;

    void paint(juce::Graphics& g) override;
};

/** A horizontal fader: a ring with a trail. Its label shows the value while the pointer is over it. */
class SmoothSlider final : public juce::Slider
{
public:
    SmoothSlider(Parameter& parameter, juce::Label& hoverLabel);

    void setAccentColour(juce::Colour colour);

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override { label.setVisible(false); }
    void paint(juce::Graphics& g) override;

private:
    juce::Label& label;
    juce::Colour accent;
    juce::SliderParameterAttachment attachment;
};
} // namespace kivo::sleekmaro
