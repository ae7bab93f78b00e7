/*
 * Turns pointer movement over a dial into changes of two parameters and draws both as the straight
 * edges of one sector. Moving the pointer makes the nearer edge active, pressing stores both
 * values, and a drag works out the new value from those stored ones, so the press has to come
 * first. Subclasses supply the mapping from values to angles and from drag distance to value.
 * Painting uses the values kept by the last refresh, which asks for a repaint only when one has
 * changed.
 */
#include "products/halcyra/editor/SectorControls.h"

#include "products/halcyra/editor/Look.h"

namespace kivo::halcyra
{
namespace
{
constexpr float pi = juce::MathConstants<float>::pi;
}

SectorControl::SectorControl(ParameterManager& manager, Handle a, Handle b, juce::Label* readoutLabel,
                             juce::Point<float> drawingOffset)
    : parameters(manager), handles{a, b}, readout{readoutLabel}, offset(drawingOffset)
{
    // Sets the parameter property and the readout text before the pointer first arrives, so the
    // label must already exist here.
    activate(true);
}

SectorControl::Pair SectorControl::readValues() const
{
    return {parameters.getParameterNormalised(handles[0].parameterID),
            parameters.getParameterNormalised(handles[1].parameterID)};
}

void SectorControl::updateFromParameter()
{
    const Pair values = readValues();
    if (std::exchange(shownValues, values) == values) return;

    updateReadout();
    repaint();
}

void SectorControl::activate(bool firstHandle)
{
    firstHandleActive = firstHandle;
    getProperties().set(COMPONENT_PARAM_ID, getActiveHandle().parameterID);
    updateReadout();
}

void SectorControl::updateReadout()
{
    const Handle& handle = getActiveHandle();
    // Shows the parameter's real value, not the normalised one, rounded to a whole number: 99.6
    // reads as 100.
    const auto value = std::lround(parameters.getParameterValue(handle.parameterID));
    readout.label->setText(handle.readoutPrefix + juce::String(value), juce::dontSendNotification);
}

void SectorControl::mouseEnter(const juce::MouseEvent& event)
{
    // Picks the handle first, so that the caption already names the right one when it appears.
    mouseMove(event);
    readout.setVisible(isEnabled());
}

void SectorControl::mouseMove(const juce::MouseEvent& event)
{
    if (!isEnabled()) return;

    // Each edge is represented by its midpoint, at half the radius. On a tie B becomes active.
    const auto distanceTo = [&](float angle)
    { return getCentre().getPointOnCircumference(getRadius() / 2.0f, angle).getDistanceFrom(event.position); };

    const auto [a, b] = anglesFor(readValues());
    activate(distanceTo(a) < distanceTo(b));
}

void SectorControl::mouseDown(const juce::MouseEvent& event)
{
    mouseMove(event);
    // Both values are kept, because a drag of one edge may be limited by the other.
    startValues = readValues();
}

void SectorControl::mouseDrag(const juce::MouseEvent& event)
{
    if (!isEnabled()) return;

    // This is the whole distance since the press, so each event starts again from the stored
    // values and rounding errors don't add up.
    const auto pixelsDown = static_cast<float>(event.getDistanceFromDragStartY());
    parameters.setParameterNormalised(getActiveHandle().parameterID,
                                      valueForDrag(firstHandleActive, startValues, pixelsDown));
    updateFromParameter();
}

void SectorControl::mouseDoubleClick(const juce::MouseEvent&)
{
    if (!isEnabled()) return;

    for (std::size_t i = 0; i < handles.size(); ++i)
        parameters.setParameterNormalised(handles[i].parameterID, valuesForDoubleClick()[i]);
}

void SectorControl::paint(juce::Graphics& g)
{
    const auto centre = getCentre();
    const auto [a, b] = anglesFor(shownValues);

    juce::Path sector;
    sector.addCentredArc(centre.x, centre.y, getRadius(), getRadius(), 0.0f, a, b, true);
    sector.lineTo(centre);
    sector.closeSubPath();

    g.setColour(colours::purple);
    g.strokePath(sector, {dialLineWidth, juce::PathStrokeType::curved});
}

SectorControl::Pair KivoAudioModeControl::anglesFor(Pair values) const
{
    constexpr float travel = 0.675f * pi;
    // With both values at 0 the sector is the bottom quarter, from 225 back to 135 degrees. At 1
    // the edges reach 346.5 and 13.5 degrees, which leaves a gap of 27 degrees at the top.
    return {1.25f * pi + values[0] * travel, 0.75f * pi - values[1] * travel};
}

float KivoAudioModeControl::valueForDrag(bool firstHandle, Pair start, float pixelsDown) const
{
    // An upward drag of 125 pixels covers the full range: from 0.2, 50 pixels up give 0.6.
    return start[firstHandle ? 0 : 1] - pixelsDown / 125.0f;
}

SectorControl::Pair KivoAudioFrequencyControl::anglesFor(Pair values) const
{
    // Both edges share one scale: 0 lies at -135 degrees, 0.5 at the top and 1 at 135 degrees.
    return {(values[0] - 0.5f) * 1.5f * pi, (values[1] - 0.5f) * 1.5f * pi};
}

float KivoAudioFrequencyControl::valueForDrag(bool firstHandle, Pair start, float pixelsDown) const
{
    constexpr double narrowestBand = 0.1;
    const auto [low, high] = start;

    // Each handle moves the way its side of the dial runs, so the high one rises when dragged down. The band between
    // them is measured in doubles.
    if (firstHandle)
    {
        const float value = std::clamp(low - pixelsDown / 250.0f, 0.0f, 1.0f);
        // With low at 0.3 and high at 0.5, 100 pixels up would give 0.7, so the low edge stops at
        // 0.4.
        return value > high - narrowestBand ? static_cast<float>(high - narrowestBand) : value;
    }
    const float value = std::clamp(high + pixelsDown / 250.0f, 0.0f, 1.0f);
    return value < low + narrowestBand ? static_cast<float>(low + narrowestBand) : value;
}
} // namespace kivo::halcyra
