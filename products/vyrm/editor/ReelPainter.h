#pragma once

#include <juce_graphics/juce_graphics.h>

namespace kivo::vyrm
{
/** Draws the reel, turned to an angle. Turning a picture is by far the dearest thing that the editor does. But the
    reel has three like spokes, so at full speed it shows only thirty different pictures. Those are kept at the
    screen's resolution, for all the reels that share this painter. */
class ReelPainter
{
public:
    static constexpr int stepDegrees = 4; ///< In one tick at full speed.
    static constexpr int margin = 12;     ///< Between the bounds and the reel.
    static constexpr float fullOpacity = 0.95f;

    explicit ReelPainter(juce::Image reel) : reelImage(std::move(reel)) {}

    /** Both draw in a square at the context's origin. Angles are radians, from 0 up. */
    void draw(juce::Graphics& g, int side, float angle, float opacity) const;
    void drawAtFullSpeed(juce::Graphics& g, int side, float angle);

private:
    juce::Image turned(int sideInPixels, float angle, float opacity) const;

    const juce::Image reelImage;
    std::array<juce::Image, 120 / stepDegrees> fullSpeedFrames;
};
} // namespace kivo::vyrm
