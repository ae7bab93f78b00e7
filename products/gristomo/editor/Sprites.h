#pragma once

#include "framework/controls/Theme.h"
#include "products/gristomo/editor/Pictures.h"

namespace kivo::gristomo
{
inline const CaptionColours captionColours{juce::Colour(0xff808080), juce::Colour(0xffd3d3d3)};

/** The base of Gristomo's keys: it follows one parameter and the theme, and a click switches the parameter over. */
class ParameterComponentCompBase : public juce::Component
{
public:
    ParameterComponentCompBase(ParameterManager& manager, const juce::String& parameterID, ThemedPictures pictures);

    /** For the editor's timer. */
    void refreshFromParameter();

    void mouseUp(const juce::MouseEvent&) override;

protected:
    float getValue() const { return manager.getParameterValue(parameterID); }
    void setValue(float value) { manager.setParameterValue(parameterID, value); }

    float getShownValue() const { return cachedValue; }
    int getShownTheme() const { return themeIndex; }
    const Filmstrip& getPicture() const { return pictures[static_cast<std::size_t>(themeIndex)]; }

private:
    ParameterManager& manager;
    const juce::String parameterID;
    const ThemedPictures pictures;
    float cachedValue = 0.0f;
    int themeIndex = 0;
};

/** A key whose lit look is part of the background: it draws its one picture, the unlit key, while it is off, and
    dimmed over the lit one while it has no effect. */
class ToggleSpriteAutoGain final : public ParameterComponentCompBase
{
public:
    using ParameterComponentCompBase::ParameterComponentCompBase;

    void setEnabledDimmed(bool enabled);
    void paint(juce::Graphics& g) override;
};

/** A key that shows its name above itself while the pointer is over it. */
class ToggleSpriteLabel final : public ParameterComponentCompBase
{
public:
    ToggleSpriteLabel(ParameterManager& manager, const juce::String& parameterID, const juce::String& caption,
                      ThemedPictures pictures);

    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent&) override { setHovered(true); }
    void mouseExit(const juce::MouseEvent&) override { setHovered(false); }
    void mouseUp(const juce::MouseEvent& event) override;

private:
    void setHovered(bool isHovered);

    const juce::String caption;
    const juce::Font captionFont;
    bool hovered = false;
};

/** A key that stands for one value of a choice. Pressed again, it clears the choice; released outside, it does
    nothing. */
class ToggleSpriteWithButtonDownVal final : public ParameterComponentCompBase
{
public:
    ToggleSpriteWithButtonDownVal(ParameterManager& manager, const juce::String& parameterID, float buttonValue,
                                  ThemedPictures pictures);

    void paint(juce::Graphics& g) override;
    void mouseUp(const juce::MouseEvent& event) override;

private:
    const float buttonValue;
};
} // namespace kivo::gristomo
