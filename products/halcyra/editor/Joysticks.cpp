/*
 * Turns mouse drags on a round pad into two normalised parameter writes, and draws the puck from
 * the parameters rather than from the pointer. DiscPad records the values at the press, writes new
 * ones relative to them, and calls back into its two subclasses for the readouts. One subclass
 * keeps a timer running so that its rings can chase the puck; the other starts its timer just for
 * a flash that fades. Both paint from getPuckBounds, directly or through a stored node.
 */
#include "products/halcyra/editor/Joysticks.h"

#include "products/halcyra/editor/Look.h"
#include "products/halcyra/editor/Quadrant.h"

namespace kivo::halcyra
{
namespace
{
constexpr int frameIntervalMs = 16;

void showPercentage(juce::Label& label, const juce::String& prefix, int percent, bool visible)
{
    label.setText(prefix + juce::String(percent) + "%", juce::dontSendNotification);
    label.setVisible(visible);
}
} // namespace

DiscPad::DiscPad(ParameterManager& manager, const char* acrossID, const char* upID, float size, bool wholePixels)
    : parameters(manager), xID(acrossID), yID(upID), puckSize(size), onWholePixels(wholePixels)
{}

juce::Point<float> DiscPad::readValues() const
{
    return {parameters.getParameterNormalised(xID), parameters.getParameterNormalised(yID)};
}

juce::Rectangle<float> DiscPad::getPuckBounds() const
{
    const auto values = readValues();
    // Maps 0 to 1 onto -1 to 1, with y flipped because screen y grows downwards. The two values
    // span a square, so the division pulls a corner back onto the circle: 1 and 1 give (1, -1), of
    // length 1.41, and then (0.71, -0.71). Points inside the circle are divided by 1.
    juce::Point<float> direction{2.0f * values.x - 1.0f, 1.0f - 2.0f * values.y};
    direction /= std::max(1.0f, direction.getDistanceFromOrigin());

    const auto disc = getLocalBounds().toFloat();
    // The puck's centre stops half a puck short of the rim, so the puck stays inside: a width of
    // 121 with a puck of 24 leaves 48.5.
    const float reach = (disc.getWidth() - puckSize) / 2.0f;
    const auto puck = juce::Rectangle(puckSize, puckSize).withCentre(disc.getCentre() + direction * reach);
    return onWholePixels ? puck.withPosition(puck.getPosition().toInt().toFloat()) : puck;
}

void DiscPad::mouseDown(const juce::MouseEvent& event)
{
    held = isEnabled() && getPuckBounds().contains(event.getPosition().toFloat());
    startValues = readValues();
    updateReadouts();
}

void DiscPad::mouseDrag(const juce::MouseEvent& event)
{
    if (!held || !isEnabled()) return;

    // A drag over the width less the puck covers a whole range, so the puck keeps pace with the
    // pointer. Adding the total offset to the values from the press avoids summing up rounding
    // errors.
    const auto moved = event.getOffsetFromDragStart().toFloat() / (static_cast<float>(getWidth()) - puckSize);
    parameters.setParameterNormalised(xID, startValues.x + moved.x);
    if (!lockY) parameters.setParameterNormalised(yID, startValues.y - moved.y);
    dragged(event);
    updateReadouts();
}

void DiscPad::mouseUp(const juce::MouseEvent&)
{
    held = false;
    updateReadouts();
}

void DiscPad::mouseDoubleClick(const juce::MouseEvent&)
{
    if (!isEnabled()) return;

    parameters.resetParameterToDefault(xID);
    if (!lockY) parameters.resetParameterToDefault(yID);
    updateReadouts();
}

KivoAudioJoyStick::KivoAudioJoyStick(ParameterManager& manager, const char* acrossID, const char* upID, Readouts labels)
    : DiscPad(manager, acrossID, upID, 24.0f, false), readouts(labels)
{
    getProperties().set(COMPONENT_PARAM_ID, yID);
    startTimer(frameIntervalMs);
}

void KivoAudioJoyStick::timerCallback()
{
    constexpr float settledDistance = 0.02f;

    const auto corner = getPuckBounds().getPosition();
    // Compares with the corner last painted, so a change made elsewhere, by automation for
    // instance, also redraws the puck.
    if (corner != paintedCorner) repaint();
    // Once the two rings are within a fiftieth of a pixel of the puck in total, the easing and its
    // repaints stop, though the timer ticks on.
    if (trailFar.getDistanceFrom(corner) + trailNear.getDistanceFrom(corner) < settledDistance) return;

    trailNear += (corner - trailNear) * 0.1f;
    trailFar += (corner - trailFar) * 0.05f;
    repaint();
}

void KivoAudioJoyStick::updateReadouts()
{
    const int x = wholeValueOf(xID), y = wholeValueOf(yID);

    showPercentage(*readouts.top, {}, y, isHeld());
    showPercentage(*readouts.right, {}, x, isHeld());
    showPercentage(*readouts.bottom, {}, 100 - y, isHeld());
    showPercentage(*readouts.left, {}, 100 - x, isHeld());
    readouts.overlayA->setVisible(isHeld());
    readouts.overlayB->setVisible(isHeld());
    repaint();
}

void KivoAudioJoyStick::paint(juce::Graphics& g)
{
    const auto puck = getPuckBounds();
    paintedCorner = puck.getPosition();

    g.setColour(colours::purple);
    g.drawEllipse(puck.withPosition(trailFar).reduced(0.375f), 0.75f);
    g.drawEllipse(puck.withPosition(trailNear).reduced(3.25f), 1.5f);
    g.setColour(colours::lightPurple);
    g.fillEllipse(puck.reduced(6.0f));
}

KivoAudioJoyStick2::KivoAudioJoyStick2(ParameterManager& manager, const char* acrossID, const char* upID,
                                       const char* choiceID, juce::Label& length, juce::Label& effect)
    : DiscPad(manager, acrossID, upID, 14.0f, true), quadrantID(choiceID), lengthReadout(length), effectReadout(effect)
{
    getProperties().set(COMPONENT_PARAM_ID, xID);
}

void KivoAudioJoyStick2::updateFromParameter()
{
    const auto values = readAllValues();
    if (std::exchange(shownValues, values) != values) flash();
}

void KivoAudioJoyStick2::flash()
{
    glow = 1.0f;
    startTimer(frameIntervalMs);

    // Marks the old place first and then the new one; without the first, the node would leave an
    // image behind.
    repaintNode();
    node = getPuckBounds();
    repaintNode();
}

void KivoAudioJoyStick2::timerCallback()
{
    // Fades in about 51 ticks, roughly 0.8 seconds at 16 ms each.
    glow = std::max(0.0f, glow - 1.0f / 51.0f);
    if (glow == 0.0f) stopTimer();
    repaintNode();
}

void KivoAudioJoyStick2::mouseDown(const juce::MouseEvent& event)
{
    DiscPad::mouseDown(event);
    if (isHeld()) flash();
}

void KivoAudioJoyStick2::dragged(const juce::MouseEvent& event)
{
    parameters.setParameterValue(quadrantID, static_cast<float>(quadrantOf(*this, event.getPosition())));
    updateFromParameter();
}

void KivoAudioJoyStick2::mouseDoubleClick(const juce::MouseEvent& event)
{
    DiscPad::mouseDoubleClick(event);
    if (!isEnabled()) return;

    // The base class has already refreshed the readouts, but before the quadrant is reset, so they
    // are refreshed again below.
    parameters.resetParameterToDefault(quadrantID);
    updateReadouts();
    updateFromParameter();
}

void KivoAudioJoyStick2::updateReadouts()
{
    const juce::String effect = parameters.getParameter(quadrantID).getCurrentValueAsText();
    showPercentage(lengthReadout, "LENGTH: ", std::abs(wholeValueOf(xID)), isHeld());
    showPercentage(effectReadout, effect + ": ", std::abs(wholeValueOf(yID)), isHeld());
    repaintNode();
}

void KivoAudioJoyStick2::paint(juce::Graphics& g)
{
    if (!isEnabled())
    {
        g.setColour(juce::Colour(0xbf000000));
        g.fillEllipse(getLocalBounds().toFloat());
    }

    g.setColour(colours::signalYellow.interpolatedWith(colours::purple, glow));
    g.fillEllipse(node);
    if (!isHeld()) return;

    g.setColour(juce::Colours::black);
    g.fillEllipse(node.reduced(1.5f));
}
} // namespace kivo::halcyra
