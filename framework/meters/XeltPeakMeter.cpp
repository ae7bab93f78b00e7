/*
 * Shows a held peak or RMS level as text followed by the mode's name. The mode lives in a
 * parameter and not in the meter, so a click only writes that parameter, and the next refresh
 * builds the new text. Both levels are kept, whichever is shown.
 */
#include "framework/meters/XeltPeakMeter.h"

#include "dsp/math/Decibels.h"

namespace kivo
{
XeltPeakMeter::XeltPeakMeter(ParameterManager& parameterManager, const juce::String& modeParameterId,
                             const ValueSetter& levelSource, const juce::Font& textFont)
    : manager(parameterManager), modeId(modeParameterId), source(levelSource), font(textFont),
      peakDb(source.getPeakDb()), rmsDb(source.getRmsDb())
{
    getProperties().set(COMPONENT_PARAM_ID, modeId);
    refreshMode();
}

void XeltPeakMeter::setTextColour(juce::Colour colour)
{
    textColour = colour;
    repaint();
}

void XeltPeakMeter::refreshMode()
{
    if (isEnabled())
    {
        peakDb = source.getPeakDb();
        rmsDb = source.getRmsDb();
    }

    // The mode is read even while the meter is disabled, so a switch then shows the other of the
    // two frozen levels.
    const float levelDb = isRmsMode() ? rmsDb : peakDb;
    // In peak mode -6.02 reads "-6.0 PEAK". A level at or below the silence limit reads "-inf".
    const auto newText = (levelDb <= Aurvex::silenceDb ? "-inf" : juce::String(levelDb, 1)) + " " + getModeName();
    if (std::exchange(text, newText) != newText) repaint();
}

void XeltPeakMeter::paint(juce::Graphics& g)
{
    g.setColour(textColour);
    g.setFont(font);
    g.drawText(text, getLocalBounds(), juce::Justification::centred, true);
}

void XeltPeakMeter::mouseUp(const juce::MouseEvent&)
{
    manager.setParameterValue(modeId, isRmsMode() ? 0.0f : 1.0f);
    // The parameter already holds the new mode here, so the label takes the new name. Passing its
    // own visibility back leaves it shown or hidden as it was.
    if (hoverLabel != nullptr) showHoverLabel(hoverLabel->isVisible());
}

void XeltPeakMeter::showHoverLabel(bool visible)
{
    if (hoverLabel == nullptr) return;

    hoverLabel->setText(getModeName(), juce::dontSendNotification);
    hoverLabel->setVisible(visible);
}
} // namespace kivo
