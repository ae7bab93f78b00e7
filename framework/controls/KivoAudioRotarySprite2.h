#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/controls/KivoAudioTextEditor.h"
#include "framework/controls/Theme.h"

namespace kivo
{
/** A knob or fader drawn from a horizontal filmstrip, under a line that shows its value while the pointer is over it.
    Dragging vertically changes it. A double-click resets it or, on the value line, opens a box to type in. */
class KivoAudioRotarySprite2 final : public juce::Component
{
public:
    struct Options
    {
        CaptionColours captionColours;
        juce::Font font{11.0f};
        int valueLineHeight = 12;  ///< The picture fills the rest of the height,
        int sideInset = 0;         ///< and the width but for this much on either side.
        double dragPixels = 250.0; ///< The travel that covers the whole range.
        bool typedEntry = true;
        bool wheelAndAltClick = false; ///< The wheel turns it, and Alt-click stands for a double-click.
    };

    /** Takes one strip for each theme, or one for all. */
    KivoAudioRotarySprite2(ParameterManager& parameters, const juce::String& parameterID, std::vector<Filmstrip> strips,
                           Options options);

    /** For the editor's timer. */
    void refreshFromParameter();

    /** An inactive knob is dimmed and ignores the mouse. */
    void setActive(bool active);

    void paint(juce::Graphics& g) override;
    void resized() override { entryBox.setBounds(textArea()); }
    void mouseEnter(const juce::MouseEvent&) override { setHovered(true); }
    void mouseExit(const juce::MouseEvent&) override { setHovered(false); }
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

private:
    juce::Rectangle<int> textArea() const { return {getWidth(), 12}; }
    juce::String valueText() const;
    juce::String unitSuffix() const;
    bool isAltClick(const juce::MouseEvent& event) const { return options.wheelAndAltClick && event.mods.isAltDown(); }
    void setHovered(bool isHovered);
    void setNormalised(double value);

    ParameterManager& parameters;
    const Parameter& parameter;
    const std::vector<Filmstrip> strips;
    const Options options;
    KivoAudioTextEditor entryBox;

    float displayedValue = 0.0f;
    int theme = 0;
    std::optional<float> dragStartValue;
    bool hovered = false;
};
} // namespace kivo
