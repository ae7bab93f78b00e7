#pragma once

#include "dsp/metering/LevelSource.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo
{
/** A meter that shows one level of a chain. The editor's timer refreshes it; a steady level costs no painting. */
class MeteringComponentContinuous : public juce::Component
{
public:
    using DataSource = Aurvex::LevelSource;

    MeteringComponentContinuous(const DataSource& sourceToRead, int meterIndexToRead)
        : source(sourceToRead), meterIndex(meterIndexToRead)
    {}

    void refreshFromSource()
    {
        const float level = source.getLevel(meterIndex);
        const float proportion = level > 0.0f ? std::min(level, 1.0f) : 0.0f; // Not a number shows as silence.
        if (std::exchange(lastLevel, proportion) != proportion) repaint();
    }

    void paint(juce::Graphics& g) final { drawFrame(g, lastLevel); }

private:
    /** The proportion is within 0..1. */
    virtual void drawFrame(juce::Graphics& g, float proportion) = 0;

    const DataSource& source;
    const int meterIndex;
    float lastLevel = 0.0f;
};
} // namespace kivo
