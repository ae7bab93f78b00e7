#pragma once

#include "dsp/spectral/ThresholdCurve.h"
#include "products/sleekmaro/Node.h"

#include <juce_graphics/juce_graphics.h>

namespace kivo::sleekmaro
{
/** The threshold curve and its five nodes as they lie on the pad: frequency across, 0 to -96 dB downwards. */
class ThresholdPlot
{
public:
    /** From the bottom of the pile to its top. */
    static constexpr std::array nodes{Node::lowShelf, Node::center, Node::highShelf, Node::leftPeak, Node::rightPeak};

    ThresholdPlot(juce::Rectangle<int> padBounds, const Aurvex::ThresholdShape& shape, double sampleRate);

    juce::Rectangle<float> getBounds(Node node) const;

    /** The frequency and the level of a point, held to the axes. */
    double frequencyAt(int x) const;
    double levelAt(int y) const;

    const Aurvex::ThresholdCurve& getCurve() const { return curve; }

    void draw(juce::Graphics& g, juce::Colour centerNodeColour, juce::Colour shelfNodeColour) const;

private:
    juce::Point<float> pointAt(double frequencyHz) const;

    juce::Rectangle<float> area;
    Aurvex::ThresholdShape shape;
    Aurvex::ThresholdCurve curve;
    juce::Path line;
};
} // namespace kivo::sleekmaro
