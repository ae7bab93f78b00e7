#pragma once

#include "framework/editor/Fonts.h"
#include "products/sleekmaro/DisplaySources.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace kivo::sleekmaro
{
/** A moving line across the plot: from 20 Hz to 20 kHz, with 0 dB at the top and -96 dB at the bottom. */
class LevelTrace : public juce::Component
{
public:
    LevelTrace() { setInterceptsMouseClicks(false, false); }

    /** Reads the levels and repaints if they have moved. A disabled trace stands still. */
    void refresh();

    void resized() override { refresh(); }

protected:
    virtual float getDbAt(double frequencyHz) const = 0;

    /** The line through every column, for a plot in which -96 dB lies at `floorY`. */
    juce::Path trace(float floorY) const;

    /** The area between a line and the height `edgeY`. */
    static juce::Path closedAlong(float edgeY, juce::Path line);

private:
    void repaintSweptSince(const std::vector<float>& oldDepths);

    std::vector<float> depths; ///< For each column: 0 at 0 dB, 1 at -96 dB.
};

/** The output's spectrum, as a pale hill that thins out towards the floor. */
class Spectrum final : public LevelTrace
{
public:
    using DataSource = SpectrumSource;

    explicit Spectrum(const DataSource& dataSource) : source(dataSource) {}

    void paint(juce::Graphics& g) override;

private:
    float getDbAt(double frequencyHz) const override { return source.getMagnitudeDbAt(frequencyHz); }

    const DataSource& source;
};

/** The gain reduction, hanging from the top edge. */
class Curve final : public LevelTrace
{
public:
    using DataSource = GainCurveSource;

    explicit Curve(const DataSource& dataSource) : source(dataSource) {}

    void paint(juce::Graphics& g) override;

private:
    float getDbAt(double frequencyHz) const override { return source.getGainDbAt(frequencyHz); }

    const DataSource& source;
};

/** The frequency lines, with their labels in a margin around the plot. */
class LogGrid final : public juce::Component
{
public:
    LogGrid() { setInterceptsMouseClicks(false, false); }

    void paint(juce::Graphics& g) override;

private:
    const juce::Font font = fonts::label(8.5f);
};
} // namespace kivo::sleekmaro
