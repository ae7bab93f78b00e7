#pragma once

#include "framework/controls/Filmstrip.h"
#include "framework/meters/MeteringComponentContinuous.h"

namespace kivo
{
/** A meter drawn from a filmstrip that runs from silence to full scale. */
class MeterSprite final : public MeteringComponentContinuous
{
public:
    MeterSprite(const DataSource& source, Filmstrip stripToDraw, int meterIndex)
        : MeteringComponentContinuous(source, meterIndex), strip(std::move(stripToDraw))
    {
        refreshFromSource();
    }

private:
    void drawFrame(juce::Graphics& g, float proportion) override
    {
        strip.drawProportion(g, proportion, getLocalBounds());
    }

    Filmstrip strip;
};
} // namespace kivo
