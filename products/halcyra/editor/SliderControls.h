#pragma once

#include "products/halcyra/editor/Look.h"
#include "products/halcyra/editor/ParameterSlider.h"
#include "products/halcyra/editor/Quadrant.h"

namespace kivo::halcyra
{
/** One echo step: empty, a large circle for hard or a small one for soft. Ctrl-click empties it. */
class KivoAudioGridControl final : public ClickSlider
{
public:
    explicit KivoAudioGridControl(Parameter& step) : ClickSlider(step, nullptr) {}

    void setPlaying(bool isNowPlaying);
    void paint(juce::Graphics& g) override;

private:
    int valueForClick(const juce::MouseEvent& event) const override;

    bool playing = false;
};

/** A dot that is dim at 0, bright at 1 and, for a parameter with three states, yellow at 2. */
class KivoAudioToggleControl final : public ClickSlider
{
public:
    using ClickSlider::ClickSlider;

    void paint(juce::Graphics& g) override;
};

/** A switch drawn from a strip whose first frame is off. */
class KivoAudioToggleControlImage final : public ClickSlider
{
public:
    struct Frames
    {
        int on;
        std::optional<int> pressed{};
    };

    KivoAudioToggleControlImage(Parameter& parameter, juce::Label* valueLabel, ThemedPicture strips, Frames frames);

    void setTheme(std::size_t newTheme);
    void paint(juce::Graphics& g) override;

private:
    const ThemedPicture strips;
    const Frames frames;
    std::size_t theme = 0;
};

/** A ring that grows with the value. */
class KivoAudioBubbleSlider final : public ParameterSlider
{
public:
    using ParameterSlider::ParameterSlider;

    void paint(juce::Graphics& g) override;

private:
    juce::String getTextFromValue(double value) override { return juce::String(static_cast<int>(value)); }
    bool showsCaption() const override { return true; }
};

/** Four dots in a row. */
class KivoAudioHorizontalButtonGroup final : public DotSelector
{
public:
    KivoAudioHorizontalButtonGroup(Parameter& parameter, juce::Label* valueLabel, juce::Point<float> offset = {});

private:
    int valueForClick(const juce::MouseEvent& event) const override;
    juce::Point<float> getDotCorner(int value) const override;
};

/** Four dots in a square. Its caption names the quadrant under the pointer, whatever the value does meanwhile. */
class KivoAudioAdvancedToggleControl final : public DotSelector
{
public:
    KivoAudioAdvancedToggleControl(Parameter& parameter, juce::Label* valueLabel) : DotSelector(parameter, valueLabel)
    {
        onValueChange = nullptr;
    }

private:
    int valueForClick(const juce::MouseEvent& event) const override { return quadrantOf(*this, event.getPosition()); }
    juce::Point<float> getDotCorner(int value) const override;
};
} // namespace kivo::halcyra
