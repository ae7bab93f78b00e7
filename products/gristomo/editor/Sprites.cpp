/*
 * Implements the panel's keys, which share one base that caches the parameter's value and the
 * theme. Painting uses the cached state, while clicks read and write the parameter itself, so a
 * click becomes visible at the next refresh. The derived keys differ in which frame they draw and
 * in what a click writes.
 */
#include "products/gristomo/editor/Sprites.h"

#include "framework/editor/Fonts.h"
#include "products/gristomo/editor/Layout.h"

namespace kivo::gristomo
{
ParameterComponentCompBase::ParameterComponentCompBase(ParameterManager& parameters, const juce::String& id,
                                                       ThemedPictures picturesToDraw)
    : manager(parameters), parameterID(id), pictures(std::move(picturesToDraw))
{
    getProperties().set(COMPONENT_PARAM_ID, parameterID);
    // Fills the cache at once, so that the first paint shows the real value and theme.
    refreshFromParameter();
}

void ParameterComponentCompBase::refreshFromParameter()
{
    if (const float value = getValue(); std::exchange(cachedValue, value) != value) repaint();
    // A separate test, so that the theme is stored even when the value has changed too.
    if (const int theme = currentTheme(manager); std::exchange(themeIndex, theme) != theme) repaint();
}

void ParameterComponentCompBase::mouseUp(const juce::MouseEvent&)
{
    if (isEnabled()) setValue(isOn(getValue()) ? 0.0f : 1.0f);
}

void ToggleSpriteAutoGain::setEnabledDimmed(bool enabled)
{
    // A disabled key also ignores clicks, because the inherited mouseUp() checks isEnabled().
    setEnabled(enabled);
    setAlpha(enabled ? 1.0f : 0.5f);
}

void ToggleSpriteAutoGain::paint(juce::Graphics& g)
{
    // The background shows the key lit. While the key has no effect, the unlit one lies over it at half opacity.
    if (!isOn(getShownValue()) || !isEnabled()) getPicture().drawFrame(g, 0, getLocalBounds());
}

ToggleSpriteLabel::ToggleSpriteLabel(ParameterManager& parameters, const juce::String& id,
                                     const juce::String& captionText, ThemedPictures picturesToDraw)
    : ParameterComponentCompBase(parameters, id, std::move(picturesToDraw)), caption(captionText),
      captionFont(fonts::rounded(10.0f))
{}

void ToggleSpriteLabel::paint(juce::Graphics& g)
{
    // Frame 1 is lit, frame 0 unlit. The band of 29 pixels stays free for the caption: a key 83
    // high leaves 54 for the picture.
    getPicture().drawFrame(g, isOn(getShownValue()) ? 1 : 0,
                           getLocalBounds().withTrimmedTop(layout::switchCaptionBand));
    if (!hovered) return;

    g.setFont(captionFont);
    g.setColour(captionColours.forTheme(getShownTheme()));
    g.drawText(caption, getLocalBounds().withHeight(12), juce::Justification::centred);
}

void ToggleSpriteLabel::mouseUp(const juce::MouseEvent& event)
{
    // A click hides the caption, which returns only when the pointer enters the key again.
    setHovered(false);
    ParameterComponentCompBase::mouseUp(event);
}

void ToggleSpriteLabel::setHovered(bool isHovered)
{
    hovered = isHovered && isEnabled();
    repaint();
}

ToggleSpriteWithButtonDownVal::ToggleSpriteWithButtonDownVal(ParameterManager& parameters, const juce::String& id,
                                                             float value, ThemedPictures picturesToDraw)
    : ParameterComponentCompBase(parameters, id, std::move(picturesToDraw)), buttonValue(value)
{}

void ToggleSpriteWithButtonDownVal::paint(juce::Graphics& g)
{
    getPicture().drawFrame(g, getShownValue() == buttonValue ? 1 : 0, getLocalBounds());
}

void ToggleSpriteWithButtonDownVal::mouseUp(const juce::MouseEvent& event)
{
    // JUCE sends the release to the component that was pressed, even when the pointer has left it,
    // hence the test of the position.
    if (isEnabled() && getLocalBounds().contains(event.getPosition()))
        setValue(getValue() == buttonValue ? 0.0f : buttonValue);
}
} // namespace kivo::gristomo
