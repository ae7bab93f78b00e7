#pragma once

#include "framework/controls/ParameterBinding.h"
#include "framework/editor/Captions.h"

namespace kivo::halcyra
{
/** A slider that draws itself, edits one parameter, and shows its value in a caption while hovered. */
class ParameterSlider : public BoundSlider
{
public:
    /** The offset nudges the drawing by a fraction of a pixel. */
    ParameterSlider(Parameter& parameter, juce::Label* valueLabel, juce::Point<float> offset = {});

    void mouseEnter(const juce::MouseEvent&) override;
    void mouseExit(const juce::MouseEvent&) override { caption.setVisible(false); }

protected:
    juce::Rectangle<float> getDrawingArea() const { return getLocalBounds().toFloat() + offset; }
    int getWholeValue() const { return static_cast<int>(getValue()); }
    void updateValueLabel(double value);

    virtual bool showsCaption() const { return isEnabled(); }

private:
    const HoverCaption caption;
    const juce::Point<float> offset;
};

/** A slider over a few whole values, of which a click picks one. */
class ClickSlider : public ParameterSlider
{
public:
    ClickSlider(Parameter& parameter, juce::Label* valueLabel, juce::Point<float> offset = {});

    void mouseUp(const juce::MouseEvent& event) override;

protected:
    /** Unless overridden, the next value round. */
    virtual int valueForClick(const juce::MouseEvent& event) const;
};

/** Four dots, one for each value. The caption names the one under the pointer. */
class DotSelector : public ClickSlider
{
public:
    using ClickSlider::ClickSlider;

    void mouseEnter(const juce::MouseEvent& event) override;
    void mouseMove(const juce::MouseEvent& event) override { updateValueLabel(valueForClick(event)); }
    void paint(juce::Graphics& g) override;

private:
    virtual juce::Point<float> getDotCorner(int value) const = 0;
};
} // namespace kivo::halcyra
