#pragma once

#include "dsp/metering/LevelSource.h"
#include "framework/editor/Captions.h"

namespace kivo
{
/** A thin upright meter that is lit from the bottom, and fades towards it. */
class KivoAudioPeakMeterSingle final : public juce::Component
{
public:
    using DataSource = Aurvex::LevelSource;

    enum class Style
    {
        ticks,
        bar
    };

    KivoAudioPeakMeterSingle(const DataSource& source, int meterIndex, Style style, juce::Colour meterColour,
                             HoverCaption caption = {});

    /** Call it from the content's refresh. A disabled meter keeps its last level. */
    void refreshFromSource();

    void mouseEnter(const juce::MouseEvent&) override { caption.setVisible(true); }
    void mouseExit(const juce::MouseEvent&) override { caption.setVisible(false); }
    void paint(juce::Graphics& g) override;

private:
    void paintTicks(juce::Graphics& g, float top) const;
    void paintBar(juce::Graphics& g, float top) const;

    const DataSource& source;
    const int meterIndex;
    const Style style;
    const juce::Colour meterColour;
    const HoverCaption caption;
    float level = 0.0f;
};
} // namespace kivo
