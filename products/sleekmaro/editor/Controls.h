#pragma once

#include "framework/controls/ParameterBinding.h"
#include "framework/editor/Captions.h"

namespace kivo::sleekmaro
{
/** A switch that tells its state in a label while the pointer is over it. */
class CaptionedToggle : public BoundButton
{
public:
    CaptionedToggle(Parameter& parameter, juce::Label& hoverLabel, const juce::String& offText,
                    const juce::String& onText);

    void mouseEnter(const juce::MouseEvent&) override { caption().setVisible(true); }
    void mouseExit(const juce::MouseEvent&) override { caption().setVisible(false); }

private:
    const HoverCaption& caption() const { return getToggleState() ? onCaption : offCaption; }

    const HoverCaption offCaption, onCaption;
};

/** The word "SOLO", lit and ringed while it is on. */
class SmoothToggle final : public CaptionedToggle
{
public:
    SmoothToggle(Parameter& edited, juce::Label& hoverLabel) : CaptionedToggle(edited, hoverLabel, "OFF", "ON") {}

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
class SmoothSlider final : public BoundSlider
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
};
} // namespace kivo::sleekmaro
