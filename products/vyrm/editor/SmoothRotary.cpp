/*
 * Runs a reel from ticks: advance steps two smoothers, turns them into a glow frame and an angle,
 * and asks for a repaint only where something changed. paint then draws the glow and the reel over
 * it, from kept pictures near full speed and with a fresh rotation otherwise.
 */
#include "products/vyrm/editor/SmoothRotary.h"

#include <vyrm_resources.h>

namespace kivo::vyrm
{
namespace
{
constexpr double ticksPerSecond = 30.0;
// Four degrees at 30 ticks a second is 120 degrees, so a full turn takes three seconds.
constexpr double spinStep = juce::degreesToRadians<double>(ReelPainter::stepDegrees);
constexpr int lastGlowFrame = 126;
} // namespace

SmoothRotary::SmoothRotary(ParameterManager& parameters, const juce::String& parameterID, ReelPainter& painter,
                           juce::Label& valueLabel)
    : BoundSlider(parameters.getParameter(parameterID), LinearVertical),
      glowStrip(resources::Glow_png, resources::Glow_pngSize), reelPainter(painter), readout{&valueLabel}
{
    setMouseDragSensitivity(500);
    setSliderSnapsToMousePosition(false);
    setMouseCursor(juce::MouseCursor::PointingHandCursor);
    getProperties().set(COMPONENT_PARAM_ID, parameterID);

    onValueChange = [this]
    { readout.label->setText(getTextFromValue(getValue()) + " dB", juce::dontSendNotification); };
    onValueChange();

    spinSmoother.setSampleRate(ticksPerSecond);
    valueSmoother.setSampleRate(ticksPerSecond);
}

void SmoothRotary::advance(bool playing, bool covered)
{
    const int frameBefore = glowFrame;
    const float angleBefore = angle;

    glowFrame = juce::roundToInt(valueToProportionOfLength(valueSmoother.step(getValue())) * lastGlowFrame);

    const double spinSpeed = spinSmoother.step(playing ? spinStep : 0.0);
    // Both smoothers have been stepped by now, so returning here costs them no tick.
    if (covered) return;

    if (!hovered) angle += static_cast<float>(spinSpeed);
    if (angle >= juce::MathConstants<float>::twoPi) angle = 0.0f;

    // A new glow frame needs the whole area; a turn needs only the reel, with one point to spare
    // at its edge.
    if (glowFrame != frameBefore) repaint();
    else if (angle != angleBefore) repaint(getLocalBounds().reduced(ReelPainter::margin - 1));
}

void SmoothRotary::setHovered(bool isHovered)
{
    hovered = isHovered;
    readout.setVisible(hovered);
    repaint();
}

void SmoothRotary::paint(juce::Graphics& g)
{
    glowStrip.drawFrame(g, glowFrame, getLocalBounds());

    // The smoothed speed nears its target gradually, so anything above 98 % counts as full speed.
    // The kept pictures have full opacity, so they can't serve the faded reel.
    if (hovered) reelPainter.draw(g, getWidth(), angle, 0.3f);
    else if (spinSmoother.getCurrent() > 0.98 * spinStep) reelPainter.drawAtFullSpeed(g, getWidth(), angle);
    else reelPainter.draw(g, getWidth(), angle, ReelPainter::fullOpacity);
}
} // namespace kivo::vyrm
