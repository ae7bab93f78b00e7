#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kivo
{
/** A picture, or a strip of equal frames, stored at twice the size at which it is shown. All artwork is drawn through
    this class, with the context's current opacity.

    It keeps what it drew last at the screen's resolution, so that a background under a moving meter costs a copy
    rather than a resampling. Copies share the strip's pixels: give each control its own. */
class Filmstrip
{
public:
    enum class Direction
    {
        vertical,
        horizontal
    };

    static constexpr int pixelsPerPoint = 2;

    /** Draws nothing. */
    Filmstrip() = default;
    Filmstrip(juce::Image strip, Direction direction = Direction::vertical);

    /** From an embedded PNG, which is decoded once for all its users, when it is first needed: an editor opens
        without waiting for the themes that it does not show. */
    Filmstrip(const void* png, int sizeInBytes, Direction direction = Direction::vertical);

    const juce::Image& getImage() const;

    /** How many frames the strip holds when they are shown in this area; at least 1. */
    int getFrameCount(juce::Rectangle<int> area) const;

    /** Frames are twice the area's size. An index outside the strip shows the nearer end. */
    void drawFrame(juce::Graphics& g, int index, juce::Rectangle<int> area) const;

    /** The frame for a proportion within 0..1, rounded down: only 1 reaches the last. */
    void drawProportion(juce::Graphics& g, float proportion, juce::Rectangle<int> area) const;

    /** The whole picture, as large as fits in the area, and centred. */
    void drawFitted(juce::Graphics& g, juce::Rectangle<float> area) const;

    /** Any pixels of the picture, stretched over the area. The context may be scaled but not rotated. */
    void drawRegion(juce::Graphics& g, juce::Rectangle<int> pixels, juce::Rectangle<float> area) const;

private:
    const juce::Image& resampled(juce::Rectangle<int> pixels, int width, int height) const;

    const void* png = nullptr;
    int pngSize = 0;
    mutable juce::Image decoded;
    Direction direction = Direction::vertical;

    mutable juce::Image lastDrawn;
    mutable juce::Rectangle<int> lastPixels;
};
} // namespace kivo
