#pragma once

#include "framework/parameters/ParameterManager.h"

#include <array>

namespace kivo::halcyra
{
/** A round pad on which a puck is dragged across for one parameter and up for another. The puck has to be grabbed: it
    never jumps to the pointer. Readouts show while it is held. */
class DiscPad : public juce::Component
{
public:
    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDrag(const juce::MouseEvent& event) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;

    /** While locked, the mouse leaves the vertical parameter alone. */
    void setLockY(bool locked) { lockY = locked; }

protected:
    /** A puck on whole pixels sits at the pixel in which its exact place begins. */
    DiscPad(ParameterManager& parameters, const char* xID, const char* yID, float puckSize, bool onWholePixels);

    /** Values beyond the disc are drawn on its edge. */
    juce::Rectangle<float> getPuckBounds() const;
    bool isHeld() const { return held; }
    int wholeValueOf(const char* id) const { return juce::roundToInt(parameters.getParameterValue(id)); }

    ParameterManager& parameters;
    const char* const xID;
    const char* const yID;

private:
    /** Called when the puck is grabbed, dragged, let go or put back. */
    virtual void updateReadouts() = 0;
    /** Called during a drag, after the two axes are written. */
    virtual void dragged(const juce::MouseEvent&) {}

    juce::Point<float> readValues() const;

    const float puckSize;
    const bool onWholePixels;
    juce::Point<float> startValues;
    bool held = false;
    bool lockY = false;
};

/** The mix pad. Two rings trail its puck. */
class KivoAudioJoyStick final : public DiscPad, private juce::Timer
{
public:
    struct Readouts
    {
        juce::Label *top, *right, *bottom, *left;
        juce::Component *overlayA, *overlayB; ///< They hide the printed words that the labels would collide with.
    };

    KivoAudioJoyStick(ParameterManager& parameters, const char* xID, const char* yID, Readouts readouts);

    void paint(juce::Graphics& g) override;

private:
    void timerCallback() override;
    void updateReadouts() override;

    const Readouts readouts;
    juce::Point<float> trailNear, trailFar;
    juce::Point<float> paintedCorner;
};

/** The space pad. The quadrant into which the pointer is dragged chooses a third parameter, and the node flashes
    whenever one of the three changes. */
class KivoAudioJoyStick2 final : public DiscPad, private juce::Timer
{
public:
    KivoAudioJoyStick2(ParameterManager& parameters, const char* xID, const char* yID, const char* quadrantID,
                       juce::Label& lengthReadout, juce::Label& effectReadout);

    /** Call it from the content's refresh. */
    void updateFromParameter();

    void mouseDown(const juce::MouseEvent& event) override;
    void mouseDoubleClick(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

private:
    void timerCallback() override;
    void updateReadouts() override;
    void dragged(const juce::MouseEvent& event) override;
    void enablementChanged() override { repaint(); }
    void resized() override { node = getPuckBounds(); }

    std::array<int, 3> readAllValues() const
    {
        return {wholeValueOf(xID), wholeValueOf(yID), wholeValueOf(quadrantID)};
    }
    void flash();
    void repaintNode() { repaint(node.getSmallestIntegerContainer()); }

    const char* const quadrantID;
    juce::Label &lengthReadout, &effectReadout;
    std::array<int, 3> shownValues = readAllValues();
    juce::Rectangle<float> node;
    float glow = 0.0f;
};
} // namespace kivo::halcyra
