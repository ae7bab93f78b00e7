#pragma once

#include "dsp/metering/PeakRmsSource.h"
#include "framework/parameters/ParameterManager.h"

namespace kivo
{
/** The output level as a number: the held peak or the held RMS level. A click switches between the two. */
class XeltPeakMeter final : public juce::Component
{
public:
    using ValueSetter = Aurvex::PeakRmsSource;

    XeltPeakMeter(ParameterManager& manager, const juce::String& modeParameterId, const ValueSetter& source,
                  const juce::Font& font);

    /** The label names the mode, and shows while the pointer is over the meter. */
    void setHoverLabel(juce::Label* label) { hoverLabel = label; }
    void setTextColour(juce::Colour colour);

    /** Reads the mode and, while enabled, the levels. For the editor's timer. */
    void refreshMode();

    const juce::String& getText() const { return text; }

    void paint(juce::Graphics& g) override;
    void mouseEnter(const juce::MouseEvent&) override { showHoverLabel(true); }
    void mouseExit(const juce::MouseEvent&) override { showHoverLabel(false); }
    void mouseUp(const juce::MouseEvent&) override;

private:
    bool isRmsMode() const { return isOn(manager.getParameterValue(modeId)); }
    const char* getModeName() const { return isRmsMode() ? "RMS" : "PEAK"; }
    void showHoverLabel(bool visible);

    ParameterManager& manager;
    const juce::String modeId;
    const ValueSetter& source;
    const juce::Font font;

    juce::Label* hoverLabel = nullptr;
    juce::Colour textColour{0xff808080};
    float peakDb;
    float rmsDb;
    juce::String text;
};
} // namespace kivo
