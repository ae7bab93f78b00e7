/*
 * Maps between pad pixels and the two axes, and draws the threshold curve with its nodes. The
 * constructor samples the curve once into a path and nothing is updated later, so a new shape,
 * size or sample rate needs a new plot. The line and the node bounds both go through pointAt(),
 * which keeps the nodes on the line, while frequencyAt() and levelAt() go the other way for the
 * mouse.
 */
#include "products/sleekmaro/editor/ThresholdPlot.h"

#include "dsp/math/Decibels.h"

namespace kivo::sleekmaro
{
namespace axis = Aurvex::AudibleRange;

namespace
{
// Half of this, 6.5, is also the inset of the axes from the pad's edge, so the largest node still
// fits whole in a corner.
constexpr float centerNodeSize = 13.0f;
constexpr float otherNodeSize = 11.0f;

double frequencyOf(Node node, const Aurvex::ThresholdShape& shape)
{
    switch (node)
    {
        case Node::lowShelf: return axis::lowestHz;
        case Node::leftPeak: return shape.peaks[0].frequencyHz;
        case Node::rightPeak: return shape.peaks[1].frequencyHz;
        case Node::highShelf: return axis::highestHz;
        default: return shape.centerHz;
    }
}
} // namespace

ThresholdPlot::ThresholdPlot(juce::Rectangle<int> padBounds, const Aurvex::ThresholdShape& thresholdShape,
                             double sampleRate)
    : area(padBounds.toFloat().reduced(centerNodeSize / 2)), shape(thresholdShape), curve(shape, sampleRate)
{
    // A point in every column, and one on every node, so that even the narrowest peak reaches its node.
    std::vector<double> frequencies;
    for (int x = 0; x < area.getWidth(); ++x)
        frequencies.push_back(axis::frequencyAt(x / double{area.getWidth()}));
    // The columns stop just short of the right edge; the high shelf's node carries the line on to
    // highestHz.
    for (const Node node : nodes)
        frequencies.push_back(frequencyOf(node, shape));
    std::ranges::sort(frequencies);

    line.startNewSubPath(pointAt(axis::lowestHz));
    for (const double hz : frequencies)
        line.lineTo(pointAt(hz));
}

juce::Point<float> ThresholdPlot::pointAt(double frequencyHz) const
{
    return area.getRelativePoint(axis::positionOf(frequencyHz), curve.thresholdAt(frequencyHz) / Aurvex::silenceDb);
}

juce::Rectangle<float> ThresholdPlot::getBounds(Node node) const
{
    const float size = node == Node::center ? centerNodeSize : otherNodeSize;
    return juce::Rectangle(size, size).withCentre(pointAt(frequencyOf(node, shape)));
}

double ThresholdPlot::frequencyAt(int x) const
{
    return axis::frequencyAt(std::clamp((x - double{area.getX()}) / area.getWidth(), 0.0, 1.0));
}

double ThresholdPlot::levelAt(int y) const
{
    // On a pad that starts at 0, y = 6 lies above the axis, which begins at 6.5, and is held to 0
    // dB.
    return std::clamp((y - double{area.getY()}) / area.getHeight(), 0.0, 1.0) * Aurvex::silenceDb;
}

void ThresholdPlot::draw(juce::Graphics& g, juce::Colour centerNodeColour, juce::Colour shelfNodeColour) const
{
    g.setColour(juce::Colours::white);
    g.strokePath(line, {2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded});

    // Later nodes are painted over earlier ones, and the pad's mouseDown() counts on this order to
    // find the one on top.
    for (const Node node : nodes)
    {
        const auto bounds = getBounds(node);
        g.setColour(juce::Colours::white);
        g.fillEllipse(bounds);
        g.setColour(juce::Colours::black);
        g.fillEllipse(bounds.reduced(1.0f));

        if (node == Node::center)
        {
            g.setColour(centerNodeColour);
            g.drawEllipse(bounds.reduced(3.0f), 1.0f);
        }
        else
        {
            g.setColour(isPeak(node) ? juce::Colours::white : shelfNodeColour);
            g.fillEllipse(bounds.reduced(3.0f));
        }
    }
}
} // namespace kivo::sleekmaro
