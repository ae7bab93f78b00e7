#pragma once

#include "framework/meters/MeteringComponentContinuous.h"
#include "products/gristomo/editor/Layout.h"

namespace kivo::gristomo
{
/** Gristomo's gain-reduction meter: a half-disc that grows from one edge, and warms towards its rim as it does. */
class MeterSprite final : public MeteringComponentContinuous
{
public:
    enum class Edge
    {
        left,
        right
    };

    MeterSprite(const DataSource& source, int meterIndex, Edge edgeToGrowFrom)
        : MeteringComponentContinuous(source, meterIndex), edge(edgeToGrowFrom)
    {}

private:
    void drawFrame(juce::Graphics& g, float proportion) override
    {
        const auto hub = juce::Point(edge == Edge::left ? 0 : getWidth(), getHeight() / 2).toFloat();
        const auto fullRadius = static_cast<float>(getWidth() * layout::meterRadiusPerWidth);

        const juce::Colour cool(0xff649ebf);
        juce::ColourGradient glow(cool, hub, juce::Colour(0xffcb7f6f), hub.translated(fullRadius, 0.0f), true);
        glow.addColour(0.4, cool);
        glow.addColour(0.85, juce::Colour(0xffbfbcaa));

        // The component's edge cuts off the other half.
        const float diameter = 2.0f * fullRadius * proportion;
        g.setGradientFill(glow);
        g.fillEllipse(juce::Rectangle(diameter, diameter).withCentre(hub));
    }

    const Edge edge;
};
} // namespace kivo::gristomo
