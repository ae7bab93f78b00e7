#pragma once

#include "framework/editor/Captions.h"
#include "framework/parameters/ParameterManager.h"

#include <array>

namespace kivo::halcyra
{
/** A sector of a circle whose two straight edges, A and B, are handles for a parameter each. A vertical drag moves the
    nearer one, which is also the one that the readout and the host are told of. */
class SectorControl : public juce::Component
{
public:
    struct Handle
    {
        const char* parameterID;
        const char* readoutPrefix;
    };

    /** The offset nudges the drawing by a fraction of a pixel. */
    SectorControl(ParameterManager& parameters, Handle a, Handle b, juce::Label* readout,
                  juce::Point<float> offset = {});

    /** Call it from the content's refresh. */
    void updateFromParameter();

    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseExit(const juce::MouseEvent&) override { readout.setVisible(false); }
    void mouseMove(const juce::MouseEvent& event) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;
    void paint(juce::Graphics& g) override;

protected:
    /** For A and for B. Values are normalised; angles are clockwise from the top. */
    using Pair = std::array<float, 2>;

private:
    virtual Pair anglesFor(Pair values) const = 0;
    virtual float valueForDrag(bool firstHandle, Pair start, float pixelsDown) const = 0;
    virtual Pair valuesForDoubleClick() const = 0;

    Pair readValues() const;
    const Handle& getActiveHandle() const { return handles[firstHandleActive ? 0 : 1]; }
    juce::Point<float> getCentre() const { return getLocalBounds().toFloat().getCentre() + offset; }
    float getRadius() const { return static_cast<float>(getWidth()) / 2.0f - 4.0f; }
    void activate(bool firstHandle);
    void updateReadout();

    ParameterManager& parameters;
    const std::array<Handle, 2> handles;
    const HoverCaption readout;
    const juce::Point<float> offset;
    Pair shownValues{}, startValues{};
    bool firstHandleActive = true;
};

/** Two amounts that rise up either side of the dial. */
class KivoAudioModeControl final : public SectorControl
{
public:
    using SectorControl::SectorControl;

private:
    Pair anglesFor(Pair values) const override;
    float valueForDrag(bool firstHandle, Pair start, float pixelsDown) const override;
    Pair valuesForDoubleClick() const override { return {0.0f, 0.0f}; }
};

/** The low and the high edge of a band, on one scale. A drag keeps them apart. */
class KivoAudioFrequencyControl final : public SectorControl
{
public:
    using SectorControl::SectorControl;

private:
    Pair anglesFor(Pair values) const override;
    float valueForDrag(bool firstHandle, Pair start, float pixelsDown) const override;
    Pair valuesForDoubleClick() const override { return {0.0f, 1.0f}; }
};
} // namespace kivo::halcyra
