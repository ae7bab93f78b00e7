#pragma once

#include "framework/parameters/ParameterManager.h"
#include "products/sleekmaro/DisplaySources.h"
#include "products/sleekmaro/Parameters.h"
#include "products/sleekmaro/editor/ReadoutStrip.h"
#include "products/sleekmaro/editor/ThresholdPlot.h"

namespace kivo::sleekmaro
{
/** The pad on which the threshold curve is shaped. Its nodes are dragged and double-clicked; the wheel sets a peak's Q
    or else the threshold; and the node under the pointer is the one that Solo listens to.

    It polls its parameters, so that automation costs the audio thread nothing here. */
class Joystick final : public juce::Component
{
public:
    using DataSource = SampleRateSource;

    Joystick(ParameterManager& manager, const DataSource& source, ReadoutStrip& readouts);

    void setCenterNodeColour(juce::Colour colour);
    void setShelfNodeColour(juce::Colour colour);

    /** Follows the parameters and the sample rate. Call it from the content's refresh. */
    void refresh();

    void paint(juce::Graphics& g) override { plot.draw(g, centerNodeColour, shelfNodeColour); }
    void resized() override { rebuildPlot(); }

    void mouseMove(const juce::MouseEvent& event) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent&) override { endDrag(); }
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel) override;

private:
    void rebuildPlot();
    Node nodeAt(juce::Point<int> position) const;
    juce::Label& updateReadout(Node node);

    void dragPeak(const PeakNodeParameters& peak, const juce::MouseEvent& event);
    void endDrag();
    void set(const char* id, double value) { manager.setParameterValue(id, static_cast<float>(value)); }
    void nudge(const char* id, double amount) { set(id, manager.getParameterValue(id) + amount); }

    ParameterManager& manager;
    const DataSource& source;
    ReadoutStrip& readouts;

    Aurvex::ThresholdShape shape = readThresholdShape(manager);
    double sampleRate = source.getSampleRate();
    ThresholdPlot plot{{}, shape, sampleRate};
    juce::Colour centerNodeColour, shelfNodeColour;

    Node hoveredNode = Node::none;
    Node draggedNode = Node::none;
    juce::Point<int> grab;
    bool adjustingQ = false;
    float wheelAccumulator = 0.0f;
};
} // namespace kivo::sleekmaro
