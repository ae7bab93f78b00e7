/*
 * Draws the moving traces and the frequency grid of the plot. `refresh` samples one depth per
 * pixel column and asks for a repaint where the line has moved; the paint functions then build
 * their paths from the stored depths. `Spectrum` fills below its line and `Curve` above it.
 */
#include "products/sleekmaro/editor/Displays.h"

#include "dsp/math/Decibels.h"
#include "dsp/spectral/ThresholdCurve.h"

namespace kivo::sleekmaro
{
void LevelTrace::refresh()
{
    if (!isEnabled()) return;

    std::vector<float> newDepths;
    for (int x = 0; x < getWidth(); ++x)
    {
        // A width of zero never enters the loop, so there is no division by zero.
        const float levelDb = getDbAt(Aurvex::AudibleRange::frequencyAt(static_cast<double>(x) / getWidth()));
        // Depth is a fraction of the height: 0 dB is 0, at the top, and silence is 1, at the
        // bottom. Anything quieter is held at 1.
        newDepths.push_back(std::min(levelDb / static_cast<float>(Aurvex::silenceDb), 1.0f));
    }

    const auto oldDepths = std::exchange(depths, std::move(newDepths));
    // A new size means a new width, which calls for a full repaint. It also keeps lines of unequal
    // length out of `repaintSweptSince`, which indexes both with the same numbers.
    if (oldDepths.size() != depths.size()) repaint();
    else if (oldDepths != depths) repaintSweptSince(oldDepths);
}

/** The fills stay as they are beyond the line, and at three times the size the whole plot is too dear to paint. */
void LevelTrace::repaintSweptSince(const std::vector<float>& oldDepths)
{
    const int stripWidth = getWidth() / 4 + 1; // More strips cost more in clipping than they save.
    constexpr int reach = 3;                   // Of the stroke and its smoothed edge.

    for (int left = 0; left < getWidth(); left += stripWidth)
    {
        // Looks a little past the strip on both sides, as a stroke there can spill into it. At a
        // width of 400 the strips are 101 wide, and the second one reads columns 98 to 204.
        const int first = std::max(0, left - reach);
        const int count = std::min(getWidth(), left + stripWidth + reach) - first;
        const auto span = [&](const auto& line) { return juce::Range<float>::findMinAndMax(&line[first], count); };
        // The union spans the line's old and new heights, so the old stroke is erased as well as
        // the new one drawn.
        const auto swept = span(oldDepths).getUnionWith(span(depths));

        const auto yOf = [this](float depth) { return juce::roundToInt(depth * static_cast<float>(getHeight())); };
        repaint(juce::Rectangle<int>::leftTopRightBottom(left, yOf(swept.getStart()) - reach, left + stripWidth,
                                                         yOf(swept.getEnd()) + reach));
    }
}

// `floorY` is where a depth of 1 lands, which lets the caller put silence at or below the bottom
// edge.
juce::Path LevelTrace::trace(float floorY) const
{
    juce::Path line;
    for (std::size_t x = 0; x < depths.size(); ++x)
    {
        const juce::Point point(static_cast<float>(x), depths[x] * floorY);
        if (x == 0) line.startNewSubPath(point);
        else line.lineTo(point);
    }
    return line;
}

// Works on its own copy, so `Curve` can still stroke the open line. It returns to x = 0, where
// `trace` begins.
juce::Path LevelTrace::closedAlong(float edgeY, juce::Path line)
{
    line.lineTo(line.getCurrentPosition().withY(edgeY));
    line.lineTo(0.0f, edgeY);
    line.closeSubPath();
    return line;
}

void Spectrum::paint(juce::Graphics& g)
{
    const juce::Colour colour(0xfff5f5f5);
    const auto height = static_cast<float>(getHeight());
    // Silence falls one pixel below the component, so a silent column leaves no visible edge.
    const float outOfSight = height + 1.0f;

    g.setGradientFill(juce::ColourGradient::vertical(colour, 0.0f, colour.withAlpha(juce::uint8{0x3f}), height));
    g.fillPath(closedAlong(outOfSight, trace(outOfSight)));
}

void Curve::paint(juce::Graphics& g)
{
    const juce::Colour white = juce::Colours::white;
    const auto height = static_cast<float>(getHeight());
    const juce::Path line = trace(height);

    auto gradient = juce::ColourGradient::vertical(white.withAlpha(juce::uint8{2}), 0.0f, white, height);
    // The fill is almost clear at the top edge and full white from a tenth of the way down: at a
    // height of 200, from y = 20.
    gradient.addColour(0.1, white);
    g.setGradientFill(gradient);
    g.fillPath(closedAlong(0.0f, line));

    // One point higher, so that no line shows while nothing is reduced.
    g.setColour(white);
    g.strokePath(line, {1.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded},
                 juce::AffineTransform::translation(0.0f, -1.0f));
}

void LogGrid::paint(juce::Graphics& g)
{
    constexpr int margin = 25;
    const auto plot = getLocalBounds().reduced(margin);
    g.setFont(font);

    // In single precision, from the margin: a grid narrower than its margins crowds its lines just left of it.
    const auto lineWidth = static_cast<float>(plot.getWidth() - 2);
    for (const int hz : {20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000})
    {
        // The range of 20 Hz to 20 kHz is a factor of 1000, so 200 Hz lies a third of the way
        // along. In a grid 350 wide, that is 298 / 3 + 25, cut to x = 124.
        const float position = std::log2(hz / 20.0f) / std::log2(1000.0f);
        const int x = static_cast<int>(lineWidth * position + static_cast<float>(margin));
        g.setColour(juce::Colours::white.withAlpha(juce::uint8{0x33}));
        g.fillRect(x, margin, 1, plot.getHeight());

        g.setColour(juce::Colours::white);
        // The box is 25 wide and starts 12 to the left, which centres the text on its one-pixel
        // line.
        g.drawText(hz < 1000 ? juce::String(hz) : juce::String(hz / 1000) + "K", x - 12, 8, 25, 10,
                   juce::Justification::centred);
    }
}
} // namespace kivo::sleekmaro
