/*
 * Turns mouse work on the pad into parameter changes, and parameter changes back into a picture.
 * Drags, double-clicks and the wheel write through the manager, then call refresh(), which
 * rebuilds the plot if the threshold shape or the sample rate has moved. Hit tests and the
 * conversion from pixels to Hz and dB use that same plot, so it has to match the parameters before
 * the next event. A drag lasts from mouseDown() to endDrag(), with its state in draggedNode, grab
 * and adjustingQ.
 */
#include "products/sleekmaro/editor/Joystick.h"

namespace kivo::sleekmaro
{
namespace
{
constexpr float wheelDeltaPerStep = 0.0015f;
constexpr double qPerWheelStep = 0.001;
constexpr double decibelsPerWheelStep = 0.01;
constexpr double qPerPixel = 0.01;

const PeakNodeParameters& parametersOf(Node peak)
{
    return peak == Node::leftPeak ? ids::leftPeak : ids::rightPeak;
}

/** The parameter that moves a node up and down. */
const char* levelParameterOf(Node node)
{
    if (isPeak(node)) return parametersOf(node).offset;
    return node == Node::lowShelf    ? ids::lowShelfOffset
           : node == Node::highShelf ? ids::highShelfOffset
                                     : ids::threshold;
}

/** One gesture that sets the exact value, past the limits that the three frequencies set each other. */
void restore(Parameter& parameter, float value)
{
    parameter.beginChangeGesture();
    parameter.restore(value);
    parameter.endChangeGesture();
}

void restoreDefault(Parameter& parameter)
{
    restore(parameter, parameter.getDefinition().defaultValue);
}
} // namespace

Joystick::Joystick(ParameterManager& parameters, const DataSource& dataSource, ReadoutStrip& strip)
    : manager(parameters), source(dataSource), readouts(strip)
{}

void Joystick::setCenterNodeColour(juce::Colour colour)
{
    centerNodeColour = colour;
    repaint();
}

void Joystick::setShelfNodeColour(juce::Colour colour)
{
    shelfNodeColour = colour;
    repaint();
}

void Joystick::refresh()
{
    const auto previous = std::exchange(shape, readThresholdShape(manager));
    const double previousRate = std::exchange(sampleRate, source.getSampleRate());
    // Building the plot works out the threshold in every column, so an unchanged poll stops here.
    if (shape == previous && sampleRate == previousRate) return;

    rebuildPlot();
    // A changed threshold rewrites the hint label even with no node under the pointer, as when the
    // wheel turns over the empty pad.
    if (shape.thresholdDb != previous.thresholdDb) updateReadout(Node::center);
    if (hoveredNode != Node::none) updateReadout(hoveredNode);
}

void Joystick::rebuildPlot()
{
    plot = ThresholdPlot(getLocalBounds(), shape, sampleRate);
    repaint();
}

/** Of nodes that overlap, the one lowest in the pile. */
Node Joystick::nodeAt(juce::Point<int> position) const
{
    for (const Node node : ThresholdPlot::nodes)
        if (plot.getBounds(node).contains(position.toFloat())) return node;
    return Node::none;
}

// Writes the text and returns the label that belongs to the node, but leaves showing it to the
// caller: mouseMove() does so, refresh() ignores the label.
juce::Label& Joystick::updateReadout(Node node)
{
    const auto oneDecimal = [this](const char* id) { return juce::String(manager.getParameterValue(id), 1); };
    const auto write = [](juce::Label& label, const juce::String& text) -> juce::Label&
    {
        label.setText(text, juce::dontSendNotification);
        return label;
    };

    const juce::String level = oneDecimal(levelParameterOf(node)) + " dB";
    if (node == Node::center) return write(readouts.hintReadout, "THRESHOLD: " + level);
    if (!isPeak(node)) return write(readouts.offsetReadout, "OFFSET: " + level);

    // The offset label follows a peak too, in case it still shows from a shelf next to it.
    write(readouts.offsetReadout, "OFFSET: " + level);
    const auto& peak = parametersOf(node);
    // The cast drops the fraction: 1234.9 Hz reads as 1234 Hz.
    const juce::String hz(static_cast<int>(manager.getParameterValue(peak.frequency)));
    return write(readouts.frequencyReadout,
                 "OFFSET: " + hz + " Hz / " + level + " / " + oneDecimal(peak.q) + " Q - SCROLL TO ADJUST Q");
}

void Joystick::mouseMove(const juce::MouseEvent& event)
{
    hoveredNode = nodeAt(event.getPosition());
    const bool overNode = hoveredNode != Node::none;

    set(ids::selectedNode, static_cast<double>(hoveredNode));
    getProperties().set(COMPONENT_PARAM_ID, overNode ? levelParameterOf(hoveredNode) : "");
    setMouseCursor(overNode ? juce::MouseCursor::PointingHandCursor : juce::MouseCursor::NormalCursor);

    if (overNode) HoverCaption{&updateReadout(hoveredNode)}.setVisible(true);
    else readouts.hideReadouts();
}

void Joystick::mouseDown(const juce::MouseEvent& event)
{
    // Of nodes that overlap, the hand takes the one on top.
    draggedNode = Node::none;
    for (const Node node : ThresholdPlot::nodes)
        if (plot.getBounds(node).contains(event.getPosition().toFloat())) draggedNode = node;

    // The centre and the shelves move from this point by the pointer's offset, so a node seized at
    // its rim does not jump.
    if (draggedNode != Node::none) grab = plot.getBounds(draggedNode).getCentre().toInt();
}

void Joystick::mouseDrag(const juce::MouseEvent& event)
{
    if (draggedNode == Node::none) return;

    const auto position = grab + event.getOffsetFromDragStart();
    // A shelf is stored relative to the threshold: dragged to -30 dB with the threshold at -40 dB,
    // its offset becomes 10 dB.
    if (isPeak(draggedNode)) dragPeak(parametersOf(draggedNode), event);
    else if (draggedNode == Node::center)
    {
        set(ids::centerFrequency, plot.frequencyAt(position.x));
        set(ids::threshold, plot.levelAt(position.y));
    }
    else set(levelParameterOf(draggedNode), plot.levelAt(position.y) - manager.getParameterValue(ids::threshold));

    refresh();
}

/** A peak follows the pointer itself. With Ctrl it stays, and its Q changes until Ctrl is let go. */
void Joystick::dragPeak(const PeakNodeParameters& peak, const juce::MouseEvent& event)
{
    // Letting go of Ctrl ends the whole drag. Otherwise the peak would leap to wherever the
    // pointer had got to while Q was changing.
    if (event.mods.isCtrlDown())
    {
        // The first event with Ctrl only marks the starting height. From then on grab.y holds the
        // last height, and 20 pixels upwards add 0.2 to Q.
        if (std::exchange(adjustingQ, true)) nudge(peak.q, (grab.y - event.y) * qPerPixel);
        grab.y = event.y;
    }
    else if (adjustingQ) endDrag();
    else
    {
        set(peak.frequency, plot.frequencyAt(event.x));
        // The frequency is read back, since the limits may have held it short of the pointer. The
        // offset is then measured from the curve as it runs there without peaks.
        const double baseDb = plot.getCurve().thresholdWithoutPeaksAt(manager.getParameterValue(peak.frequency));
        set(peak.offset, plot.levelAt(event.y) - baseDb);
    }
}

void Joystick::endDrag()
{
    draggedNode = Node::none;
    adjustingQ = false;
}

void Joystick::mouseDoubleClick(const juce::MouseEvent& event)
{
    const Node node = nodeAt(event.getPosition());
    if (node == Node::none) return;

    if (node == Node::center)
    {
        for (const char* id : ids::curve)
            restoreDefault(manager.getParameter(id));
    }
    else if (isPeak(node))
    {
        const auto& peak = parametersOf(node);
        Parameter& frequency = manager.getParameter(peak.frequency);
        const ParameterDefinition& definition = frequency.getDefinition();

        // On its own a peak stays on its side of the centre.
        const float allowedHz = definition.limitEdit(manager, definition.defaultValue);
        restore(frequency, allowedHz);
        restoreDefault(manager.getParameter(peak.q));
        restoreDefault(manager.getParameter(peak.offset));
    }
    else restoreDefault(manager.getParameter(levelParameterOf(node)));

    refresh();
}

void Joystick::mouseWheelMove(const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    wheelAccumulator += wheel.deltaY;
    // Whole steps are used up and the rest waits for the next event, so slow scrolling adds up. A
    // delta of 0.1 with nothing left over gives 66 steps, which is 0.66 dB or 0.066 Q, and leaves
    // about 0.001.
    const float steps = std::trunc(wheelAccumulator / wheelDeltaPerStep);
    wheelAccumulator -= steps * wheelDeltaPerStep;

    // For the threshold alone a reversed wheel is turned back; Q follows the delta as it comes.
    const auto isOver = [&](Node peak) { return plot.getBounds(peak).contains(event.position); };
    if (isOver(Node::leftPeak)) nudge(ids::leftPeak.q, steps * qPerWheelStep);
    else if (isOver(Node::rightPeak)) nudge(ids::rightPeak.q, steps * qPerWheelStep);
    else nudge(ids::threshold, (wheel.isReversed ? -steps : steps) * decibelsPerWheelStep);

    refresh();
}
} // namespace kivo::sleekmaro
