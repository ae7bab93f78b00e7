/*
 * Turns one level of a source into a lit column, drawn either as rows of paired ticks or as a
 * solid bar. A refresh stores the level as a proportion within 0..1 and asks for a repaint only if
 * it has changed. Painting turns the stored proportion into the y coordinate of the lit part's
 * upper edge and hands it to the painter for the chosen style.
 */
#include "framework/meters/KivoAudioPeakMeterSingle.h"

namespace kivo
{
KivoAudioPeakMeterSingle::KivoAudioPeakMeterSingle(const DataSource& levels, int index, Style meterStyle,
                                                   juce::Colour colour, HoverCaption hoverCaption)
    : source(levels), meterIndex(index), style(meterStyle), meterColour(colour), caption(std::move(hoverCaption))
{}

void KivoAudioPeakMeterSingle::refreshFromSource()
{
    if (!isEnabled()) return;

    const float reading = source.getLevel(meterIndex);
    // Not a number fails this comparison and becomes 0. Stored as it is, it would differ from
    // itself and repaint on every refresh.
    const float shown = reading > 0.0f ? std::min(reading, 1.0f) : 0.0f;
    if (std::exchange(level, shown) != shown) repaint();
}

void KivoAudioPeakMeterSingle::paint(juce::Graphics& g)
{
    // Since y grows downwards, a level of 0.25 in a height of 200 gives 150, which lights the
    // lowest 50 pixels.
    const float top = (1.0f - level) * static_cast<float>(getHeight());

    if (style == Style::ticks) paintTicks(g, top);
    else paintBar(g, top);
}

void KivoAudioPeakMeterSingle::paintTicks(juce::Graphics& g, float top) const
{
    constexpr int numTicks = 35;
    constexpr float thickness = 2.0f, gap = 2.0f;

    const auto bounds = getLocalBounds().toFloat();
    // Leaving out one thickness puts the last tick flush with the lower edge: a height of 138
    // gives a pitch of 4, and tick 34 covers 136 to 138.
    const float pitch = (bounds.getHeight() - thickness) / (numTicks - 1);
    const float length = (bounds.getWidth() - gap) / 2.0f;

    const auto fillTicks = [&]
    {
        for (int i = 0; i < numTicks; ++i)
            for (const float x : {0.0f, length + gap})
                g.fillRect(x, static_cast<float>(i) * pitch, length, thickness);
    };

    g.setColour(juce::Colour(0x33ffffff));
    fillTicks();

    // The clip must follow the dim pass, which covers the full height. The second pass then lights
    // the same ticks from `top` down.
    g.reduceClipRegion(getLocalBounds().withTop(juce::roundToInt(top)));
    g.setGradientFill(juce::ColourGradient::vertical(meterColour, meterColour.withAlpha(0.0f), bounds));
    fillTicks();
}

void KivoAudioPeakMeterSingle::paintBar(juce::Graphics& g, float top) const
{
    const auto box = getLocalBounds().toFloat().reduced(0.25f, 0.0f);

    // The gradient is tied to the whole box, so a moving level uncovers colours without shifting
    // them.
    g.setGradientFill(
        juce::ColourGradient::vertical(meterColour, box.getCentreY(), meterColour.withAlpha(0.0f), box.getBottom()));
    g.fillRect(box.withTop(top));
}
} // namespace kivo
