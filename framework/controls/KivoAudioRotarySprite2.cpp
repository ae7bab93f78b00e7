/*
 * Connects a filmstrip knob to one parameter. Mouse gestures write to the parameter through the
 * manager, and paint reads the value back from it, so the control keeps no value of its own to go
 * stale. refreshFromParameter catches changes made elsewhere by comparing with what it last saw.
 * The entry box lies over the value line and takes its place while it is open.
 */
#include "framework/controls/KivoAudioRotarySprite2.h"

namespace kivo
{
KivoAudioRotarySprite2::KivoAudioRotarySprite2(ParameterManager& manager, const juce::String& parameterID,
                                               std::vector<Filmstrip> stripsToDraw, Options optionsToUse)
    : parameters(manager), parameter(manager.getParameter(parameterID)), strips(std::move(stripsToDraw)),
      options(std::move(optionsToUse))
{
    getProperties().set(COMPONENT_PARAM_ID, parameterID);

    entryBox.setFont(options.font);
    // A typed number is in the parameter's own units, whereas drag and wheel set the normalised
    // value.
    entryBox.onNumber = [this](float number)
    {
        parameters.setParameterValue(parameter.paramID, number);
        repaint();
    };
    addChildComponent(entryBox);
    refreshFromParameter();
}

void KivoAudioRotarySprite2::refreshFromParameter()
{
    const float value = parameter.getValue();
    const int newTheme = currentTheme(parameters);
    // Polling costs a repaint only when the value or the theme has changed.
    if (value == displayedValue && newTheme == theme) return;

    displayedValue = value;
    theme = newTheme;
    repaint();
}

void KivoAudioRotarySprite2::setActive(bool active)
{
    setEnabled(active);
    setAlpha(active ? 1.0f : 0.25f);
}

void KivoAudioRotarySprite2::paint(juce::Graphics& g)
{
    // A single strip serves every theme through this limit. The list must hold at least one.
    const Filmstrip& strip = strips[std::min(static_cast<std::size_t>(theme), strips.size() - 1)];
    const auto area = getLocalBounds().withTrimmedTop(options.valueLineHeight).reduced(options.sideInset, 0);
    const auto lastFrame = static_cast<float>(strip.getFrameCount(area) - 1);
    // Rounds to the nearest frame: with 101 frames, 0.504 shows frame 50 and 0.506 shows frame 51.
    strip.drawFrame(g, static_cast<int>(lastFrame * parameter.getValue() + 0.5f), area);

    if (!hovered || entryBox.isVisible()) return;

    g.setColour(options.captionColours.forTheme(theme));
    g.setFont(options.font);
    g.drawText(valueText() + unitSuffix(), textArea(), juce::Justification::centred);
}

juce::String KivoAudioRotarySprite2::valueText() const
{
    const auto& definition = parameter.getDefinition();
    const juce::String text = definition.text.valueToTextFunction(parameter.getPlainValue());

    // A knob that moves in whole steps has no use for the decimals of the default text.
    return definition.valueRange.interval >= 1.0f && text.endsWith(".00") ? text.dropLastCharacters(3) : text;
}

// Kept apart from valueText, so that the entry box opens without the unit added here.
juce::String KivoAudioRotarySprite2::unitSuffix() const
{
    const juce::String& unit = parameter.getDefinition().labelText;
    if (unit.isEmpty() || unit == "%") return {};
    return unit == "db" ? " dB" : " " + unit;
}

void KivoAudioRotarySprite2::setHovered(bool isHovered)
{
    hovered = isHovered && isEnabled();
    repaint();
}

void KivoAudioRotarySprite2::setNormalised(double value)
{
    parameters.setParameterNormalised(parameter.paramID, static_cast<float>(value));
}

void KivoAudioRotarySprite2::mouseDown(const juce::MouseEvent& event)
{
    // Cleared first, so that a drag after an Alt-click, or one begun on a disabled knob, changes
    // nothing.
    dragStartValue.reset();
    if (!isEnabled()) return;

    // Closing hands over a number still being typed, so it has to come before the start value is
    // read.
    entryBox.close();
    if (isAltClick(event)) mouseDoubleClick(event);
    else dragStartValue = parameter.getValue();
}

void KivoAudioRotarySprite2::mouseDrag(const juce::MouseEvent& event)
{
    // Measured from the start of the drag, so rounding does not build up. Upwards is negative y
    // and raises the value: with dragPixels at 250, moving up 125 pixels takes 0.3 to 0.8.
    if (isEnabled() && dragStartValue)
        setNormalised(*dragStartValue - (event.y - event.getMouseDownY()) / options.dragPixels);
}

void KivoAudioRotarySprite2::mouseDoubleClick(const juce::MouseEvent& event)
{
    if (!isEnabled()) return;

    // With typed entry off, a double-click on the value line does nothing.
    if (!textArea().contains(event.getPosition())) parameters.resetParameterToDefault(parameter.paramID);
    else if (options.typedEntry) entryBox.open(valueText());
}

void KivoAudioRotarySprite2::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // An unused wheel event goes on to the parent, which may want to scroll.
    if (!options.wheelAndAltClick || !isEnabled()) return Component::mouseWheelMove(event, wheel);

    entryBox.close();
    // A positive deltaY lowers the value: 0.1 takes off a tenth of the range.
    setNormalised(parameter.getValue() - wheel.deltaY);
}
} // namespace kivo
