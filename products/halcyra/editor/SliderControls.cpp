/*
 * Gives the slider-based controls their look and, where they need one, their own rule for what a
 * click means. The painters read the slider's value afresh each time; the playing flag and the
 * theme are kept beside it, and their setters request the repaint. The click rules only return a
 * value and do not set it.
 */
#include "products/halcyra/editor/SliderControls.h"

namespace kivo::halcyra
{
void KivoAudioGridControl::setPlaying(bool isNowPlaying)
{
    // Repaints only on a change, so the state can be reported repeatedly at little cost.
    if (std::exchange(playing, isNowPlaying) != isNowPlaying) repaint();
}

int KivoAudioGridControl::valueForClick(const juce::MouseEvent& event) const
{
    return event.mods.isCtrlDown() ? 0 : ClickSlider::valueForClick(event);
}

void KivoAudioGridControl::paint(juce::Graphics& g)
{
    constexpr float lineWidth = 1.5f;

    g.setColour(juce::Colour(playing ? 0xff65b6bc : 0xff007178));
    g.drawRoundedRectangle(getDrawingArea().reduced(2.0f), 5.0f, lineWidth);
    if (getWholeValue() == 0) return;

    g.setColour(juce::Colour(0xffdaff00));
    // The inset applies to each side, so the ring for 2 is 6 pixels narrower than the one for 1.
    g.drawEllipse(getDrawingArea().reduced(getWholeValue() == 1 ? 10.75f : 13.75f), lineWidth);
}

void KivoAudioToggleControl::paint(juce::Graphics& g)
{
    const int value = getWholeValue();
    g.setColour(value == 0 ? colours::dimPurple : value == 1 ? colours::lightPurple : colours::yellow);
    g.fillEllipse(getDrawingArea().reduced(3.0f));
}

KivoAudioToggleControlImage::KivoAudioToggleControlImage(Parameter& edited, juce::Label* valueLabel,
                                                         ThemedPicture pictures, Frames stripFrames)
    : ClickSlider(edited, valueLabel), strips(std::move(pictures)), frames(stripFrames)
{
    // Painting depends on the mouse button as well as the value, so a press or release has to
    // trigger a repaint too.
    setRepaintsOnMouseActivity(true);
}

void KivoAudioToggleControlImage::setTheme(std::size_t newTheme)
{
    theme = newTheme;
    repaint();
}

void KivoAudioToggleControlImage::paint(juce::Graphics& g)
{
    const int frame = isOn(getValue()) ? frames.on : 0;
    // Without a pressed frame, the frame for the current state stays up during a press.
    strips[theme].drawFrame(g, isMouseButtonDown() ? frames.pressed.value_or(frame) : frame, getLocalBounds());
}

void KivoAudioBubbleSlider::paint(juce::Graphics& g)
{
    const auto full = getDrawingArea().reduced(4.0f);
    // The diameter, not the area, follows the value: halfway along the slider's range the ring is
    // half as wide as the full one.
    const float diameter = full.getWidth() * static_cast<float>(valueToProportionOfLength(getValue()));
    if (diameter <= 0.0f) return;

    g.setColour(colours::purple);
    g.drawEllipse(full.withSizeKeepingCentre(diameter, diameter), dialLineWidth);
}

KivoAudioHorizontalButtonGroup::KivoAudioHorizontalButtonGroup(Parameter& edited, juce::Label* valueLabel,
                                                               juce::Point<float> drawingOffset)
    : DotSelector(edited, valueLabel, drawingOffset)
{
    setSliderStyle(RotaryHorizontalDrag);
    // A drag of 92 pixels covers the full range.
    setMouseDragSensitivity(92);
}

int KivoAudioHorizontalButtonGroup::valueForClick(const juce::MouseEvent& event) const
{
    // Multiplies before the integer division: at a width of 100, x = 60 gives 240 / 100 = 2. The
    // clamp catches positions outside the control, such as x = 100, which would give 4.
    return std::clamp(4 * event.x / getWidth(), 0, 3);
}

juce::Point<float> KivoAudioHorizontalButtonGroup::getDotCorner(int value) const
{
    constexpr float lefts[]{9.0f, 33.7f, 58.1f, 82.8f};
    // The value indexes the table directly, so it must lie between 0 and 3.
    return getDrawingArea().getPosition().translated(lefts[value], 7.2f);
}

juce::Point<float> KivoAudioAdvancedToggleControl::getDotCorner(int value) const
{
    // The trimming leaves room for a dot 8 pixels wide at the right and bottom. Values 0 and 1
    // form the upper row, 2 and 3 the lower.
    const auto corners = getDrawingArea().reduced(6.75f).withTrimmedRight(8.0f).withTrimmedBottom(8.0f);
    return corners.getRelativePoint(value % 2, value / 2);
}
} // namespace kivo::halcyra
